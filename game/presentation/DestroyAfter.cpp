/*
 * Leaves the wait to the engine's delayed Destroy.
 */
#include "game/presentation/DestroyAfter.h"

#include "engine/core/GameObject.h"

void DestroyAfter::OnEnable() { engine::Destroy(&gameObject(), timer); }
