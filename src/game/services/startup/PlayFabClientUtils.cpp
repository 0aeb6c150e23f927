/*
 * Sits between the game and the backend client: log-in, player data, experiments, segments, news,
 * catalogue and inventory. Requests go out through BackendClient, and answers return by callback
 * or, for the list queries, on an observable. RequestPlayerData and GetExperiments first check
 * that PlayFabManager reports a log-in. Catalogue items are then sorted into shop groups by tag
 * and ordered by their custom data. The save service is a replaceable object kept beside these
 * calls.
 */
#include "game/services/startup/PlayFabClientUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <climits>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/ColorLog.h"
#include "game/services/startup/PlayFabManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/DeviceIdentifier.h"
#include "rx/Scheduler.h"
#include "rx/Subject.h"

namespace airport {
namespace {

std::shared_ptr<ISaveBackendService>& Current() {
    static std::shared_ptr<ISaveBackendService> service;
    return service;
}
rx::ReactiveCollection<std::pair<std::string, std::string>>& Variables() {
    static rx::ReactiveCollection<std::pair<std::string, std::string>> variables;
    return variables;
}
// Dropping the service makes the next Service call create a new one, and the experiment variables
// of the finished run are forgotten.
const RuntimeReset kReset("services.PlayFabClientUtils", [] {
    Current().reset();
    Variables() = rx::ReactiveCollection<std::pair<std::string, std::string>>();
});

bool LoggedIn() {
    const PlayFabManager* manager = PlayFabManager::Instance();
    // A missing manager counts as not logged in.
    return manager && manager->LoggedIn().Value();
}

// A reactive backend call: the request sent now, its one answer or error on the subject.
template <class T, class Send>
rx::Observable<T> Reactive(Send send) {
    // The callbacks hold their own copies of the subject, so the answer can arrive after this
    // function has returned.
    rx::Subject<T> subject;
    send([subject](const T& value) mutable { subject.OnNext(value); },
         [subject](const platform::BackendError& error) mutable { subject.OnError(std::make_exception_ptr(PlayFabErrorException(error))); });
    // The request is already under way here, not started by subscribing. A plain subject does not
    // replay, so subscribe at once; an answer is one value, with no completion after it.
    return subject;
}

bool HasTag(const platform::BackendCatalogItem& item, const char* tag) { return std::find(item.tags.begin(), item.tags.end(), tag) != item.tags.end(); }

const char* TypeName(PlayFabSaveType type) {
    switch (type) {
        case PlayFabSaveType::Normal: return "Normal";
        case PlayFabSaveType::Backup: return "Backup";
        case PlayFabSaveType::Debug: return "Debug";
    }
    // Reached only by a value outside the enum, which is reported as Normal.
    return "Normal";
}

}  // namespace

void LocalSaveBackendService::AbortUpload(PlayFabSaveType, std::function<void(const std::string&)> onAnswer) {
    // The answer is scheduled rather than given inside the call, so callers meet the same order of
    // events as with a real request.
    rx::Scheduler::MainThread().Schedule([onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(kNothingToAbort);
    });
}

void LocalSaveBackendService::DownloadAndReplaceUserSave(PlayFabSaveType, std::function<void(const SaveDownloadResult&)> onDone) {
    rx::Scheduler::MainThread().Schedule([onDone = std::move(onDone)] {
        // Reports NoFile, an ordinary outcome, through the same callback that a finished download
        // would use.
        if (onDone) onDone(SaveDownloadResult{SaveDownloadOutcome::NoFile, kNoCloudSave});
    });
}

void LocalSaveBackendService::UploadUserSave(PlayFabSaveType type) {
    // The request is only recorded and logged; nothing is sent.
    uploads_.push_back(type);
    engine::Debug::LogVerbose(std::string("[PlayFab] Upload of the ") + TypeName(type) + " save asked for: there is no cloud copy to refresh");
}

ISaveBackendService& PlayFabClientUtils::Service() {
    // Created on first use, so a service given through SetService beforehand prevents the cloud
    // one from being built. After SetService with null, the next call creates a cloud service
    // again.
    if (!Current()) Current() = std::make_shared<CloudSaveService>();
    return *Current();
}

void PlayFabClientUtils::SetService(std::shared_ptr<ISaveBackendService> service) { Current() = std::move(service); }

}  // namespace airport

