#pragma once
// Analytics wiring kept on the scene for the publisher's analytics services. The game's
// own statistics go through the channel SDK (the native-ad manager); these hold the values
// an analytics provider would read.
#include <vector>

#include "engine/core/Component.h"
#include "game/data/BoolValue.h"
#include "game/data/IntValue.h"
#include "game/data/UnlockedItemsScriptableObject.h"

namespace QuilloManagers {

class TrackingInGameEvents : public engine::Component {
 public:
  // Two outside analytics services, then the publisher's own.
  enum class AnalyticsProvider { Publisher = 0, External1 = 1, External2 = 2 };

  DataSystem::IntValue* playerLeve = nullptr;
  DataSystem::IntValue* score = nullptr;
  DataSystem::IntValue* knifeSelected = nullptr;
  UnlockedItemsScriptableObject* unlockedKnives = nullptr;
  std::vector<AnalyticsProvider> analyticsProviders = {AnalyticsProvider::External1, AnalyticsProvider::External2,
                                                       AnalyticsProvider::Publisher};
};

}  // namespace QuilloManagers

class GameAnalyticsTracker : public engine::Component {
 public:
  DataSystem::IntValue* playerLevel = nullptr;
  DataSystem::BoolValue* soundOn = nullptr;
  DataSystem::BoolValue* vibrationOn = nullptr;
};

class KnifeTrackingAnalytics : public engine::Component {};
