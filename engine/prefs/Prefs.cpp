#include "engine/prefs/Prefs.h"

#include <memory>

namespace Engine {

namespace {
std::unique_ptr<PrefStore> gStore;
}

PrefStore& Prefs::Open(const std::filesystem::path& rPath, PrefStore::Access rAccess) {
    gStore.reset();  // one connection per process: close the old file before opening the new one
    gStore = std::make_unique<PrefStore>(rPath, rAccess);
    return *gStore;
}

void Prefs::Close() { gStore.reset(); }

PrefStore& Prefs::Store() {
    if (!gStore) gStore = std::make_unique<PrefStore>(PrefStore::DefaultPath());
    return *gStore;
}

bool Prefs::IsOpen() { return gStore != nullptr; }

std::filesystem::path Prefs::Path() { return gStore ? gStore->Path() : PrefStore::DefaultPath(); }

}  // namespace Engine