namespace airport {

void PlayFabUtils::Log(const std::string& message, bool error) {
    if (error)
        ColorLog::LogRed(std::string(PlayFabManager::kTag) + message);
    else
        engine::Debug::Log(std::string(PlayFabManager::kTag) + message);
}

void PlayFabUtils::LogError(const platform::BackendError& error) { ColorLog::LogRed(std::string(PlayFabManager::kTag) + error.GenerateErrorReport()); }

void PlayFabClientUtils::AndroidLogin(std::function<void(const platform::BackendLoginResult&)> onLoginSuccess,
                                      std::function<void(const platform::BackendError&)> onLoginFailure) {
    platform::BackendClient::LoginWithDevice(platform::DeviceIdentifier::Get(), true, std::move(onLoginSuccess), std::move(onLoginFailure));
}

void PlayFabClientUtils::iOSLogin(std::function<void(const platform::BackendLoginResult&)> onLoginSuccess,
                                  std::function<void(const platform::BackendError&)> onLoginFailure) {
    // The same device log-in as AndroidLogin, with the same arguments; a change to one usually
    // belongs in the other too.
    platform::BackendClient::LoginWithDevice(platform::DeviceIdentifier::Get(), true, std::move(onLoginSuccess), std::move(onLoginFailure));
}

void PlayFabClientUtils::RequestPlayerData(std::function<void(const platform::BackendUserData&)> onSuccess,
                                           std::function<void(const platform::BackendError&)> onFailure) {
    if (!LoggedIn()) {
        engine::Debug::LogError("Error: Must be logged in to call this method");
        // When logged out, the failure callback runs inside this call with a default error, so a
        // caller must be ready for it before the call returns.
        if (onFailure) onFailure(platform::BackendError{});
        return;
    }
    // Only these two keys are asked for; a reader of another key has to add it here.
    platform::BackendClient::GetUserData({PlayFabConstants::ForceUpdateSaveKey, PlayFabConstants::BoughtBundlesDataKey}, std::move(onSuccess), std::move(onFailure));
}

rx::ReactiveCollection<std::pair<std::string, std::string>>& PlayFabClientUtils::ABTestingVariables() { return Variables(); }

void PlayFabClientUtils::GetExperiments() {
    if (!LoggedIn()) {
        engine::Debug::LogError("PlayFab error: must be logged in to call this method");
        // There is no callback to tell the caller: without a log-in the variables simply stay as
        // they are.
        return;
    }
    platform::BackendClient::GetTreatmentAssignment(
        [](const std::vector<platform::BackendExperimentVariable>& variables) {
            // Pairs are appended in the order received and are not keyed by name. Observers of the
            // collection hear of each one separately.
            for (const auto& variable : variables) Variables().Add({variable.name, variable.value});
        },
        PlayFabUtils::LogError);
}

rx::Observable<std::vector<platform::BackendSegment>> PlayFabClientUtils::GetPlayerSegments() {
    return Reactive<std::vector<platform::BackendSegment>>([](auto done, auto fail) { platform::BackendClient::GetPlayerSegments(done, fail); });
}

rx::Observable<std::vector<platform::BackendNewsItem>> PlayFabClientUtils::GetTitleNews() {
    return Reactive<std::vector<platform::BackendNewsItem>>([](auto done, auto fail) { platform::BackendClient::GetTitleNews(done, fail); });
}

rx::Observable<std::vector<platform::BackendCatalogItem>> PlayFabClientUtils::ListAvailableBundlesObservable() {
    engine::Debug::LogVerbose("ListAvailableBundles");
    return Reactive<std::vector<platform::BackendCatalogItem>>([](auto done, auto fail) { platform::BackendClient::GetCatalogItems(done, fail); });
}

rx::Observable<PlayFabBundles> PlayFabClientUtils::ListAvailableBundles() {
    // The grouping runs on each answer; an error skips it and reaches the subscriber unchanged.
    return ListAvailableBundlesObservable().Select([](const std::vector<platform::BackendCatalogItem>& items) { return GroupBundles(items); });
}

// Splits the bundles by group tag. One tagged SP goes to SpecialPacks, one tagged SP and HC goes
// to both lists, and one without a group tag goes to Hidden. Items that are not bundles are
// dropped.
PlayFabBundles PlayFabClientUtils::GroupBundles(const std::vector<platform::BackendCatalogItem>& items) {
    PlayFabBundles bundles;
    // The table points into the local result, so it must not be used after the return.
    const std::pair<const char*, std::vector<platform::BackendCatalogItem>*> groups[] = {
        {"SP", &bundles.SpecialPacks}, {"HC", &bundles.HardCurrency}, {"SC", &bundles.SoftCurrency}, {"WO", &bundles.Workers}, {"TO", &bundles.Tokens}};
    for (const auto& item : items) {
        if (!item.isBundle) continue;
        // Tags are compared by exact case, so both spellings are checked.
        const bool hidden = HasTag(item, "hidden") || HasTag(item, "Hidden");
        bool grouped = false;
        for (const auto& [tag, list] : groups)
            if (HasTag(item, tag)) {
                // Set even for a hidden item. A bundle tagged SP and hidden therefore appears in
                // no list at all, while one tagged only hidden lands in Hidden.
                grouped = true;
                if (!hidden) list->push_back(item);
            }
        if (!grouped) bundles.Hidden.push_back(item);
    }
    // Sorting each list separately lets a bundle in two groups take its place in both.
    for (auto* list : {&bundles.SpecialPacks, &bundles.HardCurrency, &bundles.SoftCurrency, &bundles.Workers, &bundles.Tokens, &bundles.Hidden})
        *list = ReorderBundles(std::move(*list));
    return bundles;
}

// Sorts by the "order" text in each item's custom data, lowest first. With b at "2", c at "1" and
// a without an order, the result is c, b, a. No item is dropped, whatever its data holds.
std::vector<platform::BackendCatalogItem> PlayFabClientUtils::ReorderBundles(std::vector<platform::BackendCatalogItem> bundles) {
    std::vector<std::pair<int32_t, platform::BackendCatalogItem>> ranked;
    for (auto& item : bundles) {
        // The default puts bundles without a usable order after the others.
        int32_t rank = INT32_MAX;
        // An empty string also counts as blank, since all_of is true for no characters. Blank data
        // is allowed and logs no error. The unsigned char parameter matters: isspace is undefined
        // for negative values other than EOF.
        const bool blank = std::all_of(item.customData.begin(), item.customData.end(), [](unsigned char c) { return std::isspace(c); });
        if (!blank) {
            // With exceptions turned off, malformed text gives a discarded value, which fails the
            // is_object test below.
            const nlohmann::json data = nlohmann::json::parse(item.customData, nullptr, false);
            bool ok = data.is_object();
            // An object without "order" is valid and keeps the default rank. Once the key exists,
            // it has to prove itself usable, so ok starts again from false.
            if (ok && data.contains("order")) {
                ok = false;
                // Only text is accepted: "3" ranks the bundle at 3, while the bare number 3 is
                // reported as incorrect.
                if (data["order"].is_string()) {
                    const std::string text = data["order"].get<std::string>();
                    try {
                        size_t used = 0;
                        const long long value = std::stoll(text, &used);
                        // stoll stops at the first character that does not fit, so comparing used
                        // with the length rejects "5px". The range test comes before the cast,
                        // which would otherwise change a value too large for 32 bits. Text without
                        // digits, or beyond long long, throws and leaves ok false.
                        if (used == text.size() && value >= INT32_MIN && value <= INT32_MAX) {
                            rank = static_cast<int32_t>(value);
                            ok = true;
                        }
                    } catch (const std::exception&) {
                    }
                }
            }
            // The error is only logged; the bundle stays in the list with the default rank.
            if (!ok) engine::Debug::LogError("Incorrect custom data configuration for bundle " + item.itemId);
        }
        // The move comes last because the log line above still needs the item's id.
        ranked.emplace_back(rank, std::move(item));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        // Equal ranks fall back to the item id, so the order does not depend on how the catalogue
        // was delivered.
        return a.first != b.first ? a.first < b.first : a.second.itemId < b.second.itemId;
    });
    std::vector<platform::BackendCatalogItem> out;
    for (auto& entry : ranked) out.push_back(std::move(entry.second));
    return out;
}

