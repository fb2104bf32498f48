// Reading the simulator's configuration. Each key is checked on its own: a value of the
// wrong type logs one line naming the key and keeps what was there, so one typo never
// costs the rest of the file.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdk/SdkSimulator.h"

namespace engine::sdk {

namespace {

using nlohmann::json;

// Collects the outcome of one Apply call: the readers write to their output only after a value
// passes its check, and an absent key is neither an error nor a change. The key argument finds the
// value, while path is the dotted name used only in the log.
class Reader {
 public:
  bool ok = true;

  void Reject(const std::string& key, const char* want) {
    Debug::LogWarning("SDK configuration: \"" + key + "\" must be " + want + "; keeping its default");
    ok = false;
  }

  // The object at `key`, or null when absent or not an object (logged).
  const json* Object(const json& parent, const char* key, const std::string& path) {
    const auto it = parent.find(key);
    if (it == parent.end()) return nullptr;
    if (!it->is_object()) {
      Reject(path, "an object");
      return nullptr;
    }
    // Points into the parent document, so it is valid only while that document lives unchanged.
    return &*it;
  }

  void Bool(const json& parent, const char* key, const std::string& path, bool& out, bool* given = nullptr) {
    const auto it = parent.find(key);
    if (it == parent.end()) return;
    if (!it->is_boolean()) return Reject(path, "true or false");
    out = it->get<bool>();
    // Set only for a valid value, whether true or false, so the caller can tell an explicit
    // setting from a default.
    if (given) *given = true;
  }

  void Number(const json& parent, const char* key, const std::string& path, double& out) {
    const auto it = parent.find(key);
    if (it == parent.end()) return;
    if (!it->is_number() || !std::isfinite(it->get<double>())) return Reject(path, "a number");
    out = it->get<double>();
  }

  // Channel values are texts; a number is taken as its decimal text.
  static bool Text(const json& v, std::string& out) {
    // Integers are tested before other numbers because is_number is true for both: 3 becomes "3"
    // and 0.5 becomes "0.5". Booleans, null, arrays and objects are refused.
    if (v.is_string())
      out = v.get<std::string>();
    else if (v.is_number_integer())
      out = std::to_string(v.get<long long>());
    else if (v.is_number())
      out = v.dump();
    else
      return false;
    return true;
  }

  void String(const json& parent, const char* key, const std::string& path, std::string& out) {
    const auto it = parent.find(key);
    if (it == parent.end()) return;
    std::string v;
    if (!Text(*it, v)) return Reject(path, "a string");
    out = std::move(v);
  }

