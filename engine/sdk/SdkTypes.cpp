/*
 * Maps ad results to text and back; both chains must list the same words to round-trip.
 */
#include "engine/sdk/SdkTypes.h"

namespace engine::sdk {

const char* AdResultName(AdResult r) {
  switch (r) {
    case AdResult::NotReady:
      return "notready";
    case AdResult::Success:
      return "success";
    case AdResult::Failed:
      return "failed";
  }
  // A value cast from an unlisted code, such as 5, reads as failed.
  return "failed";
}

bool ParseAdResult(const std::string& text, AdResult& out) {
  if (text == "success")
    out = AdResult::Success;
  else if (text == "failed")
    out = AdResult::Failed;
  else if (text == "notready")
    out = AdResult::NotReady;
  else
    return false;
  return true;
}

}  // namespace engine::sdk
