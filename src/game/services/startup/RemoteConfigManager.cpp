/*
 * Fetches the remote configuration and applies it to the game data as one chain of stream steps.
 * RetrieveRemoteConfig fetches the content bucket record, then the default keys, overwrites the
 * four id lists, and last initialises the content system with the record. FromCall and Step turn
 * callbacks and throwing code into streams, so the first failure skips the remaining steps and
 * reaches the subscriber. The service in use and the configuration kept for the run live in one
 * shared State, which a reset replaces as a whole.
 */
#include "game/services/startup/RemoteConfigManager.h"

#include "game/data/config/ContentPack.h"
#include "game/data/config/tutorial/TutorialConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "rx/ReactiveProperty.h"
#include "rx/Scheduler.h"
#include "game/services/startup/GameDataInitializer.h"

namespace airport {
namespace {

struct State {
    // Null means that no fetch has succeeded yet; RetrieveRemoteConfig tests exactly this before
    // storing.
    rx::ReactiveProperty<std::shared_ptr<const RuntimeConfig>> runtimeConfig{nullptr};
    std::shared_ptr<IRemoteConfigService> service = std::make_shared<LocalRemoteConfigService>();
};
// Returns the owning pointer by reference so that the reset can swap in a new State. A State&
// taken from it dangles after a reset, so fetch it anew rather than keep it.
std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
const RuntimeReset kReset("services.RemoteConfigManager", [] { Get() = std::make_unique<State>(); });

nlohmann::json ParseObject(const std::string& json) {
    // The last argument turns parse exceptions off: broken text gives a discarded value, so bad
    // syntax and a wrong type end in the same std::invalid_argument.
    nlohmann::json value = nlohmann::json::parse(json, nullptr, false);
    if (value.is_discarded() || !value.is_object()) throw std::invalid_argument("not a JSON object: " + json);
    return value;
}

// A service call with completion callbacks as a stream of one value.
using ServiceCall = std::function<void(std::function<void()>, std::function<void(const std::string&)>)>;
// The call is made at each subscription, not when the stream is built.
rx::Observable<rx::Unit> FromCall(ServiceCall call) {
    return rx::Observable<rx::Unit>::Create([call = std::move(call)](const rx::ObserverPtr<rx::Unit>& down) {
        call(
            [down] {
                down->OnNext(rx::Unit{});
                down->OnCompleted();
            },
            [down](const std::string& error) { down->OnError(std::make_exception_ptr(RemoteConfigFetchException(error))); });
        // An empty handle: unsubscribing does not cancel a call already made to the service.
        return rx::Disposable();
    });
}

// A step that throws ends the stream with its error.
template <class F>
rx::Observable<rx::Unit> Step(F step) {
    // The step runs at subscription, which lets it read what earlier steps of the chain left
    // behind.
    return rx::Observable<rx::Unit>::Create([step](const rx::ObserverPtr<rx::Unit>& down) {
        try {
            // Only the step is inside the try. An exception from a subscriber during OnNext below
            // is not turned into a configuration error.
            step();
        } catch (const std::exception& e) {
            down->OnError(std::make_exception_ptr(RemoteConfigFetchException(e.what())));
            return rx::Disposable();
        }
        down->OnNext(rx::Unit{});
        down->OnCompleted();
        return rx::Disposable();
    });
}

}  // namespace

std::string RuntimeConfig::GetJson(const std::string& key, const std::string& defaultValue) const {
    if (!HasKey(key)) return defaultValue;
    const nlohmann::json& value = values_.at(key);
    // Both ways of writing a value give the same text: the object {"_items":["A"]} is dumped,
    // while a string holding that JSON is returned without added quotes. Callers can parse either
    // result alike.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

namespace {
// No remote service decides which funnels play here: unless the file names them, every funnel of
// the pack's list is available.
nlohmann::json WithPackFunnels(nlohmann::json values) {
    if (values.contains(RemoteConfigManager::kAvailableFunnelsKey)) return values;
    const ContentPack* pack = ContentPack::Current();
    // Without a pack or a funnel list the key stays absent, and OverwriteList then gets "{}" and
    // keeps the designed list.
    const GameFunnels* funnels = pack ? pack->Get<GameFunnels>() : nullptr;
    if (!funnels) return values;
    nlohmann::json ids = nlohmann::json::array();
    for (const FTUEFunnelInfo* funnel : funnels->FunnelList())
        if (funnel) ids.push_back(funnel->Id());
    // Written in the shape OverwriteList reads: funnels a and b become {"_items":["a","b"]}. Null
    // entries of the pack's list are left out.
    values[RemoteConfigManager::kAvailableFunnelsKey] = nlohmann::json{{"_items", ids}};
    return values;
}
}  // namespace

void LocalRemoteConfigService::Fetch(std::function<void()> onDone, std::function<void(const std::string&)> onError) {
    // Scheduled rather than run here, to keep the interface's promise that completions never
    // arrive inside the call. The path and the shared configuration slot are captured instead of
    // this, so the task still works if the service is replaced meanwhile.
    rx::Scheduler::MainThread().Schedule([path = path_, config = config_, onDone = std::move(onDone), onError = std::move(onError)] {
        std::error_code ec;
        if (path.empty() || !std::filesystem::exists(path, ec)) {
            *config = std::make_shared<const RuntimeConfig>(WithPackFunnels(nlohmann::json::object()));
            onDone();
            return;
        }
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
        // A file that cannot be opened, broken JSON and a non-object root all fail here, before
        // the slot is written, so AppConfig() keeps what the previous fetch left.
        if (!in || values.is_discarded() || !values.is_object()) {
            onError("the remote configuration " + path + " is not a readable JSON object");
            return;
        }
        *config = std::make_shared<const RuntimeConfig>(WithPackFunnels(std::move(values)));
        onDone();
    });
}

void LocalRemoteConfigService::FetchConfigs(const std::string&, std::function<void()> onDone, std::function<void(const std::string&)> onError) {
    // The type is ignored: both kinds of fetch read the same file, so one RetrieveRemoteConfig
    // reads it twice.
    Fetch(std::move(onDone), std::move(onError));
}
void LocalRemoteConfigService::FetchDefaultConfigs(std::function<void()> onDone, std::function<void(const std::string&)> onError) {
    Fetch(std::move(onDone), std::move(onError));
}

void RemoteConfigManager::SetService(std::shared_ptr<IRemoteConfigService> service) {
    // Null brings back the local service without a path, which serves no file keys.
    Get()->service = service ? std::move(service) : std::make_shared<LocalRemoteConfigService>();
}

const rx::IReadOnlyReactiveProperty<std::shared_ptr<const RuntimeConfig>>& RemoteConfigManager::RuntimeConfigProperty() {
    return Get()->runtimeConfig;
}

void RemoteConfigManager::OverwriteList(StringListVariable& list, const std::string& json) {
    const nlohmann::json value = ParseObject(json);
    // An absent "_items" keeps the list, while an empty array clears it.
    if (!value.contains("_items")) return;
    const nlohmann::json& items = value.at("_items");
    if (!items.is_array()) throw std::invalid_argument("\"_items\" is not a list: " + json);
    // Collected apart first, so a wrong item throws before the list is touched.
    std::vector<std::string> replacement;
    for (const nlohmann::json& item : items) {
        if (!item.is_string()) throw std::invalid_argument("\"_items\" holds a value that is not a text: " + json);
        replacement.push_back(item.get<std::string>());
    }
    // Assigned into the same list object: the game data holds the funnel list itself.
    list.Items().assign(replacement.begin(), replacement.end());
}

void RemoteConfigManager::OverwriteCcdConfig(CcdConfig& config, const std::string& json) {
    const nlohmann::json value = ParseObject(json);
    auto read = [&value, &json](const char* member, std::string& field) {
        if (!value.contains(member)) return;
        // Members are written one after another, so a throw at bucketName comes after bucketId was
        // set. RetrieveRemoteConfig passes a local record and copies it only on success, which
        // hides such a half-filled one.
        if (!value.at(member).is_string()) throw std::invalid_argument(std::string("\"") + member + "\" is not a text: " + json);
        field = value.at(member).get<std::string>();
    };
    read("bucketId", config.bucketId);
    read("bucketName", config.bucketName);
    read("badgeName", config.badgeName);
}

rx::Observable<rx::Unit> RemoteConfigManager::RetrieveRemoteConfig() {
    // Carries the record from the second step to the content step. It stays empty when the service
    // has no such key, and Initialize is then given the empty optional.
    auto ccd = std::make_shared<std::optional<CcdConfig>>();
    return rx::Defer([ccd] {
        engine::Debug::LogVerbose(kFetching);
        // Read at subscription and captured by the later steps, so a SetService during the fetch
        // cannot mix two services in one run.
        std::shared_ptr<IRemoteConfigService> service = Get()->service;
        return FromCall([service](auto done, auto error) { service->FetchConfigs(kCcdConfigType, std::move(done), std::move(error)); })
            .SelectMany([service, ccd](const rx::Unit&) {
                return Step([service, ccd] {
                    const std::shared_ptr<const RuntimeConfig> config = service->AppConfig();
                    if (!config || !config->HasKey(kCcdConfigKey)) return;
                    CcdConfig record;
                    OverwriteCcdConfig(record, config->GetJson(kCcdConfigKey, "{}"));
                    *ccd = record;
                });
            })
            .SelectMany([service](const rx::Unit&) {
                return FromCall([service](auto done, auto error) { service->FetchDefaultConfigs(std::move(done), std::move(error)); });
            })
            .SelectMany([service](const rx::Unit&) {
                return Step([service] {
                    State& state = *Get();
                    // The first configuration wins: a later retrieval applies the lists from the
                    // kept one again, although its bucket record is read from the newly fetched
                    // AppConfig().
                    if (!state.runtimeConfig.Value()) state.runtimeConfig.SetValue(service->AppConfig());
                    const std::shared_ptr<const RuntimeConfig> config = state.runtimeConfig.Value();
                    if (!config) return;
                    const std::pair<const char*, StringListVariable*> lists[] = {
                        {kFarmableAirlinesKey, &GameDataInitializer::FarmableAirlinesVariable()},
                        {kUnlockableAirlinesKey, &GameDataInitializer::UnlockableAirlinesVariable()},
                        {kAvailableFunnelsKey, &GameDataInitializer::AvailableFunnelsVariable()},
                        {kRemoteAirlinesKey, &GameDataInitializer::RemoteAirlinesVariable()},
                    };
                    // Applied in table order, so a bad value at the second key ends the stream
                    // with the first list already replaced. An absent key passes "{}" and changes
                    // nothing.
                    for (const auto& [key, list] : lists) {
                        try {
                            OverwriteList(*list, config->GetJson(key, "{}"));
                        } catch (const std::invalid_argument& e) {
                            // OverwriteList does not know the key, so it is added here; Step then
                            // wraps the text in a RemoteConfigFetchException.
                            throw std::invalid_argument(std::string("the remote key \"") + key + "\": " + e.what());
                        }
                    }
                });
            })
            .SelectMany([ccd](const rx::Unit&) {
                // *ccd is read only when this step runs, after the record step has filled it. The
                // Catch belongs to Initialize alone, so errors of earlier steps pass without the
                // content system's prefix.
                return ContentRuntimeConfig::Initialize(*ccd).Catch([](std::exception_ptr error) -> rx::Observable<rx::Unit> {
                    try {
                        std::rethrow_exception(error);
                    } catch (const std::exception& e) {
                        return rx::Throw<rx::Unit>(RemoteConfigFetchException(std::string("the content system: ") + e.what()));
                    }
                });
            })
            .Do([](const rx::Unit&) {
                engine::Debug::LogVerbose("[LiveOps] Content system connected to bucket " + ContentRuntimeConfig::BucketId() + " with badge " +
                                   ContentRuntimeConfig::BadgeName());
            });
    });
}

}  // namespace airport
