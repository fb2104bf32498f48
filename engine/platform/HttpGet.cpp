/*
 * Runs each GET on its own worker thread and hands the results back on the thread that calls Poll.
 * Send checks the address, files a Job with the Manager and starts the worker; Fetch does the
 * blocking libcurl transfer and Finish stores the result under the mutex. Poll then takes out the
 * finished jobs, joins their workers and runs their callbacks, so nothing is delivered unless Poll
 * is called. Cancel and Shutdown only raise flags, which OnProgress reads to end a transfer early.
 */
#include "engine/platform/HttpGet.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A fourth redirect ends the transfer with an error.
constexpr long kMaxRedirects = 3;

std::string Lower(std::string s) {
  // The unsigned char cast is needed because std::tolower is undefined for negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The checks that stay ours before libcurl sees an address: only http and https, no
// blanks or control characters (they would let a configured value smuggle in a header),
// no user information, and an address libcurl itself can parse.
bool CheckUrl(const std::string& url, std::string& error) {
  for (const char c : url) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      error = "address contains blanks or control characters";
      return false;
    }
  }
  const std::string lower = Lower(url.substr(0, 8));
  if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0) {
    error = "not an http:// or https:// address";
    return false;
  }
  std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  const CURLUcode rc = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  switch (rc) {
    case CURLUE_OK:
      break;
    case CURLUE_BAD_PORT_NUMBER:
      error = "bad port";
      return false;
    case CURLUE_NO_HOST:
      error = "no host";
      return false;
    default:
      error = std::string("malformed address: ") + curl_url_strerror(rc);
      return false;
  }
  char* user = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_USER, &user, 0) == CURLUE_OK) {
    // libcurl allocated this string, so it has to be freed with curl_free.
    curl_free(user);
    error = "addresses with user information are not supported";
    return false;
  }
  return true;
}

// One request, shared between the manager's list and its worker. The worker writes result through
// Finish and Poll reads it only once finished is set; cancelled is atomic because OnProgress reads
// it without the lock.
struct Job {
  uint64_t id = 0;
  HttpGet::Callback done;
  HttpResponse result;
  std::thread worker;
  bool finished = false;  // guarded by the manager's mutex
  std::atomic<bool> cancelled{false};
};

class Manager {
 public:
  Manager() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~Manager() {
    // Workers must be joined before libcurl's global state goes away.
    Shutdown();
    curl_global_cleanup();
  }

  std::mutex mutex;
  std::vector<std::shared_ptr<Job>> jobs;
  std::atomic<bool> stopping{false};
  uint64_t nextId = 1;
  std::string caFile;  // guarded by mutex; empty: the system's trust store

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
      // The list is taken out under the lock but joined outside it: a worker needs the same mutex
      // in Finish, so joining while holding it would deadlock. Callbacks of the jobs taken here
      // never run.
      all.swap(jobs);
    }
    for (auto& j : all)
      if (j->worker.joinable()) j->worker.join();
    // Lowered again so that requests sent after a shutdown are not cut off at once.
    stopping = false;
  }
};

Manager& M() {
  static Manager manager;
  return manager;
}

// What the libcurl callbacks of one transfer share; it lives on Fetch's stack for as long as the
// transfer runs.
struct Transfer {
  HttpResponse response;
  const Job* job = nullptr;
  bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Tested before appending, so the body never grows past the limit; a body of exactly
  // kMaxBodyBytes is accepted.
  if (t->response.body.size() + n > HttpGet::kMaxBodyBytes) {
    t->tooLarge = true;
    return 0;  // libcurl ends the transfer with a write error
  }
  t->response.body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string line(data, n);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  // A redirect's headers are followed by the next response's: keep only the last ones.
  if (line.rfind("HTTP/", 0) == 0) t->response.headers.clear();
  if (const size_t colon = line.find(':'); colon != std::string::npos) {
    std::string value = line.substr(colon + 1);
    // A value of nothing but blanks makes the search return npos, and the erase then empties it.
    value.erase(0, value.find_first_not_of(" \t"));
    // Names are stored in lower case, so look them up that way; a repeated header keeps its last
    // value.
    t->response.headers[Lower(line.substr(0, colon))] = value;
  }
  return n;
}

// Ends a transfer early when its request was cancelled or the process shuts down.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<Transfer*>(user);
  return (M().stopping || t->job->cancelled) ? 1 : 0;
}

