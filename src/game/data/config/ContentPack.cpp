#include "game/data/config/ContentPack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ConfigDocument.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/DefaultBuildables.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::unique_ptr<ContentPack>& CurrentPack() {
    static std::unique_ptr<ContentPack> pack;
    return pack;
}
const RuntimeReset kReset("foundation.ContentPack", [] { CurrentPack().reset(); });

std::string RelativeName(const std::string& fileInConfig) { return std::string(ContentPack::kConfigFolder) + "/" + fileInConfig; }

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// What stands at `path` (links followed). A missing entry is reported as such; any other error of
// the file system (a loop of links, a folder that cannot be searched) fails the load.
fs::file_type KindOf(const fs::path& path, const std::string& name) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return fs::file_type::not_found;
    if (ec) throw ContentPackError(name, "", "cannot be read: " + ec.message());
    return status.type();
}

// Closes the descriptor on every path out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The whole text of a regular file. Anything else (a FIFO, a device, a socket) is refused before
// it is opened, and the open itself never waits: should the entry change in between, the opened
// file is checked again and refused.
std::string ReadRegularFile(const fs::path& path, const std::string& name) {
    if (KindOf(path, name) != fs::file_type::regular) throw ContentPackError(name, "", "not a regular file");
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) throw ContentPackError(name, "", "cannot be read: " + ErrnoText(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) throw ContentPackError(name, "", "cannot be read: " + ErrnoText(errno));
    if (!S_ISREG(info.st_mode)) throw ContentPackError(name, "", "not a regular file");
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            throw ContentPackError(name, "", "cannot be read: " + ErrnoText(errno));
        }
    }
    return text;
}

json ReadJsonFile(const fs::path& path, const std::string& name) {
    return ConfigDocument::Parse(ReadRegularFile(path, name), name);
}

