/*
 * Finds, reads and caches assets by resource path. LoadErased tries the path check, the cache, the
 * list of paths being read and the remembered failures, and only then has ReadAndLoad open the
 * file, parse it and pass it to the loader registered for its "$type". Loaders may load further
 * assets, so these calls nest; the loading list catches cycles and a per-thread depth marks the
 * outermost call. One State holds all of this, and clearing its cache leaves assets that callers
 * still hold alive.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SmallObjectPool.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

namespace Engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The loader returns a pointer to void, so type is the only record of what it makes and is what
// requests are compared with. It starts as typeid(void) because type_index has no default
// constructor.
struct Loader {
    std::string kind;
    std::type_index type = typeid(void);
    std::string typeName;
    std::function<std::shared_ptr<const void>(const json&, const AssetOrigin&)> load;
};

// Keeps the type beside the untyped pointer so that a later request for another type is refused
// and not cast wrongly.
struct CacheEntry {
    std::type_index type = typeid(void);
    std::string typeName;
    std::shared_ptr<const void> asset;
};

struct State {
    fs::path root;
    bool rootSet = false;
    // Ordered, so kind names come out alphabetically in messages and in Kinds.
    std::map<std::string, Loader, std::less<>> loaders;  // by kind name
    std::unordered_map<std::string, CacheEntry> cache;
    // Paths that could not be loaded, with what broke them: asked again, they fail at once, with
    // no second line (a broken skin list is read by every screen that shows skins).
    std::unordered_map<std::string, AssetDamage> failed;
    // Kept in load order, because the cycle message prints it as a chain.
    std::vector<std::string> loading;  // paths being read right now, to catch cycles
    bool builtins = false;

    // Cached templates own objects whose memory comes from engine/core's pools: touching the pools
    // first makes them outlive this state when statics are destroyed at exit.
    State() { SmallObjectPool::Free(SmallObjectPool::Allocate(1), 1); }
};

// Built on the first call, so it doesn't depend on the order in which statics of other files are
// initialised.
State& S() {
    static State sState;
    return sState;
}

void EnsureBuiltins();

// Kind names that make a T, for error lines: "Template or Scene".
std::string KindsOf(std::type_index rType) {
    std::string out;
    // With both built-in kinds making a Template, the map's order gives "Scene" or "Template",
    // each name in quotes.
    for (auto& [name, loader] : S().loaders)
        if (loader.type == rType) out += (out.empty() ? "\"" : " or \"") + name + "\"";
    return out;
}

// Cut at 200 bytes so that an overlong path can't fill the log.
std::string Printable(std::string_view rText) {
    std::string out;
    for (unsigned char c : rText.substr(0, 200)) out += (c >= 0x20 && c < 0x7f) ? char(c) : '?';
    return out;
}

// Reads at most rLimit + 1 bytes: enough for the parser to tell a file that is too large.
bool ReadFile(const fs::path& rFile, size_t rLimit, std::string& rOut) {
    std::ifstream in(rFile, std::ios::binary);
    if (!in) return false;
    rOut.clear();
    char chunk[1 << 16];
    // The limit is tested between chunks. With 4 MiB allowed, a file of exactly that size fills 64
    // chunks and the next read finds the end; a larger one gains bytes there, and ParseAssetText
    // then refuses it by size.
    while (rOut.size() <= rLimit) {
        in.read(chunk, sizeof chunk);
        if (in.gcount() <= 0) break;
        // The last read usually comes up short and sets the fail bit, yet gcount still tells how
        // many bytes arrived.
        rOut.append(chunk, size_t(in.gcount()));
    }
    // Reaching the end sets eof and fail but not bad, so only a real read error returns false.
    return !in.bad();
}

}  // namespace

void Resources::SetRoot(fs::path rDirectory) {
    State& s = S();
    s.root = std::move(rDirectory);
    s.rootSet = true;
    // The same path means another file under a new root, so both assets and remembered failures
    // are dropped. Loaders don't depend on the root and stay.
    s.cache.clear();
    s.failed.clear();
}

const fs::path& Resources::Root() {
    State& s = S();
    if (!s.rootSet) {
        s.root = DefaultRoot();
        s.rootSet = true;
    }
    return s.root;
}

fs::path Resources::DefaultRoot() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec) / "assets";
    // A build keeps the assets beside the program; an installed program (prefix/bin) finds them
    // in prefix/share/corneroffice/assets.
    const fs::path beside = exe.parent_path() / "assets";
    const fs::path installed = exe.parent_path().parent_path() / "share" / "corneroffice" / "assets";
    // The installed folder is taken only when it exists and the one beside the program doesn't. If
    // neither exists, the path beside the program is returned, and later errors name that folder.
    if (!fs::exists(beside, ec) && fs::exists(installed, ec)) return installed;
    return beside;
}

// Returns the reason a path is refused, or an empty string when it is acceptable. It looks at the
// text alone and never touches the disk.
std::string Resources::CheckPath(std::string_view rPath) {
    if (rPath.empty()) return "the resource path is empty";
    if (rPath.size() > 512) return "the resource path is longer than 512 characters";
    if (rPath.front() == '/') return "an absolute path is not a resource path";
    for (char c : rPath) {
        if (c == '\\') return "a resource path uses '/', not '\\'";
        if (c == '\0' || static_cast<unsigned char>(c) < 0x20) return "a resource path holds no control characters";
    }
    size_t start = 0;
    // The loop also runs when start equals the size, which catches a trailing slash: "a/" leaves
    // start at 2, the last part is empty and the path is refused. For "a/b" start ends at 4, past
    // the size of 3.
    while (start <= rPath.size()) {
        size_t slash = rPath.find('/', start);
        if (slash == std::string_view::npos) slash = rPath.size();
        std::string_view part = rPath.substr(start, slash - start);
        if (part.empty()) return "a resource path has no empty parts";
        if (part == "..") return "a resource path may not climb out of the assets folder ('..')";
        if (part == ".") return "a resource path has no '.' parts";
        start = slash + 1;
    }
    return {};
}

// Tells only that the file is there, not that it would load. A malformed path is simply false,
// with nothing logged.
bool Resources::Exists(std::string_view rPath) {
    if (!CheckPath(rPath).empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(Root() / (std::string(rPath) + ".json"), ec);
}

std::shared_ptr<const void> Resources::LoadAny(std::string_view rPath) {
    EnsureBuiltins();
    // typeid(void) stands for any type: it switches off the type comparisons in LoadErased and
    // ReadAndLoad.
    return LoadErased(rPath, typeid(void), "");
}

namespace {
// Loads under way on this thread: the outermost one starts the reports afresh, and a failed one
// leaves its damage for LastDamage. (The loading list is the cycle check's, shared by threads.)
thread_local int tDepth = 0;
// Done by constructor and destructor so that each early return in LoadErased restores the depth.
struct Outermost {
    Outermost() {
        if (tDepth++ == 0) AssetReports::Begin();
    }
    ~Outermost() { --tDepth; }
};
}  // namespace

const AssetDamage& Resources::LastDamage() { return AssetReports::First(); }

// Runs a load with this thread's log lines held back and returns what went wrong, or an empty
// damage on success. If the load failed without recording damage, the first captured error line is
// used in its place.
AssetDamage Resources::CheckErased(const std::function<bool()>& rLoad) {
    LogCapture quiet{LogCapture::ThisThread{}};
    if (rLoad()) return {};
    AssetDamage damage = LastDamage();
    if (!damage) damage = {"an asset", quiet.Errors().empty() ? std::string() : quiet.Errors().front()};
    return damage;
}

std::shared_ptr<const void> Resources::LoadErased(std::string_view rPath, std::type_index rType,
                                                  const std::string& rTypeName) {
    EnsureBuiltins();
    Outermost outermost;
    State& s = S();
    AssetOrigin origin{std::string(rPath), std::string(rPath) + ".json"};
    if (std::string why = CheckPath(rPath); !why.empty()) {
        // A refused path may hold odd bytes, so the report shows it quoted and made printable in
        // place of a file name.
        origin.file = fmt::format("'{}'", Printable(rPath));
        ReportAssetError(origin, "", why);
        return nullptr;
    }
    std::string key(rPath);
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        if (rType == typeid(void) || it->second.type == rType) return it->second.asset;
        AssetReports::MarkWrongKind();
        ReportAssetError(origin, "", fmt::format("is loaded as a {}, not a {}", it->second.typeName, rTypeName));
        return nullptr;
    }
    // If A loads B and B asks for A, the list holds A and B and the message ends in "A -> B -> A".
    // Without this check the two would load each other without end.
    if (std::find(s.loading.begin(), s.loading.end(), key) != s.loading.end()) {
        std::string chain;
        for (auto& p : s.loading) chain += p + " -> ";
        ReportAssetError(origin, "", fmt::format("refers to itself: {}{}", chain, key));
        return nullptr;
    }

    if (auto it = s.failed.find(key); it != s.failed.end()) {
        AssetReports::Repeat(it->second);
        return nullptr;
    }
    std::shared_ptr<const void> asset = ReadAndLoad(origin, key, rType, rTypeName);
    // A request for the wrong type says nothing about the file, so the path stays out of failed
    // and can still be loaded under its right type.
    if (!asset && !AssetReports::AskedWrongKind()) s.failed[key] = AssetReports::First();
    return asset;
}

// Runs after LoadErased has checked the path and found no cached asset. Any failing step ends with
// null, and only a finished asset enters the cache.
std::shared_ptr<const void> Resources::ReadAndLoad(const AssetOrigin& origin, const std::string& key,
                                                   std::type_index rType, const std::string& rTypeName) {
    State& s = S();
    // The file must be inside the assets folder also after links are followed.
    std::error_code ec;
    fs::path root = fs::weakly_canonical(Root(), ec);
    fs::path file = Root() / origin.file;
    if (!fs::is_regular_file(file, ec)) {
        ReportAssetError(origin, "", fmt::format("no such asset in the assets folder {}", Root().string()));
        return nullptr;
    }
    fs::path real = fs::weakly_canonical(file, ec);
    // Compares whole path components, not characters: with the root "/g/assets", the file
    // "/g/assets2/x" stops at the last root component and is refused, though the text of the root
    // is a prefix of it.
    auto [rootEnd, realIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (ec || rootEnd != root.end()) {
        ReportAssetError(origin, "", "the file lies outside the assets folder (through a link)");
        return nullptr;
    }
    std::string text;
    if (!ReadFile(file, kMaxAssetFileBytes, text)) {
        ReportAssetError(origin, "", "the file can't be read");
        return nullptr;
    }
    json doc;
    if (!ParseAssetText(text, origin, doc)) return nullptr;

    if (!doc.is_object()) {
        ReportAssetError(origin, "", fmt::format("expected an object with a \"$type\", got {}", JsonTypeName(doc)));
        return nullptr;
    }
    auto kindIt = doc.find("$type");
    if (kindIt == doc.end() || !kindIt->is_string()) {
        // A missing "$type" is reported at the document itself, since there is no value to point
        // at; one of the wrong JSON type is reported at its own place.
        ReportAssetError(origin, kindIt == doc.end() ? "" : "/$type",
                         rType == typeid(void)
                             ? std::string("\"$type\" must name the asset's kind")
                             : fmt::format("\"$type\" must name the asset's kind ({})", KindsOf(rType)));
        return nullptr;
    }
    const std::string& kind = kindIt->get_ref<const std::string&>();
    auto loader = s.loaders.find(kind);
    if (loader == s.loaders.end()) {
        ReportAssetError(origin, "/$type", fmt::format("unknown asset kind '{}'", kind));
        return nullptr;
    }
    if (rType != typeid(void) && loader->second.type != rType) {
        AssetReports::MarkWrongKind();  // the caller's mistake, not the file's: not remembered
        ReportAssetError(origin, "/$type",
                         fmt::format("is a \"{}\", but {} was asked for ({})", kind, rTypeName, KindsOf(rType)));
        return nullptr;
    }
    // These are copies because AddLoader can overwrite this same entry during the load, which
    // would replace the function while it runs.
    std::type_index madeType = loader->second.type;
    std::string typeName = loader->second.typeName;
    auto load = loader->second.load;  // a nested load may add loaders
    // Pushed before the loader runs so that nested requests see this path as under way.
    s.loading.push_back(key);
    std::shared_ptr<const void> asset;
    try {
        asset = load(doc, origin);
    } catch (const std::exception& e) {
        // Loaders report their own problems; one that throws is still only a bad asset.
        ReportAssetError(origin, "", fmt::format("could not be read: {}", e.what()));
        asset = nullptr;
    }
    // Reached after a caught exception too. A key left behind would make the next uncached request
    // for this path look like a cycle.
    s.loading.pop_back();
    if (!asset) return nullptr;
    s.cache[key] = {madeType, typeName, asset};
    return asset;
}

size_t Resources::UnloadUnused() {
    State& s = S();
    size_t total = 0;
    // Dropping one asset can free those it held (a template's prefab fields): repeat until still.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = s.cache.begin(); it != s.cache.end();) {
            // A count of 1 means the cache is the only owner. If A holds B and B is visited first,
            // B has 2 owners and stays; erasing A brings it to 1, the second round removes it, and
            // a third finds nothing more.
            if (it->second.asset.use_count() == 1) {
                it = s.cache.erase(it);
                ++total;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return total;
}

bool Resources::PreloadErased(const std::function<bool()>& rLoad) {
    bool loaded = false;
    size_t said = 0;
    {
        LogCapture quiet{LogCapture::ThisThread{}};
        loaded = rLoad();
        said = quiet.Lines().size();
    }
    // Any captured line counts against the preload, even when the load itself succeeded. Clearing
    // the cache and the failures makes the next ordinary load read the files again and log its
    // problems openly.
    if (said == 0) return loaded;
    Clear();
    return false;
}

void Resources::Clear() {
    // Only the cache's own hold is given up; the root and the registered loaders remain.
    S().cache.clear();
    S().failed.clear();
}
size_t Resources::CachedCount() { return S().cache.size(); }
bool Resources::IsCached(std::string_view rPath) { return S().cache.count(std::string(rPath)) != 0; }

void Resources::AddLoader(std::string rKind, std::type_index rType, std::string rTypeName, AnyLoadFn rLoad) {
    auto& loaders = S().loaders;
    auto it = loaders.find(rKind);
    // A kind belongs to the type that registered it first. Registering it again for the same type
    // replaces the loader, while another type is logged and ignored. Several kinds may make one
    // type.
    if (it != loaders.end() && it->second.type != rType) {
        Log::ErrorFormat("Resources: asset kind '{}' is taken by {}; {} not registered", rKind, it->second.typeName,
                         rTypeName);
        return;
    }
    loaders[rKind] = Loader{rKind, rType, std::move(rTypeName), std::move(rLoad)};
}

bool Resources::HasLoaderFor(std::type_index rType) {
    for (auto& [name, loader] : S().loaders)
        if (loader.type == rType) return true;
    return false;
}

std::vector<std::string> Resources::Kinds() {
    EnsureBuiltins();
    std::vector<std::string> out;
    for (auto& [name, loader] : S().loaders) out.push_back(name);
    return out;
}

namespace {
void EnsureBuiltins() {
    State& s = S();
    if (s.builtins) return;
    // Set before registering, so that a call that came back here would return at once. Both kinds
    // are built by the same function and differ only in name.
    s.builtins = true;
    Resources::RegisterLoader<Template>("Template", &Template::FromJson);
    Resources::RegisterLoader<Template>("Scene", &Template::FromJson);
}
}  // namespace

}  // namespace Engine
