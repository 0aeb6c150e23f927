/*
 * Loads ScriptableObject assets by relative path from JSON, held in memory or under the content
 * folder, and owns them in a cache with one entry per path. A load checks the path, tries the
 * cache, parses the source, picks a registered type, creates and fills the object, caches it and
 * then runs its enabling callbacks. Types must therefore be registered before a load needs them.
 * Unloading moves assets out of the cache before destroying them, because their callbacks may come
 * back here and change the same maps. Bad paths in loads are logged and give null or an empty
 * list, while bad arguments to the registering calls throw.
 */
#include "engine/Resources.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/detail/Lifecycle.h"

namespace airport::engine {

class AssetAccess {
public:
    static void Enable(ScriptableObject* asset) { asset->RunAwakeAndEnable(); }
    static bool Enabled(const ScriptableObject* asset) { return asset->enabled_; }
};

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct TypeEntry {
    std::string name;
    std::type_index type;
    Resources::Factory factory;
    Resources::TypeCheck isA;
};

// Type registrations arrive during static initialisation, in any order: construct on first use.
struct Registry {
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, TypeEntry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameOf;
};
Registry& Types() {
    static Registry registry;
    return registry;
}

struct Entry {
    std::unique_ptr<ScriptableObject> asset;
    // Rises with each asset cached. The map itself sorts by path, so this number is what
    // LoadedAssets uses to restore load order.
    uint64_t order = 0;
};
struct State {
    std::map<std::string, Entry, std::less<>> loaded;
    std::map<std::string, std::string, std::less<>> jsonSources;
    uint64_t nextOrder = 0;
};
// Never freed: assets must not be destroyed by static destruction at exit, after the object
// model they stand on is gone. Reachable, so not a leak.
State& S() {
    static State* state = new State;
    return *state;
}

// Destroys (running OnDisable/OnDestroy) and frees assets already taken out of the cache, so
// their callbacks may use Resources freely.
void DestroyAndFree(std::vector<std::unique_ptr<ScriptableObject>> assets) {
    // An asset may already be dead here, for instance destroyed by the callback of one before it
    // in the list, and must not be destroyed twice.
    for (auto& asset : assets)
        if (asset->IsAlive()) Object::DestroyImmediate(asset.get());
    // Memory goes after the whole loop, so a callback of a later asset can still look at an
    // earlier one that is already destroyed.
    assets.clear();
}

// Registered JSON goes too and has to be registered again before the next load, but type
// registrations stay, as they are made once during static initialisation.
void DestroyAll() {
    State& s = S();
    std::vector<std::unique_ptr<ScriptableObject>> taken;
    for (auto& [path, entry] : s.loaded) taken.push_back(std::move(entry.asset));
    s.loaded.clear();
    s.jsonSources.clear();
    DestroyAndFree(std::move(taken));
}

const RuntimeReset kReset("engine.Resources", [] { DestroyAll(); });

std::string Demangle(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc, so it needs free, after the copy into
    // `name`. Free accepts null, which covers a failed call.
    std::free(demangled);
    return name;
}

// Checks the shape of a path from data; returns the reason it is refused, if it is.
std::optional<std::string> PathProblem(std::string_view path, bool folder) {
    // An empty folder is valid and means the whole content root, but an asset must have a name.
    if (path.empty()) return folder ? std::nullopt : std::optional<std::string>("empty path");
    if (path.find('\\') != std::string_view::npos) return "backslash in path";
    if (path.find('\0') != std::string_view::npos) return "NUL in path";
    if (path.front() == '/') return "absolute path";
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught. With "a/b/" (size 4) start
    // reaches 4 and yields an empty segment, which is refused; with "a/b" (size 3) start jumps to
    // 4 and the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment == "..") return "'..' in path";
        if (segment == ".") return "'.' in path";
        if (segment.empty()) return "empty segment in path";
        start = end + 1;
    }
    return std::nullopt;
}

// Folders may be written with trailing slashes: "maps//" becomes "maps". Asset paths are left as
// they are, so PathProblem still refuses a slash at their end.
std::string Normalised(std::string_view path, bool folder) {
    std::string p(path);
    if (folder)
        while (!p.empty() && p.back() == '/') p.pop_back();
    return p;
}

// Validates a path from data, logging a warning when it is refused.
bool Accept(std::string_view path, bool folder) {
    if (const auto problem = PathProblem(Normalised(path, folder), folder)) {
        Debug::LogWarning("Resources: refused asset path '" + std::string(path) + "' (" + *problem + ")");
        return false;
    }
    return true;
}