// The .json files under an asset folder, sorted. Links to files are followed; links to folders
// are not descended into (so a loop of folder links is never walked). An entry that cannot be
// examined, or a .json entry that is not a regular file, fails the load.
std::vector<fs::path> AssetFiles(const fs::path& root, const fs::path& dir, const std::string& folderName) {
    std::vector<fs::path> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() != ".json") continue;
        const std::string name = RelativeName(path.lexically_relative(root).generic_string());
        const fs::file_type kind = KindOf(path, name);
        if (kind == fs::file_type::directory) continue;
        if (kind == fs::file_type::not_found) throw ContentPackError(name, "", "cannot be read: a link to nothing");
        if (kind != fs::file_type::regular) throw ContentPackError(name, "", "not a regular file");
        files.push_back(path);
    }
    if (ec) throw ContentPackError(folderName, "", "cannot be listed: " + ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

void FreeAsset(ServerUpdatableConfig* asset) {
    // Its disable and destroy callbacks run before the memory goes, as for any data asset.
    engine::Object::DestroyImmediate(asset);
}

struct AssetDeleter {
    void operator()(ServerUpdatableConfig* asset) const {
        if (!asset) return;
        FreeAsset(asset);
        delete asset;
    }
};

using OwnedAsset = std::unique_ptr<ServerUpdatableConfig, AssetDeleter>;

// One asset from its document; its references are left in `references` to resolve.
OwnedAsset ReadAssetDocument(const json& document, const std::string& name, const std::string& stem, const std::string* fixedType,
                             std::vector<PendingReference>& references) {
    if (!document.is_object()) throw ContentPackError(name, "", "expected one JSON object");
    std::string typeName;
    auto typeIt = document.find("$type");
    if (typeIt != document.end()) {
        if (!typeIt->is_string()) throw ContentPackError(name, "$type", "expected a class name");
        typeName = typeIt->get<std::string>();
        if (fixedType && typeName != *fixedType) throw ContentPackError(name, "$type", "expected " + *fixedType + ", got " + typeName);
    } else if (fixedType) {
        typeName = *fixedType;
    } else {
        throw ContentPackError(name, "$type", "missing (the class of the asset)");
    }
    OwnedAsset asset(ConfigTypes::Create(typeName).release());
    if (!asset) throw ContentPackError(name, "$type", "unknown configuration class " + typeName);
    asset->SetName(stem);
    asset->SetPath(name);
    ConfigReader reader(document, name, &references);
    asset->Read(reader);
    reader.CheckNoUnknownFields({"$type"});
    return asset;
}

// One file of the pack in its place in the reading order, read and parsed ahead of its asset. A
// failure met while listing the files stands at its place too: whatever comes first in the order
// is the refusal reported, as when each file was read just before its asset was made.
struct PackFile {
    fs::path path;
    std::string name;
    const std::string* fixedType = nullptr;
    std::exception_ptr listingError;  // set: this place is that refusal, and the list ends here
    json document;
    std::exception_ptr readError;  // from reading or parsing the file
};

constexpr unsigned kMaxReaders = 4;
constexpr size_t kFilesPerReader = 16;

// Reads and parses the files side by side (the pack's JSON was the largest part of the start-up's
// first work, a file at a time). Each file's outcome stays with it; nothing else is shared but the
// next index. Without a spare thread the calling thread reads them all.
void ReadFilesAhead(std::vector<PackFile>& files) {
    std::atomic<size_t> next{0};
    auto work = [&files, &next] {
        for (size_t i = next.fetch_add(1); i < files.size(); i = next.fetch_add(1)) {
            PackFile& file = files[i];
            if (file.listingError) continue;
            try {
                file.document = ReadJsonFile(file.path, file.name);
            } catch (...) {
                file.readError = std::current_exception();
            }
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t wanted = std::min<size_t>({kMaxReaders, cores, files.size() / kFilesPerReader + 1});
    std::vector<std::thread> readers;
    for (size_t i = 1; i < wanted; ++i) {
        try {
            readers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no thread to be had: fewer readers
        }
    }
    work();
    for (std::thread& reader : readers) reader.join();
}

}  // namespace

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
        {"ContractGenerationConfig.json", "ContractGenerationConfig"},
        {"SpeedByWear.json", "SpeedByWear"},
        {"TruckLineRendererInfo.json", "TruckLineRendererInfo"},
        {"GameServices.json", "GameServices"},
        {"GameAirlines.json", "GameAirlines"},
        {"AirlineRelationshipInfo.json", "AirlineRelationshipInfo"},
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
        {"BuilderConfigInfo.json", "BuilderConfigInfo"},
        {"PassengerInfo.json", "PassengerInfo"},
        {"PlayerInfo.json", "PlayerInfo"},
        {"PlayerCameraInfo.json", "PlayerCameraInfo"},
        {"PaxSatisfactionConfig.json", "PaxSatisfactionConfig"},
        {"GameDataInitializerInfo.json", "GameDataInitializerInfo"},
        // The experience bar's animation (the level punch, the gain's duration, the bar's colours).
        {"PlayerExperienceAnimationConfig.json", "PlayerExperienceAnimationConfig"},
    };
    return files;
}

const std::vector<std::string>& ContentPack::AssetFolders() {
    static const std::vector<std::string> folders = {
        "services",       "vehicles",  "airlines",        "aircraft_models", "materials", "liveries",   "airline_passes",
        "contract_objectives", "contract_prerequisites", "missions", "pax_services", "blueprints",
        "buildable_skins", "wear_types", "currencies", "live_events", "upgrades", "equipment",
        "buildables",     "builder",
        // The contract scoring's configuration.
        "scoring",
        // The contract settings and the planning slots.
        "contracts",
        // The HUD's timings (the micro messages and bubbles).
        "ui",
        // The player levels' thresholds and rewards.
        "levels",
        // The rewarded ads' allowances.
        "ads",
        // The daily rewards and the snow season.
        "liveops",
        // The outside services' settings (push, analytics).
        "startup",
        // The tutorial: funnels, blocks, steps, references and the interaction switches.
        "tutorial",
    };
    return folders;
}

struct ContentPack::FirstOfTypeCache {
    std::mutex mutex;
    std::vector<std::pair<const std::type_info*, void*>> entries;
};

ContentPack::ContentPack() : firstOfType_(std::make_unique<FirstOfTypeCache>()) {}

