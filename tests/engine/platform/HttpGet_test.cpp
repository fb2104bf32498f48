/*
 * Runs HttpGet against real sockets on this machine. A server thread answers each request while
 * the test thread sends, then polls until HttpGet hands the response to the callback. The helper
 * below turns that into a blocking call, and the last test lets engine frames do the polling
 * instead. HttpGet is used through static calls, so the fixture shuts it down and resets its
 * certificates after each test to keep one case from reaching the next.
 */
#include "engine/platform/HttpGet.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/support/TlsServer.h"

namespace {

using engine::HttpGet;
using engine::HttpResponse;
using kc_test::FreePort;
using kc_test::TlsServer;

// A one-shot server on 127.0.0.1 and an ephemeral port: accepts one connection, reads the
// request head, answers with `reply` (or holds the line open when `silent`).
class LoopbackServer {
 public:
  // Returns with the port known and already listening, so Url() can be used at once, even as a
  // Location inside another server's reply.
  explicit LoopbackServer(std::string reply, bool silent = false)
      : reply_(std::move(reply)), silent_(silent) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // sin_port was left 0, which asks the kernel to choose a free port. The choice can only be
    // read back after bind, and arrives in network byte order.
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Listening starts before the thread does: a client that connects before Serve reaches accept
    // waits in the backlog instead of being refused.
    listen(fd_, 4);
    // Started last, once the socket and all the members that Serve reads are set.
    thread_ = std::thread([this] { Serve(); });
  }
  // Also has to end a server nobody ever connected to. On Linux, shutdown wakes a thread blocked
  // in accept, which then fails and lets Serve return; stop_ ends the silent wait within about 10
  // ms. Without both, join could hang.
  ~LoopbackServer() {
    stop_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Worth reading once a reply has arrived, since Serve finishes collecting the head before it
  // sends.
  const std::string& request() const { return request_; }

 private:
  void Serve() {
    const int c = accept(fd_, nullptr, nullptr);
    if (c < 0) return;
    char buf[4096];
    // The head may come in several pieces, so the search covers everything received so far and
    // finds a blank line split across two reads. A closed or failed connection ends the loop too.
    while (request_.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      request_.append(buf, static_cast<size_t>(n));
    }
    if (silent_) {
      while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else {
      // MSG_NOSIGNAL turns a write to a client that has already hung up into an error return; the
      // default SIGPIPE would kill the whole test process.
      send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
    }
    // Closing is part of the reply: it marks the end of a body sent without a length, and it is
    // what leaves a body shorter than its Content-Length incomplete.
    close(c);
  }

  std::string reply_;
  bool silent_;
  int fd_ = -1;
  int port_ = 0;
  std::string request_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Polls (as the frame would) until the callback ran or 5 s passed.
std::optional<HttpResponse> Fetch(const std::string& url, double timeout = 5.0) {
  // Stays empty if the callback never ran. That differs from a failed request, which gives a
  // response with completed false and an error text.
  std::optional<HttpResponse> got;
  HttpGet::Send(
      url, [&](const HttpResponse& r) { got = r; }, timeout);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!got && std::chrono::steady_clock::now() < end) {
    HttpGet::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return got;
}

class HttpGetTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Debug::SetStderrEnabled(false); }
  void TearDown() override {
    HttpGet::Shutdown();
    HttpGet::SetTrustedCertificates("");
    engine::Debug::SetStderrEnabled(true);
  }
};

TEST_F(HttpGetTest, AnswersFromALoopbackServer) {
  // The four replies mark the end of the body in different ways: by length, by chunks, or by
  // closing. In the chunked one, sizes 4 and 8 join "Knif" and "e Course" into the 12 characters
  // "Knife Course", and size 0 ends it.
  struct Case {
    const char* name;
    std::string reply;
    int status;
    std::string body;
  } cases[] = {
      {"ok", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Type: text/plain\r\n\r\nhello", 200, "hello"},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\nno such", 404, "no such"},
      {"chunked",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nKnif\r\n8\r\ne Course\r\n0\r\n\r\n", 200,
       "Knife Course"},
      {"until close", "HTTP/1.0 200 OK\r\n\r\nread to the end", 200, "read to the end"},
  };
  for (const auto& c : cases) {
    LoopbackServer server(c.reply);
    const auto r = Fetch(server.Url("/probe?x=1"));
    ASSERT_TRUE(r) << c.name;
    EXPECT_TRUE(r->completed) << c.name << ": " << r->error;
    EXPECT_EQ(r->status, c.status) << c.name;
    EXPECT_EQ(r->body, c.body) << c.name;
    // A 404 is still a completed exchange with a readable body; only ok() tells it apart from the
    // 200s.
    EXPECT_EQ(r->ok(), c.status == 200) << c.name;
    // rfind with position 0 can match only at the very start, so this checks that the request line
    // comes first and kept its query string.
    EXPECT_EQ(server.request().rfind("GET /probe?x=1 HTTP/1.1\r\n", 0), 0u) << server.request();
    EXPECT_NE(server.request().find("Host: 127.0.0.1:"), std::string::npos);
  }
}

TEST_F(HttpGetTest, FailuresReachTheCallbackWithAReason) {
  // A port that was just free: nothing listens there.
  const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(FreePort()) + "/";

  // The reason is a fragment to look for in the error text, so the rest of the wording may change
  // freely.
  struct Case {
    std::string url;
    const char* reason;
  } cases[] = {
      {refusedUrl, "refused"},
      {"ftp://127.0.0.1/", "http://"},
      {"http://127.0.0.1/a b", "blanks"},
      {"http://127.0.0.1/\r\nX-Injected: 1", "control"},
      {"http://127.0.0.1:99999/", "port"},
      {"http:///path", "host"},
  };
  // These three do connect and fail on what comes back. They live until the end of the test
  // because each serves its single connection inside the loop below.
  LoopbackServer shortBody("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nonly this");
  LoopbackServer noStatus("hello there\r\n\r\n");
  // Only a few bytes follow the huge length before the line closes, yet the expected reason is the
  // size and not a cut short body: the announced length alone must be enough to refuse.
  LoopbackServer huge("HTTP/1.1 200 OK\r\nContent-Length: 900000000\r\n\r\nstart of a huge body");
  const Case served[] = {
      {shortBody.Url("/"), "cut short"}, {noStatus.Url("/"), "status line"}, {huge.Url("/"), "larger than"}};
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(served), std::end(served));
  for (const auto& c : all) {
    const auto r = Fetch(c.url);
    ASSERT_TRUE(r) << c.url;
    EXPECT_FALSE(r->completed) << c.url;
    EXPECT_FALSE(r->ok());
    EXPECT_NE(r->error.find(c.reason), std::string::npos) << c.url << " -> " << r->error;
  }
}

