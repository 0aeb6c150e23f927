#pragma once
// The remote configuration, fetched once per run during start-up: it names the content bucket and
// badge, lets four keys replace the designed id lists of the game data, and is kept for later
// readers (the live events read their keys from it). Main thread only.
//
// The service sits behind IRemoteConfigService. There is no remote-configuration service on this
// machine: the default LocalRemoteConfigService serves the keys of a JSON file (the data folder's
// "RemoteConfig.json" in the executable; no file, no keys) and answers each fetch on the next frame.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "game/data/core/ListVariable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/Unit.h"
#include "game/services/startup/ContentRuntimeConfig.h"

namespace airport {

// One fetched configuration: keys with JSON values.
class RuntimeConfig {
public:
    explicit RuntimeConfig(nlohmann::json values = nlohmann::json::object()) : values_(std::move(values)) {}
    bool HasKey(const std::string& key) const { return values_.is_object() && values_.contains(key); }
    // The key's value as JSON text (a text value is taken as JSON text itself); `defaultValue` when absent.
    std::string GetJson(const std::string& key, const std::string& defaultValue) const;

private:
    nlohmann::json values_;
};

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    // Completions are delivered later, never inside the call. No user or application attribute is sent.
    virtual void FetchConfigs(const std::string& configType, std::function<void()> onDone, std::function<void(const std::string&)> onError) = 0;
    virtual void FetchDefaultConfigs(std::function<void()> onDone, std::function<void(const std::string&)> onError) = 0;
    // The application configuration as the last fetch left it.
    virtual std::shared_ptr<const RuntimeConfig> AppConfig() const = 0;
};

// Serves the keys of one JSON object file. A missing file is an empty configuration; a file that
// cannot be read or is not a JSON object fails the fetch, naming the file.
class LocalRemoteConfigService : public IRemoteConfigService {
public:
    explicit LocalRemoteConfigService(std::string path = {}) : path_(std::move(path)) {}
    void FetchConfigs(const std::string& configType, std::function<void()> onDone, std::function<void(const std::string&)> onError) override;
    void FetchDefaultConfigs(std::function<void()> onDone, std::function<void(const std::string&)> onError) override;
    std::shared_ptr<const RuntimeConfig> AppConfig() const override { return *config_; }

private:
    void Fetch(std::function<void()> onDone, std::function<void(const std::string&)> onError);
    std::string path_;
    std::shared_ptr<std::shared_ptr<const RuntimeConfig>> config_ =
        std::make_shared<std::shared_ptr<const RuntimeConfig>>(std::make_shared<const RuntimeConfig>());
};

// A remote-configuration fetch, a value that could not be read, or the content system's
// initialisation failed: start-up cannot go on without the content it would name.
class RemoteConfigFetchException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RemoteConfigManager {
public:
    static constexpr const char* kCcdConfigType = "ccd";
    static constexpr const char* kCcdConfigKey = "CCD_CONFIG_KEY";
    static constexpr const char* kFarmableAirlinesKey = "farmable_airlines";
    static constexpr const char* kUnlockableAirlinesKey = "unlockable_airlines";
    static constexpr const char* kAvailableFunnelsKey = "available_funnels";
    static constexpr const char* kRemoteAirlinesKey = "remote_airlines";
    static constexpr const char* kFetching = "[LiveOps] Fetching remote config";

    static void SetService(std::shared_ptr<IRemoteConfigService> service);

    // Empty (null) until the first successful fetch, then that configuration for the rest of the run.
    static const rx::IReadOnlyReactiveProperty<std::shared_ptr<const RuntimeConfig>>& RuntimeConfigProperty();
    // Fetches, applies the list keys, initialises the content system; fails with the first error.
    static rx::Observable<rx::Unit> RetrieveRemoteConfig();

    // Overwrites the list's members present in the JSON object ("_items": the whole list, in place,
    // so holders of the list see the new items). "{}" keeps it. Throws std::invalid_argument on a
    // value that is not an object or whose "_items" is not a list of texts.
    static void OverwriteList(StringListVariable& list, const std::string& json);
    // The record's members present in the JSON object; throws std::invalid_argument as above.
    static void OverwriteCcdConfig(CcdConfig& config, const std::string& json);
};

}  // namespace airport