  // A per-name map. The given map replaces the default one, keeping the default "*" when
  // the new one has none; a bad entry is skipped.
  template <class T, class Convert>
  void Map(const json& parent, const char* key, const std::string& path, std::map<std::string, T>& out,
           const char* want, Convert convert, std::set<std::string>* given = nullptr) {
    const json* obj = Object(parent, key, path);
    if (!obj) return;
    std::map<std::string, T> result;
    // Carried over before the entries are read, so a valid "*" in the file overwrites it and a
    // rejected one leaves it standing. Other old names are dropped: {"*": true, "a": false} read
    // with {"b": false} gives {"*": true, "b": false}.
    if (const auto star = out.find("*"); star != out.end()) result["*"] = star->second;
    for (const auto& [name, value] : obj->items()) {
      T v{};
      if (!convert(value, v)) {
        Reject(path + "." + name, want);
        continue;
      }
      result[name] = v;
      // Holds only names the file itself supplied with a valid value; a carried-over "*" is not
      // among them.
      if (given) given->insert(name);
    }
    out = std::move(result);
  }
};

}  // namespace

// Changes the configuration in place and returns false if anything was rejected, though the valid
// keys are still applied. Keys it does not look up are ignored without a log line.
bool SdkConfig::Apply(const nlohmann::json& j) {
  Reader r;
  if (!j.is_object()) {
    Debug::LogWarning("SDK configuration is not a JSON object; using the defaults");
    return false;
  }
  r.String(j, "channel", "channel", channel);

  if (const json* p = r.Object(j, "publisher", "publisher")) {
    r.Number(*p, "initDelay", "publisher.initDelay", publisher.initDelay);
    r.Bool(*p, "remoteDelivered", "publisher.remoteDelivered", publisher.remoteDelivered);
    // The record is replaced whole, not merged with the earlier one, and its fields are not
    // checked here.
    if (const json* remote = r.Object(*p, "remote", "publisher.remote")) publisher.remote = *remote;
    r.Bool(*p, "rewardedAvailable", "publisher.rewardedAvailable", publisher.rewardedAvailable);
    r.Bool(*p, "rewardedWatched", "publisher.rewardedWatched", publisher.rewardedWatched,
           &publisher.rewardedForced);
  }

  if (const json* a = r.Object(j, "ads", "ads")) {
    const auto toBool = [](const json& v, bool& out) {
      if (!v.is_boolean()) return false;
      out = v.get<bool>();
      return true;
    };
    const auto toResult = [](const json& v, AdResult& out) {
      return v.is_string() && ParseAdResult(v.get<std::string>(), out);
    };
    r.Map(*a, "ready", "ads.ready", ads.ready, "true or false", toBool);
    std::set<std::string> forced;
    r.Map(*a, "result", "ads.result", ads.result, "\"success\", \"failed\" or \"notready\"", toResult,
          &forced);
    // Map leaves the set empty when the key is absent or not an object, and assigning it then
    // would wipe the names already forced. An empty object does clear them, matching the result
    // map it replaces.
    if (a->contains("result") && a->at("result").is_object()) ads.resultForced = std::move(forced);
    // Read into a copy so that a negative number never reaches ads.latency: -1 is logged and the
    // old value stays. A value of the wrong type leaves the copy at the current latency.
    double latency = ads.latency;
    r.Number(*a, "latency", "ads.latency", latency);
    if (latency < 0)
      r.Reject("ads.latency", "zero or more");
    else
      ads.latency = latency;
    r.Map(*a, "stageAllowed", "ads.stageAllowed", ads.stageAllowed, "true or false", toBool);
    if (const auto it = a->find("banners"); it != a->end()) {
      std::set<std::string> names;
      // The list is taken whole or not at all, unlike the maps, which skip single bad entries: one
      // non-string keeps the previous banners. Duplicates merge in the set, and an empty list
      // clears it.
      bool good = it->is_array();
      if (good)
        for (const auto& n : *it) {
          if (!n.is_string())
            good = false;
          else
            names.insert(n.get<std::string>());
        }
      if (good)
        ads.banners = std::move(names);
      else
        r.Reject("ads.banners", "a list of placement names");
    }
  }

  if (const json* c = r.Object(j, "core", "core")) {
    const auto toText = [](const json& v, std::string& out) { return Reader::Text(v, out); };
    r.Map(*c, "switches", "core.switches", core.switches, "a string", toText);
    // Map treats "*" as a fallback entry, which switches do not keep, so it is removed whether
    // carried over or given in the file. The same goes for the parameters below.
    core.switches.erase("*");
    r.Bool(*c, "paramsDelivered", "core.paramsDelivered", core.paramsDelivered);
    r.Number(*c, "paramsDelay", "core.paramsDelay", core.paramsDelay);
    r.Map(*c, "params", "core.params", core.params, "a string", toText);
    core.params.erase("*");
    r.String(*c, "buyUserId", "core.buyUserId", core.buyUserId);
    r.String(*c, "userId", "core.userId", core.userId);
    r.String(*c, "appId", "core.appId", core.appId);
    r.String(*c, "privacyUrl", "core.privacyUrl", core.privacyUrl);
    r.String(*c, "agreementUrl", "core.agreementUrl", core.agreementUrl);
    r.String(*c, "feedbackUrl", "core.feedbackUrl", core.feedbackUrl);
  }

  if (const json* p = r.Object(j, "pay", "pay"))
    r.Bool(*p, "hasExitDialog", "pay.hasExitDialog", pay.hasExitDialog);
  return r.ok;
}

}  // namespace engine::sdk
