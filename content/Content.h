#pragma once
namespace content {
// Registers scenes, assets and prefabs with the current Runtime.
void RegisterContent();
}