// True when `inner` (resolved) is `root` or below it.
bool Inside(const fs::path& root, const fs::path& inner) {
    // Compares whole path components, not characters, so with root "/data/content" the path
    // "/data/content2/a" is outside although the text starts the same.
    auto r = root.begin(), i = inner.begin();
    for (; r != root.end(); ++r, ++i)
        if (i == inner.end() || *r != *i) return false;
    return true;
}

// The file behind a (valid) relative path, when it exists inside the content folder. A path that
// resolves outside (through a link) is refused with a warning.
std::optional<fs::path> ContentFile(const std::string& relative, std::string_view extension) {
    const std::string& content = Application::ContentPath();
    if (content.empty()) return std::nullopt;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(fs::path(content), ec);
    if (ec) return std::nullopt;
    // Links are resolved here, before the Inside test. A part that does not exist is accepted, so
    // a missing file passes on to the is_regular_file test and gives an empty result without a
    // message. The extension is appended, not replaced: "a.b" looks for "a.b.json".
    const fs::path file = fs::weakly_canonical(root / (relative + std::string(extension)), ec);
    if (ec) return std::nullopt;
    if (!Inside(root, file)) {
        Debug::LogWarning("Resources: refused asset path '" + relative + "' (resolves outside the content folder)");
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file;
}

struct Source {
    std::string text;
    std::string label;  // names the file in messages
};

std::optional<Source> ReadSource(const std::string& path) {
    State& s = S();
    // Registered JSON wins over a file at the same path, and works with no content folder set.
    if (const auto it = s.jsonSources.find(path); it != s.jsonSources.end())
        return Source{it->second, path + " (in memory)"};
    const auto file = ContentFile(path, ".json");
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Debug::LogError("Resources: cannot read " + file->string());
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Source{buffer.str(), file->string()};
}

const TypeEntry* FindType(std::string_view name) {
    const auto& byName = Types().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : &it->second;
}
// Goes from class to name to entry, so a class registered under several names is found under its
// first one.
const TypeEntry* FindType(std::type_index type) {
    const auto& registry = Types();
    const auto it = registry.nameOf.find(type);
    return it == registry.nameOf.end() ? nullptr : FindType(it->second);
}

std::string LastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The cached live asset at `path`; a destroyed one is dropped from the cache first.
ScriptableObject* Cached(const std::string& path) {
    State& s = S();
    const auto it = s.loaded.find(path);
    if (it == s.loaded.end()) return nullptr;
    if (it->second.asset->IsAlive()) return it->second.asset.get();
    // Freed once no callback runs: this may be the asset's own OnDestroy looking itself up.
    std::unique_ptr<Object> dead = std::move(it->second.asset);
    s.loaded.erase(it);
    detail::Lifecycle::Bury(std::move(dead));
    return nullptr;
}

// `type` picks the class when the document names none, and `check` decides whether the object is
// acceptable. Keeping them apart lets a document name another class than the wanted one, as long
// as the check accepts it.
struct Want {
    std::optional<std::type_index> type;  // none: the document must name its type
    Resources::TypeCheck check;           // null: any asset
    bool quietMismatch;                   // LoadAll skips assets of other types without a message
};

std::string WantedName(const Want& want) {
    if (const TypeEntry* entry = want.type ? FindType(*want.type) : nullptr) return entry->name;
    return want.type ? Demangle(*want.type) : "ScriptableObject";
}

// Nothing enters the cache until the document has been read in full, so a failed load leaves no
// entry and the next call tries again from the start.
ScriptableObject* LoadOne(const std::string& path, const Want& want) {
    if (ScriptableObject* cached = Cached(path)) {
        if (!want.check || want.check(cached)) return cached;
        if (!want.quietMismatch)
            Debug::LogError("Resources: " + path + " is a " + cached->TypeName() + ", not a " + WantedName(want));
        return nullptr;
    }
    const auto source = ReadSource(path);
    // No source is not logged at this point; the caller just gets null.
    if (!source) return nullptr;
    auto fail = [&](const std::string& reason) -> ScriptableObject* {
        Debug::LogError("Resources: cannot load " + source->label + ": " + reason);
        return nullptr;
    };

    Json doc;
    try {
        doc = Json::parse(source->text);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    const TypeEntry* type = nullptr;
    // The type named in the document takes precedence, and the wanted type is the fallback. An
    // unknown name is an error even when the caller wanted a registered type.
    if (doc.is_object() && doc.contains(Resources::kTypeField)) {
        const Json& named = doc.at(Resources::kTypeField);
        if (!named.is_string()) return fail(std::string(Resources::kTypeField) + " is not a text");
        type = FindType(named.get_ref<const std::string&>());
        if (!type) return fail("unknown asset type '" + named.get<std::string>() + "'");
    } else if (want.type) {
        type = FindType(*want.type);
        if (!type) return fail("no asset type registered for " + Demangle(*want.type));
    } else {
        return fail(std::string("no ") + std::string(Resources::kTypeField) + " member to name its type");
    }

    std::unique_ptr<ScriptableObject> asset;
    try {
        asset = type->factory();
    } catch (const std::exception& e) {
        return fail(std::string("creating a ") + type->name + " failed: " + e.what());
    }
    // Tested before FromJson, so an object of the wrong type is dropped without reading its
    // fields.
    if (want.check && !want.check(asset.get())) {
        if (want.quietMismatch) return nullptr;
        return fail("it is a " + type->name + ", not a " + WantedName(want));
    }
    // Set before FromJson runs, so a name that it may assign is not overwritten here.
    asset->SetName(LastSegment(path));
    try {
        asset->FromJson(doc);
    } catch (const std::exception& e) {
        return fail(e.what());
    }

    // Cached before its callbacks run, so that they (and the code they call) already find it.
    State& s = S();
    ScriptableObject* raw = asset.get();
    // Until this line the path cannot be found in the cache, so a FromJson that loads its own
    // path, directly or through another asset, would start the same load again.
    s.loaded[path] = Entry{std::move(asset), s.nextOrder++};
    AssetAccess::Enable(raw);
    return Cached(path);  // null when its own callbacks destroyed it
}

}  // namespace

ScriptableObject* Resources::LoadChecked(std::string_view path, const std::type_info& wanted, TypeCheck check) {
    if (!Accept(path, false)) return nullptr;
    return LoadOne(std::string(path), Want{std::type_index(wanted), check, false});
}

ScriptableObject* Resources::Load(std::string_view path) {
    if (!Accept(path, false)) return nullptr;
    // With neither type nor check, a cached asset of whatever type is accepted, and a document not
    // yet loaded must name its type.
    return LoadOne(std::string(path), Want{std::nullopt, nullptr, false});
}

ScriptableObject* Resources::Load(std::string_view path, std::string_view typeName) {
    // The type is resolved before the path is checked, so when both are bad the message is about
    // the type.
    const TypeEntry* type = FindType(typeName);
    if (!type) {
        Debug::LogError("Resources: cannot load " + std::string(path) + ": unknown asset type '" + std::string(typeName) + "'");
        return nullptr;
    }
    if (!Accept(path, false)) return nullptr;
    return LoadOne(std::string(path), Want{type->type, type->isA, false});
}

// Collects candidate paths from files, registered JSON and the cache, then passes each to LoadOne,
// which leaves out assets of other types quietly. Broken documents are logged and skipped, and the
// rest still load.
std::vector<ScriptableObject*> Resources::LoadAllChecked(std::string_view folderIn, const std::type_info& wanted,
                                                         TypeCheck check) {
    if (!Accept(folderIn, true)) return {};
    const std::string folder = Normalised(folderIn, true);
    // The slash keeps neighbours out: "maps" becomes "maps/", which "maps2/a" does not start with.
    // An empty prefix matches all paths.
    const std::string prefix = folder.empty() ? "" : folder + "/";
    std::vector<std::string> paths;

    const std::string& content = Application::ContentPath();
    if (!content.empty()) {
        std::error_code ec;
        const fs::path root = fs::weakly_canonical(fs::path(content), ec);
        const fs::path start = root / folder;
        if (!ec && fs::is_directory(start, ec)) {
            // The error_code forms end the walk on a failure instead of throwing, and the paths
            // found so far are kept.
            for (auto it = fs::recursive_directory_iterator(start, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec)) {
                if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
                // Cache keys use forward slashes, which generic_string gives on each platform.
                std::string relative = fs::relative(it->path(), root, ec).generic_string();
                if (ec) continue;
                // The extension was tested above, so five characters are there to cut:
                // "maps/a.json" (11) becomes "maps/a" (6).
                relative.resize(relative.size() - 5);  // ".json"
                if (!PathProblem(relative, false)) paths.push_back(std::move(relative));
            }
        }
    }
    State& s = S();
    for (const auto& [path, text] : s.jsonSources)
        if (path.starts_with(prefix)) paths.push_back(path);
    // Covers assets put in by Add, which may have no JSON source at all.
    for (const auto& [path, entry] : s.loaded)
        if (path.starts_with(prefix)) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    // One path can come from all three places; sorting has put equal ones side by side, as unique
    // needs, and makes the load order independent of the directory order.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());

    std::vector<ScriptableObject*> out;
    // Loads from the copied list, because LoadOne and the callbacks it runs change the maps walked
    // above.
    for (const auto& path : paths)
        if (ScriptableObject* asset = LoadOne(path, Want{std::type_index(wanted), check, true})) out.push_back(asset);
    return out;
}

std::vector<ScriptableObject*> Resources::LoadedAssets() {
    std::vector<std::pair<uint64_t, ScriptableObject*>> ordered;
    for (const auto& [path, entry] : S().loaded)
        if (entry.asset->IsAlive()) ordered.emplace_back(entry.order, entry.asset.get());
    // Order numbers differ between entries, so the pointers in the pairs do not affect the result.
    std::sort(ordered.begin(), ordered.end());
    std::vector<ScriptableObject*> out;
    for (const auto& [order, asset] : ordered) out.push_back(asset);
    return out;
}

// References are not counted: an asset stays if it is alive and carries DontUnloadUnusedAsset, and
// the others go. Raw pointers to those are invalid afterwards. A destroyed asset goes even with
// the flag.
void Resources::UnloadUnusedAssets() {
    State& s = S();
    std::vector<std::unique_ptr<ScriptableObject>> taken;
    for (auto it = s.loaded.begin(); it != s.loaded.end();) {
        ScriptableObject* asset = it->second.asset.get();
        if (asset->IsAlive() && HasFlag(asset->hideFlags(), HideFlags::DontUnloadUnusedAsset)) {
            ++it;
            continue;
        }
        taken.push_back(std::move(it->second.asset));
        it = s.loaded.erase(it);
    }
    DestroyAndFree(std::move(taken));
}

bool Resources::UnloadAsset(ScriptableObject* asset) {
    State& s = S();
    for (auto it = s.loaded.begin(); it != s.loaded.end(); ++it) {
        // The given pointer is compared, not followed, so null or an asset that is not in the
        // cache simply gives false.
        if (it->second.asset.get() != asset) continue;
        std::vector<std::unique_ptr<ScriptableObject>> taken;
        taken.push_back(std::move(it->second.asset));
        s.loaded.erase(it);
        DestroyAndFree(std::move(taken));
        return true;
    }
    return false;
}

// The text is not parsed until a load asks for it. Registering a path again replaces the text, but
// an asset already loaded from it stays cached until it is unloaded.
void Resources::RegisterJson(std::string path, std::string json) {
    if (const auto problem = PathProblem(path, false))
        throw std::invalid_argument("Resources::RegisterJson: bad path '" + path + "' (" + *problem + ")");
    S().jsonSources[std::move(path)] = std::move(json);
}

ScriptableObject* Resources::Add(std::string path, std::unique_ptr<ScriptableObject> asset) {
    if (const auto problem = PathProblem(path, false))
        throw std::invalid_argument("Resources::Add: bad path '" + path + "' (" + *problem + ")");
    if (!asset || !asset->IsAlive()) throw std::invalid_argument("Resources::Add: no live asset for '" + path + "'");
    // Cached also clears out a destroyed asset, so its path can be used again.
    if (Cached(path)) throw std::invalid_argument("Resources::Add: an asset is already loaded at '" + path + "'");
    if (asset->Name().empty()) asset->SetName(LastSegment(path));
    State& s = S();
    ScriptableObject* raw = asset.get();
    s.loaded[path] = Entry{std::move(asset), s.nextOrder++};
    // The asset comes from outside and may have been enabled already; its enabling must not run a
    // second time.
    if (!AssetAccess::Enabled(raw)) AssetAccess::Enable(raw);
    // Looked up again, since the callbacks may have destroyed or unloaded the asset, which gives
    // null.
    return Cached(path);
}

void Resources::RegisterType(std::string typeName, std::type_index type, Factory factory, TypeCheck isA) {
    Registry& registry = Types();
    if (const auto it = registry.byName.find(typeName); it != registry.byName.end()) {
        if (it->second.type != type)
            throw std::logic_error("Resources: asset type name '" + typeName + "' is already registered for another class");
        // The same name for the same class is accepted, and the first factory and check are kept.
        return;
    }
    // emplace leaves an existing entry alone. A class registered as "A" and then "B" can be loaded
    // by both names, but lookups by class and messages use "A".
    registry.nameOf.emplace(type, typeName);
    registry.byName.emplace(typeName, TypeEntry{typeName, type, std::move(factory), isA});
}

bool Resources::IsTypeRegistered(std::string_view typeName) { return FindType(typeName) != nullptr; }

}  // namespace airport::engine