void* ContentPack::FirstOfType(const std::type_info& type, void* (*cast)(ServerUpdatableConfig*)) const {
    const std::lock_guard<std::mutex> lock(firstOfType_->mutex);
    // The same type object first (a pointer compare, where comparing types may compare their
    // names); each type has one entry, so either walk finds the same one.
    for (const auto& [known, first] : firstOfType_->entries)
        if (known == &type) return first;
    for (const auto& [known, first] : firstOfType_->entries)
        if (*known == type) return first;
    void* first = nullptr;
    for (const auto& asset : assets_)
        if ((first = cast(asset.get()))) break;
    firstOfType_->entries.emplace_back(&type, first);
    return first;
}

ContentPack::~ContentPack() {
    for (auto& asset : assets_) {
        if (asset) FreeAsset(asset.get());
    }
}

ServerUpdatableConfig* ContentPack::Find(std::string_view id) const {
    for (const auto& asset : assets_)
        if (asset->Id() == id) return asset.get();
    return nullptr;
}

std::unique_ptr<ContentPack> ContentPack::Load(const std::string& contentRoot) {
    ConfigTypes::RegisterBuiltInTypes();
    const fs::path root = fs::path(contentRoot) / kConfigFolder;
    if (KindOf(root, std::string(kConfigFolder)) != fs::file_type::directory)
        throw ContentPackError(std::string(kConfigFolder), "", "the configuration folder is missing (looked in " + root.string() + ")");

    // Assets under construction are freed the engine's way if a later file fails.
    std::vector<std::unique_ptr<ServerUpdatableConfig, AssetDeleter>> loaded;
    std::vector<std::string> fileOf;
    std::vector<PendingReference> references;

    // The files in their reading order, up to the first that cannot be listed.
    std::vector<PackFile> files;
    try {
        for (const RequiredFile& required : RequiredFiles()) {
            const fs::path path = root / required.file;
            const std::string name = RelativeName(required.file);
            if (KindOf(path, name) == fs::file_type::not_found) throw ContentPackError(name, "", "missing file");
            files.push_back({path, name, &required.typeName, {}, {}, {}});
        }
        for (const std::string& folder : AssetFolders()) {
            const fs::path dir = root / folder;
            const std::string folderName = RelativeName(folder);
            const fs::file_type kind = KindOf(dir, folderName);
            if (kind == fs::file_type::not_found) continue;  // a folder with no assets may be left out
            if (kind != fs::file_type::directory) throw ContentPackError(folderName, "", "not a folder");
            for (const fs::path& path : AssetFiles(root, dir, folderName))
                files.push_back({path, RelativeName(path.lexically_relative(root).generic_string()), nullptr, {}, {}, {}});
        }
    } catch (...) {
        PackFile refusal;
        refusal.listingError = std::current_exception();
        files.push_back(std::move(refusal));
    }
    ReadFilesAhead(files);

    for (PackFile& file : files) {
        if (file.listingError) std::rethrow_exception(file.listingError);
        // Whatever else goes wrong with a file (memory, an asset's own callbacks) is still its refusal.
        try {
            if (file.readError) std::rethrow_exception(file.readError);
            loaded.push_back(ReadAssetDocument(file.document, file.name, file.path.stem().string(), file.fixedType, references));
            fileOf.push_back(file.name);
        } catch (const ContentPackError&) {
            throw;
        } catch (const std::exception& e) {
            throw ContentPackError(file.name, "", std::string("cannot be read: ") + e.what());
        }
        file.document = json();  // its asset holds what it needs
    }

    std::map<std::string, size_t, std::less<>> byId;
    for (size_t i = 0; i < loaded.size(); ++i) {
        auto [it, inserted] = byId.emplace(loaded[i]->Id(), i);
        if (!inserted)
            throw ContentPackError(fileOf[i], "id", "duplicate id '" + loaded[i]->Id() + "' (also in " + fileOf[it->second] + ")");
    }
    for (const PendingReference& reference : references) {
        auto it = byId.find(reference.id);
        if (it == byId.end())
            throw ContentPackError(reference.file, reference.field, "unknown reference '" + reference.id + "'");
        if (!reference.assign(loaded[it->second].get()))
            throw ContentPackError(reference.file, reference.field,
                                   "'" + reference.id + "' (" + fileOf[it->second] + ") is not a " + reference.expectedType);
    }

    for (const auto& asset : loaded) asset->CheckReferences();

    std::unique_ptr<ContentPack> pack(new ContentPack());
    for (auto& asset : loaded) pack->assets_.emplace_back(asset.release());
    pack->files_ = std::move(fileOf);
    return pack;
}

