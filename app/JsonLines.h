#pragma once
// Standard output of the headless runner: one JSON object per line and nothing else.
// Claiming takes the real standard output for itself and points file descriptor 1 at
// standard error, so a stray print anywhere in the process cannot break the stream.
#include <cstdio>

#include <nlohmann/json.hpp>

namespace app {

class JsonLines {
 public:
  // Writes to `out` as given (tests pass a temporary file).
  explicit JsonLines(std::FILE* out) : out_(out) {}
  static JsonLines ClaimStdout();
  JsonLines(JsonLines&& o) noexcept : out_(o.out_), owned_(o.owned_) { o.owned_ = false; }
  JsonLines(const JsonLines&) = delete;
  JsonLines& operator=(const JsonLines&) = delete;
  ~JsonLines();

  void Write(const nlohmann::json& line);

  // A float as JSON with the float's own digits (0.1f prints 0.1, not 0.100000001).
  static nlohmann::json Number(double v);
  static nlohmann::json Vec(float x, float y, float z) { return {Number(x), Number(y), Number(z)}; }

 private:
  std::FILE* out_;
  bool owned_ = false;
};

}  // namespace app
