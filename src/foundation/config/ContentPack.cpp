/*
 * Loads the content pack from a folder of JSON files and makes it the current one. Load reads the
 * required files, then the asset folders, builds each asset by its class name, and links
 * references once all ids are known; a ContentPackError on the way leaves no partial pack. The
 * finished pack owns its assets and hands out plain pointers. LoadContentPackIntoGameData wraps
 * this for startup: it installs the pack, passes it to GameData and announces the result, or logs
 * and publishes the error.
 */
#include "foundation/config/ContentPack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "foundation/GameData.h"
#include "foundation/GameInitializationStatus.h"
#include "foundation/config/ConfigReader.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A function-local static, so the slot exists on first use whatever the order in which the globals
// of other files are initialised.
std::unique_ptr<ContentPack>& CurrentPack() {
    static std::unique_ptr<ContentPack> pack;
    return pack;
}
const RuntimeReset kReset("foundation.ContentPack", [] { CurrentPack().reset(); });

std::string RelativeName(const std::string& fileInConfig) { return std::string(ContentPack::kConfigFolder) + "/" + fileInConfig; }

// Parse errors are turned into ContentPackError, the one type the startup code catches; an empty
// file is a parse error too.
json ReadJsonFile(const fs::path& path, const std::string& name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentPackError(name, "", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::parse_error& e) {
        throw ContentPackError(name, "", std::string("not valid JSON: ") + e.what());
    }
}

void FreeAsset(ServerUpdatableConfig* asset) {
    // Its disable and destroy callbacks run before the memory goes, as for any data asset.
    engine::Object::DestroyImmediate(asset);
}

// Assets that are still loading are owned with this deleter: callbacks first, then the memory. An
// asset passed on to a ContentPack gets its callbacks from that destructor instead.
struct AssetDeleter {
    void operator()(ServerUpdatableConfig* asset) const {
        if (!asset) return;
        FreeAsset(asset);
        delete asset;
    }
};

}  // namespace

// The order here is the load order, so with several faulty files the first in this list is the one
// reported.
const std::vector<ContentPack::RequiredFile>& ContentPack::RequiredFiles() {
    static const std::vector<RequiredFile> files = {
        {"GameEngineInfo.json", "GameEngineInfo"},
        {"DateInfo.json", "DateInfo"},
        {"GameEngineSpeedValues.json", "GameEngineSpeedValues"},
        {"SimulationEngineInfo.json", "SimulationEngineInfo"},
        {"CronConfig.json", "CronConfig"},
        {"PlayFabSaveUploadCronConfig.json", "PlayFabSaveUploadCronConfig"},
        {"GridInfo.json", "GridInfo"},
        {"SunConfig.json", "SunConfig"},
        {"FuelServiceGlobalInfo.json", "FuelServiceGlobalInfo"},
        {"SpeedByWear.json", "SpeedByWear"},
        {"TruckLineRendererInfo.json", "TruckLineRendererInfo"},
        {"GameServices.json", "GameServices"},
        {"GameAirlines.json", "GameAirlines"},
        {"GameAircraftModels.json", "GameAircraftModels"},
        {"GameAirlinePasses.json", "GameAirlinePasses"},
        {"GameBuildables.json", "GameBuildables"},
        {"GameContractObjectives.json", "GameContractObjectives"},
        {"GameContractPrerequisites.json", "GameContractPrerequisites"},
        {"GameFeatureIds.json", "GameFeatureIds"},
        {"GameFlightDestinations.json", "GameFlightDestinations"},
        {"GameMissions.json", "GameMissions"},
        {"GamePaxServices.json", "GamePaxServices"},
        {"GameBlueprints.json", "GameBlueprints"},
    };
    return files;
}

const std::vector<std::string>& ContentPack::AssetFolders() {
    static const std::vector<std::string> folders = {
        "services",       "vehicles",  "airlines",        "aircraft_models", "liveries",   "airline_passes",
        "contract_objectives", "contract_prerequisites", "missions", "pax_services", "blueprints",
        "buildable_skins", "wear_types",
    };
    return folders;
}

// The callbacks of all assets run in this body, while the vector still holds every object; the
// memory goes after it. A callback can therefore still reach another asset of the pack.
ContentPack::~ContentPack() {
    for (auto& asset : assets_) {
        if (asset) FreeAsset(asset.get());
    }
}

// A linear scan that gives null when no asset has the id. Load refuses duplicates, so there is at
// most one match.
ServerUpdatableConfig* ContentPack::Find(std::string_view id) const {
    for (const auto& asset : assets_)
        if (asset->Id() == id) return asset.get();
    return nullptr;
}

