#pragma once
// Values shared by the SDK interfaces.
#include <functional>
#include <string>

namespace engine::sdk {

// How a channel ad ended; the numbers are the channel SDK's own codes.
enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };

// "notready", "success", "failed"; parsing answers false for anything else.
const char* AdResultName(AdResult r);
bool ParseAdResult(const std::string& text, AdResult& out);

// The ad parameter record that comes with a result.
struct AdParam {
  std::string placement;
  int openId = 0;  // which OpenAd call this answers
};

using AdCallback = std::function<void(AdResult, const AdParam&)>;

// A screen rectangle in pixels, origin at the bottom left.
struct AdRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const AdRect&) const = default;
};

}  // namespace engine::sdk
