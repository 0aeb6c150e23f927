#pragma once
// The content pack's configuration: every asset of <content>/config, loaded whole or not at all.
//
// Layout: the game-wide assets and the registries are one file each, at fixed names
// (RequiredFiles(): "GameEngineInfo.json", "GameServices.json", ...); the assets that registries
// list live in the folders of AssetFolders() ("services/", "vehicles/", ...), one asset per file,
// each naming its class in "$type". Fields are keyed by the configuration classes' field names
// without the leading underscore; references between assets are ids, resolved once every file is
// read. Ids are unique across the pack.
//
// A missing file, an entry that is not a regular file (a FIFO or a device is refused unopened), a
// file-system error, malformed or too deeply nested JSON (ConfigDocument), a malformed value or one
// outside its field's range, an unknown field or type, a duplicate id, an unknown reference or an
// asset that does not fit the assets it refers to (its CheckReferences, run once all are resolved) fails
// the whole load with a ContentPackError naming the file, the field and the reason; nothing of a
// failed load is kept. Links to files are read under their own name; links to folders are not
// walked.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

struct ContentPackLoadResult {
    bool ok = false;
    std::string error;  // the clear error text when !ok
};

class ContentPack {
public:
    static constexpr std::string_view kConfigFolder = "config";

    struct RequiredFile {
        std::string file;      // relative to the config folder
        std::string typeName;  // the class it holds
    };
    static const std::vector<RequiredFile>& RequiredFiles();
    static const std::vector<std::string>& AssetFolders();

    // Reads <contentRoot>/config. Throws ContentPackError.
    static std::unique_ptr<ContentPack> Load(const std::string& contentRoot);

    // The pack in use (null until one is loaded). Setting it does not touch GameData.
    static ContentPack* Current();
    static void SetCurrent(std::unique_ptr<ContentPack> pack);

    ~ContentPack();
    ContentPack(const ContentPack&) = delete;
    ContentPack& operator=(const ContentPack&) = delete;

    // The first asset that is a T, in load order (the fixed files first), or null. Looked up once
    // per type (callers ask for the same few types thousands of times a game day); adding assets
    // forgets what was looked up.
    template <class T>
    T* Get() const {
        return static_cast<T*>(FirstOfType(typeid(T), [](ServerUpdatableConfig* asset) -> void* { return dynamic_cast<T*>(asset); }));
    }
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& asset : assets_)
            if (auto* t = dynamic_cast<T*>(asset.get())) out.push_back(t);
        return out;
    }
    ServerUpdatableConfig* Find(std::string_view id) const;

    // Downloaded assets (a name for errors, the JSON text naming its class in "$type"), added to
    // the pack as one batch: references resolve among them and to the pack's assets; an id the
    // pack already has is refused. All or nothing: a ContentPackError keeps nothing of the batch.
    struct AssetDocument {
        std::string name;
        std::string text;
    };
    std::vector<ServerUpdatableConfig*> AddAssets(const std::vector<AssetDocument>& documents);
    size_t Count() const { return assets_.size(); }
    // The files Load read, as named in its errors ("config/GameEngineInfo.json"), in reading order.
    const std::vector<std::string>& Files() const { return files_; }

private:
    ContentPack();
    // The first asset `cast` gives a T for (as the T it is), kept by type; thread-safe.
    void* FirstOfType(const std::type_info& type, void* (*cast)(ServerUpdatableConfig*)) const;

    std::vector<std::unique_ptr<ServerUpdatableConfig>> assets_;
    std::vector<std::string> files_;
    struct FirstOfTypeCache;
    std::unique_ptr<FirstOfTypeCache> firstOfType_;
};

// Start-up: loads the pack from Application::ContentPath() (or the given folder) and makes it the
// current pack; the game-data initializer then copies it into GameData. On failure logs the
// error, stores it in GameInitializationStatus::Error and leaves the current pack as it was.
ContentPackLoadResult LoadContentPack();
ContentPackLoadResult LoadContentPack(const std::string& contentRoot);
// LoadContentPack, then the configuration copied into GameData and ConfigurationLoaded raised at
// once, without the rest of the game-data chain (for tools and tests that need no content loads).
ContentPackLoadResult LoadContentPackIntoGameData();
ContentPackLoadResult LoadContentPackIntoGameData(const std::string& contentRoot);

}  // namespace airport
