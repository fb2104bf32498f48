/*
 * Keeps a factory per asset path and builds the asset on its first Load. Register fills the path
 * and name indexes, which point into entries_; lookups go through FindEntry, where a full path
 * wins over a bare name. Load order is recorded so that shutdown can run backwards.
 */
#include "engine/core/AssetDatabase.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

AssetDatabase& AssetDatabase::Instance() { return Runtime::Current().assets(); }

AssetDatabase::~AssetDatabase() {
  // Later assets are disabled first, while all instances still exist, since the members are
  // destroyed after this body.
  for (auto it = loadOrder_.rbegin(); it != loadOrder_.rend(); ++it) (*it)->OnDisable();
}

namespace {
std::string LastSegment(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

void AssetDatabase::Register(const std::string& path, Factory factory) {
  if (byPath_.count(path)) {
    Debug::LogError("AssetDatabase: '" + path + "' registered twice; keeping the first");
    return;
  }
  auto e = std::make_unique<Entry>(Entry{path, std::move(factory), nullptr});
  byPath_[path] = e.get();
  // emplace keeps the first asset when two paths share a last segment; the second is then
  // reachable by path.
  byName_.emplace(LastSegment(path), e.get());
  entries_.push_back(std::move(e));
}

const AssetDatabase::Entry* AssetDatabase::FindEntry(const std::string& key) const {
  if (auto it = byPath_.find(key); it != byPath_.end()) return it->second;
  if (auto it = byName_.find(key); it != byName_.end()) return it->second;
  return nullptr;
}

bool AssetDatabase::IsRegistered(const std::string& key) const { return FindEntry(key) != nullptr; }

Asset* AssetDatabase::Load(const std::string& key) {
  auto* e = const_cast<Entry*>(FindEntry(key));
  if (!e) return nullptr;
  if (!e->instance) {
    e->instance = e->factory();
    if (!e->instance) return nullptr;
    e->instance->SetName(LastSegment(e->path));
    loadOrder_.push_back(e->instance.get());
    // The instance is stored before this hook, so a Load of the same asset from inside it returns
    // the instance instead of building another.
    e->instance->OnEnable();
  }
  return e->instance.get();
}

std::vector<Asset*> AssetDatabase::LoadAll() {
  std::vector<Asset*> out;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (Asset* a = Load(entries_[i]->path)) out.push_back(a);
  return out;
}

}  // namespace engine
