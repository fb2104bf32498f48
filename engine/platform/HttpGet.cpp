#include "engine/platform/HttpGet.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

struct Url {
  std::string host, port = "80", target = "/", hostHeader;
};

// Parses "http://host[:port][/path][?query]"; false with a reason for anything else.
bool ParseUrl(const std::string& url, Url& out, std::string& error) {
  for (const char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      error = "address contains blanks or control characters";
      return false;
    }
  }
  constexpr std::string_view kScheme = "http://";
  if (url.size() < kScheme.size() ||
      !std::equal(kScheme.begin(), kScheme.end(), url.begin(),
                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
    error =
        url.rfind("https://", 0) == 0 ? "https is not supported (plain HTTP only)" : "not an http:// address";
    return false;
  }
  std::string rest = url.substr(kScheme.size());
  if (const size_t hash = rest.find('#'); hash != std::string::npos) rest.resize(hash);
  const size_t pathStart = rest.find_first_of("/?");
  std::string authority = rest.substr(0, pathStart);
  if (pathStart != std::string::npos) out.target = rest.substr(pathStart);
  if (out.target[0] == '?') out.target.insert(0, "/");
  if (authority.find('@') != std::string::npos) {
    error = "addresses with user information are not supported";
    return false;
  }
  out.hostHeader = authority;
  if (!authority.empty() && authority[0] == '[') {
    const size_t close = authority.find(']');
    if (close == std::string::npos) {
      error = "unclosed IPv6 address";
      return false;
    }
    out.host = authority.substr(1, close - 1);
    authority.erase(0, close + 1);
    if (!authority.empty() && authority[0] != ':') {
      error = "malformed host";
      return false;
    }
    if (!authority.empty()) out.port = authority.substr(1);
  } else {
    const size_t colon = authority.find(':');
    out.host = authority.substr(0, colon);
    if (colon != std::string::npos) out.port = authority.substr(colon + 1);
  }
  if (out.host.empty()) {
    error = "no host";
    return false;
  }
  const bool digits =
      !out.port.empty() && out.port.size() <= 5 &&
      std::all_of(out.port.begin(), out.port.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || std::stoi(out.port) < 1 || std::stoi(out.port) > 65535) {
    error = "bad port";
    return false;
  }
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

struct Job {
  uint64_t id = 0;
  HttpGet::Callback done;
  HttpResponse result;
  std::thread worker;
  bool finished = false;  // guarded by the manager's mutex
  bool cancelled = false;
};

class Manager {
 public:
  ~Manager() { Shutdown(); }

  std::mutex mutex;
  std::vector<std::shared_ptr<Job>> jobs;
  std::atomic<bool> stopping{false};
  uint64_t nextId = 1;

  void Finish(const std::shared_ptr<Job>& job, HttpResponse r) {
    std::lock_guard lock(mutex);
    job->result = std::move(r);
    job->finished = true;
  }

  void Shutdown() {
    stopping = true;
    std::vector<std::shared_ptr<Job>> all;
    {
      std::lock_guard lock(mutex);
      all.swap(jobs);
    }
    for (auto& j : all)
      if (j->worker.joinable()) j->worker.join();
    stopping = false;
  }
};

Manager& M() {
  static Manager manager;
  return manager;
}

// Waits until fd is ready for `events` or the deadline passes; false on timeout or stop.
bool WaitFd(int fd, short events, Clock::time_point deadline, std::string& error) {
  for (;;) {
    if (M().stopping) {
      error = "cancelled";
      return false;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      error = "timed out";
      return false;
    }
    pollfd p{fd, events, 0};
    const int rc = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
    if (rc > 0) return true;
    if (rc < 0 && errno != EINTR) {
      error = std::string("poll failed: ") + std::strerror(errno);
      return false;
    }
  }
}

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// One connected, non-blocking socket to the host, or -1 with a reason.
int Connect(const Url& url, Clock::time_point deadline, std::string& error) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (const int rc = getaddrinfo(url.host.c_str(), url.port.c_str(), &hints, &found); rc != 0) {
    error = "cannot resolve " + url.host + ": " + gai_strerror(rc);
    return -1;
  }
  std::unique_ptr<addrinfo, void (*)(addrinfo*)> list(found, freeaddrinfo);
  error = "no address for " + url.host;
  for (addrinfo* a = found; a; a = a->ai_next) {
    const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) continue;
    Fd guard{fd};
    if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      if (errno != EINPROGRESS) {
        error = std::string("connect failed: ") + std::strerror(errno);
        continue;
      }
      if (!WaitFd(fd, POLLOUT, deadline, error)) return -1;
      int soError = 0;
      socklen_t len = sizeof soError;
      getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
      if (soError != 0) {
        error = std::string("connect failed: ") + std::strerror(soError);
        continue;
      }
    }
    guard.fd = -1;
    return fd;
  }
  return -1;
}