// Works in three passes: read every file, index the ids, then link the references. Linking cannot
// start earlier because a file may name an asset that is read after it.
std::unique_ptr<ContentPack> ContentPack::Load(const std::string& contentRoot) {
    ConfigTypes::RegisterBuiltInTypes();
    const fs::path root = fs::path(contentRoot) / kConfigFolder;
    // With an error code the file tests give false on failure instead of throwing a filesystem
    // error.
    std::error_code ec;
    if (!fs::is_directory(root, ec))
        throw ContentPackError(std::string(kConfigFolder), "", "the configuration folder is missing (looked in " + root.string() + ")");

    // Assets under construction are freed the engine's way if a later file fails.
    std::vector<std::unique_ptr<ServerUpdatableConfig, AssetDeleter>> loaded;
    // Runs in step with loaded: the same index gives the file an asset came from, for the messages
    // below.
    std::vector<std::string> fileOf;
    std::vector<PendingReference> references;

    // Required files pass the class they must hold, and their "$type" may then be left out; files
    // in the asset folders pass null and must state it.
    auto readAsset = [&](const fs::path& path, const std::string& name, const std::string* fixedType) {
        // The document lives until the end of this call and the reader points into it, so an asset
        // must copy what it wants to keep.
        const json document = ReadJsonFile(path, name);
        if (!document.is_object()) throw ContentPackError(name, "", "expected one JSON object");
        std::string typeName;
        auto typeIt = document.find("$type");
        if (typeIt != document.end()) {
            if (!typeIt->is_string()) throw ContentPackError(name, "$type", "expected a class name");
            typeName = typeIt->get<std::string>();
            if (fixedType && typeName != *fixedType)
                throw ContentPackError(name, "$type", "expected " + *fixedType + ", got " + typeName);
        } else if (fixedType) {
            typeName = *fixedType;
        } else {
            throw ContentPackError(name, "$type", "missing (the class of the asset)");
        }
        // Create's result is released into a pointer with the deleter above, so a throw in Read
        // still runs the callbacks before freeing.
        std::unique_ptr<ServerUpdatableConfig, AssetDeleter> asset(ConfigTypes::Create(typeName).release());
        if (!asset) throw ContentPackError(name, "$type", "unknown configuration class " + typeName);
        asset->SetName(path.stem().string());
        asset->SetPath(name);
        ConfigReader reader(document, name, &references);
        asset->Read(reader);
        // "$type" was taken straight from the document and not through the reader, so it has to be
        // excused here.
        reader.CheckNoUnknownFields({"$type"});
        loaded.push_back(std::move(asset));
        fileOf.push_back(name);
    };

    for (const RequiredFile& required : RequiredFiles()) {
        const fs::path path = root / required.file;
        const std::string name = RelativeName(required.file);
        if (!fs::is_regular_file(path, ec)) throw ContentPackError(name, "", "missing file");
        readAsset(path, name, &required.typeName);
    }
    for (const std::string& folder : AssetFolders()) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir, ec)) continue;  // a folder with no assets may be left out
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        if (ec) throw ContentPackError(RelativeName(folder), "", "cannot be listed: " + ec.message());
        // Directory iteration has no fixed order; sorting makes the load order, and with it the
        // error reported first, repeatable.
        std::sort(files.begin(), files.end());
        for (const fs::path& path : files)
            readAsset(path, RelativeName(fs::relative(path, root).generic_string()), nullptr);
    }

    std::map<std::string, size_t, std::less<>> byId;
    for (size_t i = 0; i < loaded.size(); ++i) {
        // On a duplicate, emplace returns the entry already there, which lets the message name
        // both files.
        auto [it, inserted] = byId.emplace(loaded[i]->Id(), i);
        if (!inserted)
            throw ContentPackError(fileOf[i], "id", "duplicate id '" + loaded[i]->Id() + "' (also in " + fileOf[it->second] + ")");
    }
    for (const PendingReference& reference : references) {
        auto it = byId.find(reference.id);
        if (it == byId.end())
            throw ContentPackError(reference.file, reference.field, "unknown reference '" + reference.id + "'");
        // The asset was found by id alone; assign checks its class and sets the pointer, or
        // returns false.
        if (!reference.assign(loaded[it->second].get()))
            throw ContentPackError(reference.file, reference.field,
                                   "'" + reference.id + "' (" + fileOf[it->second] + ") is not a " + reference.expectedType);
    }

    std::unique_ptr<ContentPack> pack(new ContentPack());
    // Ownership passes to the pack, whose destructor runs the callbacks from now on.
    for (auto& asset : loaded) pack->assets_.emplace_back(asset.release());
    return pack;
}

// Null until a pack is set; the caller does not own it.
ContentPack* ContentPack::Current() { return CurrentPack().get(); }
// Frees the pack that was current, so pointers to its assets are no longer valid.
void ContentPack::SetCurrent(std::unique_ptr<ContentPack> pack) { CurrentPack() = std::move(pack); }

ContentPackLoadResult LoadContentPackIntoGameData() { return LoadContentPackIntoGameData(engine::Application::ContentPath()); }

// A failed load returns before SetCurrent, so an earlier pack stays in place. Exceptions other
// than ContentPackError are not caught.
ContentPackLoadResult LoadContentPackIntoGameData(const std::string& contentRoot) {
    std::unique_ptr<ContentPack> pack;
    try {
        pack = ContentPack::Load(contentRoot);
    } catch (const ContentPackError& e) {
        const std::string text = std::string("[ContentPack] The content pack cannot be loaded: ") + e.what();
        engine::Debug::LogError(text);
        GameInitializationStatus::Error().SetValue(std::make_exception_ptr(e));
        return {false, e.what()};
    }
    ContentPack::SetCurrent(std::move(pack));
    GameData::LoadConfiguration(*ContentPack::Current());
    engine::Debug::Log("[ContentPack] Loaded " + std::to_string(ContentPack::Current()->Count()) + " configuration assets");
    // Raised last, so listeners find both the current pack and GameData filled.
    GameInitializationStatus::ConfigurationLoaded().Raise();
    return {true, {}};
}

}  // namespace airport
