#pragma once
// The content pack's data assets, loaded on demand and cached by path.
//
// Paths: "<folder>/<name>" relative to the content folder (Application::ContentPath()), without
// extension and with forward slashes; the file read is "<ContentPath>/<path>.json". A path that
// is absolute, holds a backslash, an empty, "." or ".." segment, or resolves (through links)
// outside the content folder is refused: it logs a warning and reads as missing. Assets may also
// come from memory: RegisterJson (a JSON text served as if it were the file, for tests and
// generated content) and Add (an instance built at run time).
//
// Types: every asset class registers a factory under its type name:
//     const airport::engine::AssetTypeRegistration<AirportSettings> kAssetType("AirportSettings");
// Load<T>(path) builds a T; when the file's top-level object has a "$type" member naming a
// registered type, that type is built instead and must be a T (or derive from it). LoadAll and
// the untyped Load(path) rely on "$type" to tell the assets of a folder apart. The asset then
// fills itself from the whole document (ScriptableObject::FromJson).
//
// Failures never throw: a missing asset gives null silently (as the engine); a file that is not
// valid JSON, names an unknown "$type", is of another type than asked, or that FromJson rejects
// gives null and logs an error naming the file. Failed loads are not cached.
//
// Lifetime: Resources owns loaded assets. UnloadUnusedAssets destroys every asset not marked
// HideFlags::DontUnloadUnusedAsset: references held elsewhere are not tracked, so anything still
// needed must be marked (DataAssetSingleton does) or loaded again. An asset destroyed by other code
// (Object::Destroy) drops out of the cache and the next Load reads it afresh. A runtime reset
// destroys every asset, marked or not, and forgets RegisterJson/Add sources; type registrations
// are wiring and stay. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/ScriptableObject.h"

namespace airport::engine {

class Resources {
public:
    // The top-level JSON member that names the asset's registered type.
    static constexpr std::string_view kTypeField = "$type";

    template <class T>
    static T* Load(std::string_view path) {
        static_assert(std::is_base_of_v<ScriptableObject, T>, "Resources loads ScriptableObject types");
        return static_cast<T*>(LoadChecked(path, typeid(T), &IsA<T>));
    }
    // The asset's type from its "$type" member (error when it has none).
    static ScriptableObject* Load(std::string_view path);
    // By registered type name, as if Load<ThatType>(path).
    static ScriptableObject* Load(std::string_view path, std::string_view typeName);

    // Every asset of type T in the folder and its subfolders ("" = the whole content folder),
    // files and memory sources alike, sorted by path. A file whose "$type" is not a T is skipped
    // without a message; one without "$type" is built as T.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (ScriptableObject* asset : LoadAllChecked(folder, typeid(T), &IsA<T>)) out.push_back(static_cast<T*>(asset));
        return out;
    }

    // The loaded (cached, alive) assets of type T, in load order.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        std::vector<T*> out;
        for (ScriptableObject* asset : LoadedAssets())
            if (auto* t = dynamic_cast<T*>(asset)) out.push_back(t);
        return out;
    }

    // Destroys and frees every loaded asset not marked DontUnloadUnusedAsset.
    static void UnloadUnusedAssets();
    // Destroys and frees one loaded asset (marked or not); false when Resources does not own it.
    static bool UnloadAsset(ScriptableObject* asset);

    // A JSON text served at `path` in place of (or without) a file there.
    static void RegisterJson(std::string path, std::string json);
    // Makes a run-time asset a loaded asset at `path` (named after the path's last segment when
    // it has no name). std::invalid_argument when the path is refused or a live asset is there.
    static ScriptableObject* Add(std::string path, std::unique_ptr<ScriptableObject> asset);

    // The type registry (use AssetTypeRegistration). The same name for another class is
    // std::logic_error; registering the same pair again is harmless.
    using Factory = std::function<std::unique_ptr<ScriptableObject>()>;
    using TypeCheck = bool (*)(const ScriptableObject*);  // "is this asset of the class or derived?"
    static void RegisterType(std::string typeName, std::type_index type, Factory factory, TypeCheck isA);
    static bool IsTypeRegistered(std::string_view typeName);

    template <class T>
    static bool IsA(const ScriptableObject* asset) {
        return dynamic_cast<const T*>(asset) != nullptr;
    }

private:
    static ScriptableObject* LoadChecked(std::string_view path, const std::type_info& wanted, TypeCheck check);
    static std::vector<ScriptableObject*> LoadAllChecked(std::string_view folder, const std::type_info& wanted,
                                                         TypeCheck check);
    static std::vector<ScriptableObject*> LoadedAssets();
};

// Registers asset class T under `typeName` at static-initialisation time (put it in T's .cpp).
template <class T>
struct AssetTypeRegistration {
    explicit AssetTypeRegistration(std::string typeName) {
        static_assert(std::is_base_of_v<ScriptableObject, T> && std::is_default_constructible_v<T>,
                      "an asset type is a default-constructible ScriptableObject");
        Resources::RegisterType(
            std::move(typeName), typeid(T), [] { return std::unique_ptr<ScriptableObject>(new T()); }, &Resources::IsA<T>);
    }
};

}  // namespace airport::engine