// Decodes a chunked body; false when it is cut short or malformed.
bool Dechunk(const std::string& raw, std::string& body) {
  size_t pos = 0;
  for (;;) {
    const size_t eol = raw.find("\r\n", pos);
    if (eol == std::string::npos) return false;
    size_t size = 0;
    const char* begin = raw.data() + pos;
    const char* end = raw.data() + eol;
    const auto res = std::from_chars(begin, end, size, 16);
    if (res.ec != std::errc() || res.ptr == begin) return false;
    pos = eol + 2;
    if (size == 0) return true;
    if (size > HttpGet::kMaxBodyBytes || raw.size() < pos + size + 2) return false;
    body.append(raw, pos, size);
    pos += size + 2;
  }
}

// Whether `raw` (headers and body so far) already holds the whole response.
bool Complete(const std::string& raw, size_t headerEnd, long long contentLength, bool chunked) {
  if (headerEnd == std::string::npos) return false;
  const size_t bodySize = raw.size() - headerEnd;
  if (chunked) {
    // Cheap test first; the decode confirms the end is the last chunk, not data.
    if (raw.size() < headerEnd + 5 || raw.compare(raw.size() - 5, 5, "0\r\n\r\n") != 0) return false;
    std::string ignored;
    return Dechunk(raw.substr(headerEnd), ignored);
  }
  return contentLength >= 0 && bodySize >= static_cast<size_t>(contentLength);
}