void PlayFabClientUtils::GetPlayerInventory(std::function<void(const std::vector<platform::BackendItemInstance>&)> callbackSuccess,
                                            std::function<void(const std::string&)> callbackFailure) {
    platform::BackendClient::GetUserInventory(std::move(callbackSuccess), [callbackFailure](const platform::BackendError& error) {
        // The backend's own message is preferred; the generated report stands in when it is empty,
        // and a caller without a failure callback hears nothing.
        if (callbackFailure) callbackFailure(error.errorMessage.empty() ? error.GenerateErrorReport() : error.errorMessage);
    });
}

void PlayFabClientUtils::ConsumeInventoryItems(const std::string& itemId, const std::string& instanceId, int32_t amount, const std::string& customData,
                                               std::function<void(const std::string&, const std::string&, int32_t, int32_t, const std::string&)> callbackSuccess,
                                               std::function<void(const std::string&)> callbackFailure) {
    // Only the instance id and the amount go to the backend. The item id and custom data are kept
    // in the callback and handed back with the answer, so the caller can tell which purchase it
    // belongs to.
    platform::BackendClient::ConsumeItem(
        instanceId, amount,
        [itemId, instanceId, amount, customData, callbackSuccess](const platform::BackendConsumeResult& result) {
            // The amount is the one asked for, while the remaining uses come from the backend's
            // answer.
            if (callbackSuccess) callbackSuccess(itemId, instanceId, amount, result.remainingUses, customData);
        },
        [callbackFailure](const platform::BackendError& error) {
            if (callbackFailure) callbackFailure(error.errorMessage.empty() ? error.GenerateErrorReport() : error.errorMessage);
        });
}

}  // namespace airport
