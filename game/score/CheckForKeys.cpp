/*
 * Compares the key count once per enable; later changes go unnoticed.
 */
#include "game/score/CheckForKeys.h"

#include "game/data/IntValue.h"

void CheckForKeys::OnEnable() {
  if (chestKeys && chestKeys->MyValue() == kKeysForChests) ONChestPageOpen.Invoke();
}