std::string Reason(CURLcode rc, const Transfer& t, const char* detail) {
  switch (rc) {
    case CURLE_COULDNT_CONNECT:
      return "connection refused or unreachable";
    case CURLE_COULDNT_RESOLVE_HOST:
      return std::string("cannot resolve host: ") + detail;
    case CURLE_OPERATION_TIMEDOUT:
      return "timed out";
    case CURLE_PARTIAL_FILE:
      return "body cut short";
    case CURLE_WRITE_ERROR:
      // OnBody's refusal reaches libcurl as a plain write error; tooLarge tells the two apart.
      return t.tooLarge ? "body larger than " + std::to_string(HttpGet::kMaxBodyBytes) + " bytes"
                        : "write failed";
    case CURLE_ABORTED_BY_CALLBACK:
      return "cancelled";
    case CURLE_TOO_MANY_REDIRECTS:
      return "too many redirects";
    case CURLE_PEER_FAILED_VERIFICATION:
      return std::string("certificate not trusted: ") + detail;
    case CURLE_SSL_CONNECT_ERROR:
      return std::string("TLS handshake failed: ") + detail;
    case CURLE_GOT_NOTHING:
      return "connection closed without a response";
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return std::string("no valid status line: ") + detail;
    default:
      // detail is the error buffer, which libcurl may leave empty.
      return std::string(curl_easy_strerror(rc)) + (*detail ? std::string(": ") + detail : "");
  }
}

HttpResponse Fetch(const std::string& url, double timeoutSeconds, const std::string& caFile, const Job& job) {
  Transfer t;
  t.job = &job;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    t.response.error = "could not start a transfer";
    return t.response;
  }
  char detail[CURL_ERROR_SIZE] = {0};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect's target never passes through CheckUrl, so its protocol is limited here.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  // At least 1 ms, since libcurl takes 0 to mean no timeout at all; 0.25 s becomes 250.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001, timeoutSeconds) * 1000));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no SIGALRM for timeouts
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
  // Stops a transfer whose announced length is too big before its body is read; OnBody catches
  // those that announce none.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpGet::kMaxBodyBytes));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  // libcurl calls the progress function only with NOPROGRESS off; without this line cancelling
  // would not interrupt a transfer.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  const CURLcode rc = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (rc != CURLE_OK) {
    if (rc == CURLE_FILESIZE_EXCEEDED) t.tooLarge = true;
    t.response.error =
        rc == CURLE_FILESIZE_EXCEEDED ? Reason(CURLE_WRITE_ERROR, t, detail) : Reason(rc, t, detail);
    t.response.status = 0;
    // A failed transfer may have received part of a body; it is dropped so that it can't pass for
    // a whole one.
    t.response.body.clear();
    return t.response;
  }
  t.response.status = static_cast<int>(status);
  // Completed means that a response arrived, whatever its status: a 404 lands here with no error
  // text.
  t.response.completed = true;
  return t.response;
}

}  // namespace

uint64_t HttpGet::Send(const std::string& url, Callback done, double timeoutSeconds) {
  Manager& m = M();
  auto job = std::make_shared<Job>();
  job->done = std::move(done);
  std::string error;
  const bool valid = CheckUrl(url, error);
  std::string caFile;
  {
    std::lock_guard lock(m.mutex);
    job->id = m.nextId++;
    caFile = m.caFile;
    if (!valid) {
      // A refused address becomes a finished job without a worker, so its callback too comes from
      // Poll and not from inside Send.
      job->result.error = error;
      job->finished = true;
    }
    m.jobs.push_back(job);
  }
  if (valid) {
    // The lambda holds its own reference to the job and copies of the strings, so the worker does
    // not depend on the caller's arguments.
    job->worker = std::thread(
        [job, url, timeoutSeconds, caFile] { M().Finish(job, Fetch(url, timeoutSeconds, caFile, *job)); });
  }
  return job->id;
}

void HttpGet::SetTrustedCertificates(const std::string& caFile) {
  std::lock_guard lock(M().mutex);
  // Send copies this path for each request, so a change affects later requests only.
  M().caFile = caFile;
}

int HttpGet::Poll() {
  Manager& m = M();
  std::vector<std::shared_ptr<Job>> ready;
  {
    std::lock_guard lock(m.mutex);
    // The stable partition keeps both groups in the order they were sent, and so the callbacks
    // too.
    auto split =
        std::stable_partition(m.jobs.begin(), m.jobs.end(), [](const auto& j) { return !j->finished; });
    ready.assign(split, m.jobs.end());
    m.jobs.erase(split, m.jobs.end());
  }
  int ran = 0;
  // The lock is released by now, so a callback may call Send or Cancel itself.
  for (auto& job : ready) {
    if (job->worker.joinable()) job->worker.join();
    // A job cancelled after it finished but before this point is dropped silently as well.
    if (job->cancelled || !job->done) continue;
    if (!job->result.error.empty()) Debug::LogWarning("HTTP GET failed: " + job->result.error);
    job->done(job->result);
    ++ran;
  }
  return ran;
}

int HttpGet::Pending() {
  std::lock_guard lock(M().mutex);
  // Finished jobs still count until Poll takes them; cancelled ones stop counting at once.
  return static_cast<int>(
      std::count_if(M().jobs.begin(), M().jobs.end(), [](const auto& j) { return !j->cancelled; }));
}

void HttpGet::Cancel(uint64_t id) {
  std::lock_guard lock(M().mutex);
  // The job stays in the list until its worker finishes and Poll removes it; an unknown id does
  // nothing.
  for (auto& j : M().jobs)
    if (j->id == id) j->cancelled = true;
}

void HttpGet::Shutdown() { M().Shutdown(); }

}  // namespace engine