TEST_F(HttpGetTest, HttpsTrustsOnlyCertificatesItCanVerify) {
  TlsServer server;
  ASSERT_TRUE(server.ready()) << "openssl s_server did not start";
  // The same server is asked twice, and only the certificate setting changes in between, so the
  // setting alone explains the different outcome.
  const auto refused = Fetch(server.Url());
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->completed);
  EXPECT_NE(refused->error.find("certificate"), std::string::npos) << refused->error;

  HttpGet::SetTrustedCertificates(server.cert());
  const auto trusted = Fetch(server.Url());
  ASSERT_TRUE(trusted);
  EXPECT_TRUE(trusted->ok()) << trusted->error;
  EXPECT_NE(trusted->body.find("s_server"), std::string::npos);
}

TEST_F(HttpGetTest, RedirectsAreFollowedAFewTimesOnly) {
  LoopbackServer target("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\narrived");
  LoopbackServer hop("HTTP/1.1 302 Found\r\nLocation: " + target.Url("/end") +
                     "\r\nContent-Length: 0\r\n\r\n");
  const auto r = Fetch(hop.Url("/start"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->ok()) << r->error;
  // "arrived" has seven letters but the length says 6, so the last one must be left out of the
  // body.
  EXPECT_EQ(r->body, "arrive");
  EXPECT_EQ(target.request().rfind("GET /end HTTP/1.1\r\n", 0), 0u);

  // Four hops in a row: one more than allowed.
  LoopbackServer h4("HTTP/1.1 302 Found\r\nLocation: /x\r\nContent-Length: 0\r\n\r\n");
  // Built from the last hop back to the first, as each reply needs the URL of the next server. h1,
  // h2 and h3 make three redirects, and the one from h4 is the fourth.
  LoopbackServer h3("HTTP/1.1 302 Found\r\nLocation: " + h4.Url("/") + "\r\nContent-Length: 0\r\n\r\n");
  LoopbackServer h2("HTTP/1.1 302 Found\r\nLocation: " + h3.Url("/") + "\r\nContent-Length: 0\r\n\r\n");
  LoopbackServer h1("HTTP/1.1 302 Found\r\nLocation: " + h2.Url("/") + "\r\nContent-Length: 0\r\n\r\n");
  const auto tooMany = Fetch(h1.Url("/"));
  ASSERT_TRUE(tooMany);
  EXPECT_FALSE(tooMany->completed);
}

TEST_F(HttpGetTest, SilentServerTimesOut) {
  LoopbackServer server("", true);
  const auto start = std::chrono::steady_clock::now();
  // The server keeps the connection open, so only the 0.3 s limit can end this request. The 3 s
  // bound below leaves room for a slow machine yet stays under the 5 s at which Fetch itself gives
  // up.
  const auto r = Fetch(server.Url("/"), 0.3);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->completed);
  EXPECT_NE(r->error.find("timed out"), std::string::npos) << r->error;
  EXPECT_LT(took, 3.0);
}

TEST_F(HttpGetTest, FrameDeliversOnTheMainThreadAndCancelDropsTheCallback) {
  engine::Runtime rt;
  engine::HttpPollSystem poller;
  rt.AddSystem(&poller);
  LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
  LoopbackServer cancelled("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nno");
  const auto mainThread = std::this_thread::get_id();
  int calls = 0;
  bool onMain = false;
  HttpGet::Send(server.Url("/"), [&](const HttpResponse& r) {
    ++calls;
    onMain = std::this_thread::get_id() == mainThread && r.body == "hi";
  });
  // Adding 100 makes a stray delivery show up in the total, which must end at exactly 1. Cancel
  // comes before the first frame, so no poll can have delivered the reply yet.
  const uint64_t id = HttpGet::Send(cancelled.Url("/"), [&](const HttpResponse&) { calls += 100; });
  HttpGet::Cancel(id);
  EXPECT_EQ(HttpGet::Pending(), 1);
  // Waits at least a second in total before giving up, and stops as soon as nothing is pending.
  for (int i = 0; i < 500 && HttpGet::Pending() > 0; ++i) {
    rt.Frame(1 / 60.f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Further frames after the queue is empty, to catch a second or cancelled callback that would
  // arrive late.
  for (int i = 0; i < 10; ++i) rt.Frame(1 / 60.f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(onMain);
  // poller is declared after rt and so is destroyed first; it has to be taken out while both still
  // exist.
  rt.RemoveSystem(&poller);
}

}  // namespace
