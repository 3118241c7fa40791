#include "engine/prefs/WalCheckpointer.h"

// The browser gives one thread: the watched connection keeps SQLite's automatic checkpoint,
// which runs inline in the commit that fills the journal. The store's files are in memory there
// (the page copies them to the browser's storage), so a checkpoint waits on no disk.
namespace Engine::PrefsDetail {

WalCheckpointer::WalCheckpointer(const std::filesystem::path&) {}

WalCheckpointer::~WalCheckpointer() = default;

void WalCheckpointer::Watch(sqlite3*) {}

void WalCheckpointer::Unwatch(sqlite3*) {}

void WalCheckpointer::Wake() {}

void WalCheckpointer::WaitIdle() {}

}  // namespace Engine::PrefsDetail