std::vector<ServerUpdatableConfig*> ContentPack::AddAssets(const std::vector<AssetDocument>& documents) {
    ConfigTypes::RegisterBuiltInTypes();
    std::vector<OwnedAsset> loaded;
    std::vector<PendingReference> references;
    std::map<std::string, size_t, std::less<>> byId;
    for (const AssetDocument& document : documents) {
        try {
            loaded.push_back(ReadAssetDocument(ConfigDocument::Parse(document.text, document.name), document.name,
                                               fs::path(document.name).stem().string(), nullptr, references));
        } catch (const ContentPackError&) {
            throw;
        } catch (const std::exception& e) {
            throw ContentPackError(document.name, "", std::string("cannot be read: ") + e.what());
        }
        const std::string& id = loaded.back()->Id();
        if (Find(id)) throw ContentPackError(document.name, "id", "duplicate id '" + id + "' (already in the pack)");
        if (!byId.emplace(id, loaded.size() - 1).second) throw ContentPackError(document.name, "id", "duplicate id '" + id + "'");
    }
    for (const PendingReference& reference : references) {
        auto it = byId.find(reference.id);
        ServerUpdatableConfig* target = it != byId.end() ? loaded[it->second].get() : Find(reference.id);
        if (!target) throw ContentPackError(reference.file, reference.field, "unknown reference '" + reference.id + "'");
        if (!reference.assign(target))
            throw ContentPackError(reference.file, reference.field, "'" + reference.id + "' is not a " + reference.expectedType);
    }
    for (const auto& asset : loaded) asset->CheckReferences();
    std::vector<ServerUpdatableConfig*> added;
    for (auto& asset : loaded) {
        added.push_back(asset.get());
        assets_.emplace_back(asset.release());
    }
    // A type that had no asset may have one now.
    const std::lock_guard<std::mutex> lock(firstOfType_->mutex);
    firstOfType_->entries.clear();
    return added;
}

ContentPack* ContentPack::Current() { return CurrentPack().get(); }
void ContentPack::SetCurrent(std::unique_ptr<ContentPack> pack) { CurrentPack() = std::move(pack); }

namespace {
ContentPackLoadResult Refuse(const ContentPackError& e) {
    engine::Debug::LogError(std::string("[ContentPack] The content pack cannot be loaded: ") + e.what());
    GameInitializationStatus::Error().SetValue(std::make_exception_ptr(e));
    return {false, e.what()};
}
}  // namespace

ContentPackLoadResult LoadContentPack() { return LoadContentPack(engine::Application::ContentPath()); }

ContentPackLoadResult LoadContentPack(const std::string& contentRoot) {
    std::unique_ptr<ContentPack> pack;
    try {
        pack = ContentPack::Load(contentRoot);
    } catch (const ContentPackError& e) {
        return Refuse(e);
    } catch (const std::exception& e) {
        // Past the files (resolving references): still a refusal of the pack, never an abort.
        return Refuse(ContentPackError(std::string(ContentPack::kConfigFolder), "", std::string("cannot be loaded: ") + e.what()));
    }
    ContentPack::SetCurrent(std::move(pack));
    engine::Debug::Log("[ContentPack] Loaded " + std::to_string(ContentPack::Current()->Count()) + " configuration assets");
    // The starting airport is checked with the pack; what it holds is placed when a game starts.
    if (const BuilderConfigInfo* builder = ContentPack::Current()->Get<BuilderConfigInfo>(); builder && builder->DefaultBuildables())
        engine::Debug::Log("[ContentPack] Starting airport: " + builder->DefaultBuildables()->Describe());
    return {true, {}};
}

ContentPackLoadResult LoadContentPackIntoGameData() { return LoadContentPackIntoGameData(engine::Application::ContentPath()); }

ContentPackLoadResult LoadContentPackIntoGameData(const std::string& contentRoot) {
    ContentPackLoadResult result = LoadContentPack(contentRoot);
    if (!result.ok) return result;
    GameData::LoadConfiguration(*ContentPack::Current());
    GameInitializationStatus::ConfigurationLoaded().Raise();
    return result;
}

}  // namespace airport
