#pragma once
// An HTTP or HTTPS GET (libcurl: certificates checked, at most three redirects, a timeout
// and a body cap) on a worker thread. The result is delivered on the main thread by Poll(),
// which the frame calls through HttpPollSystem (or a test calls itself). Only addresses
// given by configuration are contacted; nothing here knows a host.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

struct HttpResponse {
  // True when a response arrived, whatever its status; false for a bad address, a refused
  // connection, a timeout or a broken response (see error).
  bool completed = false;
  int status = 0;  // the HTTP status code, 0 when none arrived
  std::string body;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string error;                           // empty on success
  // A completed request with a 2xx status.
  bool ok() const { return completed && status >= 200 && status < 300; }
};

class HttpGet {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  static constexpr size_t kMaxBodyBytes = 8u << 20;

  // Starts a GET of "http[s]://host[:port][/path][?query]". The callback runs from a later
  // Poll() exactly once, also for an address that cannot be used. Returns the request id.
  static uint64_t Send(const std::string& url, Callback done, double timeoutSeconds = 10.0);
  // PEM file of the certificates later HTTPS requests trust instead of the system's store
  // (a private server's own root); empty restores the system's store.
  static void SetTrustedCertificates(const std::string& caFile);
  // Runs the callbacks of requests that finished; returns how many ran.
  static int Poll();
  // Requests sent whose callback has not run yet.
  static int Pending();
  // The callback of this request will not run; its worker ends at its own pace.
  static void Cancel(uint64_t id);
  // Waits for every worker to end and drops undelivered results (process end, tests).
  static void Shutdown();
};

// Joins the frame and delivers finished requests at the start of each frame.
class HttpPollSystem : public FrameSystem {
 public:
  void OnInput() override { HttpGet::Poll(); }
};

}  // namespace engine
