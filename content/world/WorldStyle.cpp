/*
 * Holds the fixed table of world styles and picks one by index. The tables are function-local
 * statics, built on first use and alive until the program exits, so callers may keep references to
 * the styles. RegisterWorlds does so, and also uses an entry's place in the vector as its world
 * ID, so reordering entries renumbers the worlds.
 */
#include "content/world/WorldStyle.h"

namespace content::world {

const std::vector<WorldStyle>& Worlds() {
  static const std::vector<WorldStyle> worlds{
      {"Kitchen",
       {0.87f, 0.72f, 0.5f, 1},
       {0.95f, 0.35f, 0.3f, 1},
       0,
       {0.55f, 0.78f, 0.96f, 1},
       {1.0f, 0.84f, 0.70f, 1},
       {0.98f, 0.86f, 0.76f, 1},
       {0.93f, 0.9f, 0.84f, 1},
       {0.95f, 0.95f, 0.97f, 1},
       {0.4f, 0.75f, 0.85f, 1}},
      {"Garden",
       {0.8f, 0.68f, 0.46f, 1},
       {0.3f, 0.75f, 0.35f, 1},
       3,
       {0.45f, 0.8f, 0.95f, 1},
       {0.85f, 0.95f, 0.75f, 1},
       {0.82f, 0.93f, 0.8f, 1},
       {0.5f, 0.75f, 0.38f, 1},
       {0.35f, 0.62f, 0.3f, 1},
       {0.55f, 0.4f, 0.25f, 1}},
      {"Workshop",
       {0.76f, 0.6f, 0.42f, 1},
       {1.0f, 0.62f, 0.1f, 1},
       1,
       {0.5f, 0.58f, 0.7f, 1},
       {0.88f, 0.8f, 0.7f, 1},
       {0.75f, 0.73f, 0.72f, 1},
       {0.55f, 0.55f, 0.58f, 1},
       {0.42f, 0.47f, 0.55f, 1},
       {0.85f, 0.6f, 0.25f, 1}},
      {"Winter",
       {0.92f, 0.85f, 0.74f, 1},
       {0.25f, 0.55f, 0.95f, 1},
       4,
       {0.62f, 0.8f, 0.98f, 1},
       {0.93f, 0.96f, 1.0f, 1},
       {0.92f, 0.95f, 1.0f, 1},
       {0.96f, 0.97f, 1.0f, 1},
       {0.2f, 0.42f, 0.32f, 1},
       {0.8f, 0.9f, 1.0f, 1}},
  };
  return worlds;
}

const WorldStyle& BonusStyle() {
  static const WorldStyle bonus{"BonusWorld",
                                {0.98f, 0.82f, 0.45f, 1},
                                {0.95f, 0.3f, 0.7f, 1},
                                2,
                                {0.75f, 0.55f, 0.95f, 1},
                                {1.0f, 0.8f, 0.6f, 1},
                                {0.95f, 0.8f, 0.9f, 1},
                                {0.9f, 0.75f, 0.95f, 1},
                                {1.0f, 0.85f, 0.3f, 1},
                                {0.95f, 0.4f, 0.6f, 1}};
  return bonus;
}

const WorldStyle& StyleFor(int index, bool bonus) {
  if (bonus) return BonusStyle();
  const auto& w = Worlds();
  // The size is made signed because a negative index mixed with an unsigned size would wrap to a
  // huge value.
  const int n = static_cast<int>(w.size());
  // With 4 worlds, index 5 gives 1 (Garden); index -1 gives -1 % 4 = -1, then -1 + 4 = 3 (Winter).
  return w[static_cast<size_t>(((index % n) + n) % n)];
}

}  // namespace content::world