HttpResponse Fetch(const Url& url, double timeoutSeconds) {
  HttpResponse r;
  const auto deadline =
      Clock::now() + std::chrono::milliseconds(static_cast<long long>(std::max(0.0, timeoutSeconds) * 1000));
  std::string error;
  Fd sock{Connect(url, deadline, error)};
  if (sock.fd < 0) {
    r.error = error;
    return r;
  }
  const std::string request = "GET " + url.target + " HTTP/1.1\r\nHost: " + url.hostHeader +
                              "\r\nUser-Agent: KnifeCourse\r\nAccept: */*\r\nConnection: close\r\n\r\n";
  for (size_t sent = 0; sent < request.size();) {
    if (!WaitFd(sock.fd, POLLOUT, deadline, error)) {
      r.error = error;
      return r;
    }
    const ssize_t n = ::send(sock.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR) {
      r.error = std::string("send failed: ") + std::strerror(errno);
      return r;
    }
    if (n > 0) sent += static_cast<size_t>(n);
  }

  std::string raw;
  size_t headerEnd = std::string::npos;
  long long contentLength = -1;
  bool chunked = false;
  char buf[16384];
  for (;;) {
    if (Complete(raw, headerEnd, contentLength, chunked)) break;
    if (!WaitFd(sock.fd, POLLIN, deadline, error)) {
      r.error = error;
      return r;
    }
    const ssize_t n = ::recv(sock.fd, buf, sizeof buf, 0);
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      r.error = std::string("receive failed: ") + std::strerror(errno);
      return r;
    }
    if (n == 0) break;
    raw.append(buf, static_cast<size_t>(n));
    if (raw.size() > HttpGet::kMaxBodyBytes + 65536) {
      r.error = "response too large";
      return r;
    }
    if (headerEnd == std::string::npos) {
      const size_t blank = raw.find("\r\n\r\n");
      if (blank == std::string::npos) continue;
      headerEnd = blank + 4;
      // Status line and headers.
      size_t lineStart = 0;
      size_t eol = raw.find("\r\n");
      const std::string status = raw.substr(0, eol);
      int code = 0;
      if (status.rfind("HTTP/1.", 0) != 0 || status.size() < 12 ||
          std::from_chars(status.data() + 9, status.data() + 12, code).ec != std::errc() || code < 100) {
        r.error = "malformed status line";
        return r;
      }
      r.status = code;
      lineStart = eol + 2;
      while (lineStart < blank) {
        eol = raw.find("\r\n", lineStart);
        const std::string line = raw.substr(lineStart, eol - lineStart);
        lineStart = eol + 2;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        value.erase(value.find_last_not_of(" \t") + 1);
        r.headers[Lower(line.substr(0, colon))] = value;
      }
      if (auto it = r.headers.find("transfer-encoding"); it != r.headers.end())
        chunked = Lower(it->second).find("chunked") != std::string::npos;
      if (auto it = r.headers.find("content-length"); it != r.headers.end() && !chunked) {
        long long len = -1;
        const auto res = std::from_chars(it->second.data(), it->second.data() + it->second.size(), len);
        if (res.ec != std::errc() || len < 0 || static_cast<size_t>(len) > HttpGet::kMaxBodyBytes) {
          r.error = "bad content length";
          r.status = 0;
          return r;
        }
        contentLength = len;
      }
      // No body at all for these.
      if (code == 204 || code == 304 || (code >= 100 && code < 200)) contentLength = 0;
    }
  }
  if (headerEnd == std::string::npos) {
    r.error = raw.empty() ? "connection closed without a response" : "connection closed inside the headers";
    r.status = 0;
    return r;
  }
  const std::string rawBody = raw.substr(headerEnd);
  if (chunked) {
    if (!Dechunk(rawBody, r.body)) {
      r.error = "chunked body cut short";
      r.body.clear();
      return r;
    }
  } else if (contentLength >= 0) {
    if (rawBody.size() < static_cast<size_t>(contentLength)) {
      r.error = "body cut short";
      return r;
    }
    r.body = rawBody.substr(0, static_cast<size_t>(contentLength));
  } else {
    r.body = rawBody;
  }
  r.completed = true;
  return r;
}

}  // namespace

uint64_t HttpGet::Send(const std::string& url, Callback done, double timeoutSeconds) {
  Manager& m = M();
  auto job = std::make_shared<Job>();
  job->done = std::move(done);
  Url parsed;
  std::string error;
  const bool valid = ParseUrl(url, parsed, error);
  {
    std::lock_guard lock(m.mutex);
    job->id = m.nextId++;
    if (!valid) {
      job->result.error = error;
      job->finished = true;
    }
    m.jobs.push_back(job);
  }
  if (valid) {
    job->worker =
        std::thread([job, parsed, timeoutSeconds] { M().Finish(job, Fetch(parsed, timeoutSeconds)); });
  }
  return job->id;
}

int HttpGet::Poll() {
  Manager& m = M();
  std::vector<std::shared_ptr<Job>> ready;
  {
    std::lock_guard lock(m.mutex);
    auto split =
        std::stable_partition(m.jobs.begin(), m.jobs.end(), [](const auto& j) { return !j->finished; });
    ready.assign(split, m.jobs.end());
    m.jobs.erase(split, m.jobs.end());
  }
  int ran = 0;
  for (auto& job : ready) {
    if (job->worker.joinable()) job->worker.join();
    if (job->cancelled || !job->done) continue;
    if (!job->result.error.empty()) Debug::LogWarning("HTTP GET failed: " + job->result.error);
    job->done(job->result);
    ++ran;
  }
  return ran;
}

int HttpGet::Pending() {
  std::lock_guard lock(M().mutex);
  return static_cast<int>(
      std::count_if(M().jobs.begin(), M().jobs.end(), [](const auto& j) { return !j->cancelled; }));
}

void HttpGet::Cancel(uint64_t id) {
  std::lock_guard lock(M().mutex);
  for (auto& j : M().jobs)
    if (j->id == id) j->cancelled = true;
}

void HttpGet::Shutdown() { M().Shutdown(); }

}  // namespace engine
