#pragma once
// The shop's UI and icon templates: a page of twelve knife buttons with its random-unlock
// and extra-coins buttons, a tab, and an icon generator (camera plus model spawner).
namespace engine {
struct Prefab;
}

namespace content::shop {

const engine::Prefab& PagePrefab();
const engine::Prefab& TabPrefab();
const engine::Prefab& IconGeneratorPrefab();

}  // namespace content::shop
