#pragma once
// The praise popup after a burst of cuts: the burst's size (counter, clamped to
// maxCutMessage) picks a word, weakest first, remapped from minCutMessage..maxCutMessage
// onto the list; the popup's animator plays and the count starts again. The words are
// translation keys. For scripts the styled label's font cannot show, a plain label from
// the template "GameSettings/TmproToTextReplacement_Feedback" takes its place.
// Where a window draws, the words' glyphs are made with the scene, at each size the pop
// passes through: made on a word's first pop, during play, they cost each frame of the pop
// up to a few milliseconds.
//
// Editor wiring: feedBackText, fedbackWords, minCutMessage, maxCutMessage, counter.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class EngineText;
class PackageText;
}  // namespace engine
namespace DataSystem {
class IntValue;
}

class FeedBackHandler : public engine::Component {
 public:
  engine::PackageText* feedBackText = nullptr;
  std::vector<std::string> fedbackWords;
  int minCutMessage = 0;
  int maxCutMessage = 8;
  DataSystem::IntValue* counter = nullptr;
  int index = 0;

  void Awake() override;
  void Localise();
  void DoFeedback();

  // The word a burst of `cuts` shows.
  static int WordIndex(int cuts, int minCutMessage, int maxCutMessage, int words);
  bool localised() const { return localisation; }
  // The on-screen pixel sizes of the glyph atlases the pop draws the word from.
  std::vector<int> PopAtlasSizes() const;

 private:
  // Makes the words' glyphs at every size the pop draws them.
  void WarmWords();
  engine::Animator* animator = nullptr;
  bool localisation = false;
  engine::EngineText* replacement = nullptr;
};
