/*
 * Feeds player values to the push service as tags. OnGameReady subscribes to the backend id, level
 * and satisfaction, and each value received is sent through SetTag. The first loaded segment list
 * goes to ResetPlayfabTags instead, which compares it with the tags the service reports, deletes
 * what is stale and then adds what is missing.
 */
#include "game/services/startup/OneSignalTagsSetter.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/startup/PlayFabManager.h"
#include "platform/push/PushNotificationService.h"

namespace airport {
namespace {

using Push = platform::PushNotificationService;

// The segment subscription outlives the component (it takes the first list only), once a run.
rx::Disposable& SegmentSubscription() {
    static rx::Disposable subscription;
    return subscription;
}
const RuntimeReset kReset("services.OneSignalTagsSetter", [] {
    SegmentSubscription().Dispose();
    SegmentSubscription() = rx::Disposable();
});

std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale:
    // 0.5 gives "0.5" and 1 gives "1". It adds no terminator, so the string is built from the end
    // pointer.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

void Log(const std::string& text) { engine::Debug::Log("[One Signal] " + text); }

}  // namespace

const char* const VeilmarkLogs::kCdnUploadResult = "CDNUploadResult";
const char* const VeilmarkLogs::kCdnUploadVerbose = "CDNUploadVerbose";
const char* const VeilmarkLogs::kWordOfTheDay = "WordOfTheDay";

void OneSignalTagsSetter::SetTag(const std::string& tagTitle, const std::string& tagValue) {
    Log("Setting tag " + tagTitle + " with value " + tagValue);
    Push::SendTag(tagTitle, tagValue);
}

// With segments A and B wanted, and Playfab_A and Playfab_C present, Playfab_C is deleted first
// and Playfab_B is added once that has succeeded.
void OneSignalTagsSetter::ResetPlayfabTags(const std::vector<std::string>& playfabSegments) {
    std::vector<std::string> wanted;
    for (const std::string& id : playfabSegments) wanted.push_back(PlayfabPrepend + id);
    Log("Getting list of tags");
    Push::GetTags([wanted](const std::optional<Push::Tags>& current) {
        // Both lists are captured by value because this step may run from the deletion's callback,
        // after the outer one has returned. The earlier snapshot still serves then: only unwanted
        // keys were deleted.
        const auto add = [wanted, current] {
            Push::Tags toAdd;
            std::string listed;
            for (const std::string& key : wanted) {
                // Without a reported tag list nothing counts as present, so all wanted tags are
                // sent.
                if (current && current->count(key)) continue;
                // emplace refuses a repeated key, so a duplicate segment id is sent and logged
                // once.
                if (toAdd.emplace(key, "1").second) listed += (listed.empty() ? "" : ",") + ("[" + key + ", 1]");
            }
            if (toAdd.empty()) return;
            Log("Adding linked Playfab tags: " + listed);
            Push::SendTags(toAdd, nullptr);
        };
        std::vector<std::string> stale;
        if (current && !current->empty())
            for (const auto& [key, value] : *current)
                if (key.rfind(PlayfabPrepend, 0) == 0 && std::find(wanted.begin(), wanted.end(), key) == wanted.end()) stale.push_back(key);
        if (stale.empty()) {
            add();
            return;
        }
        std::string joined;
        for (const std::string& key : stale) joined += (joined.empty() ? "" : ",") + key;
        Log("Deleting linked Playfab tags: " + joined);
        Push::DeleteTags(stale, [add](bool ok) {
            if (ok) add();
        });
    });
}

void OneSignalTagsSetter::OnGameReady() {
    if (PlayFabManager* manager = PlayFabManager::Instance()) {
        tied_.Add(manager->PlayerPlayFabId().Subscribe([](const std::string& id) {
            // The id can be empty when the subscription starts; the tag waits for a real one.
            if (!id.empty()) SetTag("PlayerId", id);
        }));
    }
    tied_.Add(PlayerLevelManager::CurrentLevel().Subscribe([](const int& level) { SetTag("PlayerLevel", std::to_string(level)); }));
    tied_.Add(PlayerAirlinesData::GlobalSatisfaction().Subscribe([](const float& value) { SetTag("GlobalSatisfaction", FloatText(value)); }));
    {
        // Disposing first keeps a second component in the same run from leaving two segment
        // subscriptions active. Where stands before Take(1), so a list that has not been loaded
        // does not use up the single value.
        SegmentSubscription().Dispose();
        SegmentSubscription() = PlayerSegments::Asset()
                                    .ListProperty()
                                    
                                    .Where([](const PlayerSegments::List& list) { return list.has_value(); })
                                    .Take(1)
                                    .Subscribe([](const PlayerSegments::List& list) {
                                        std::vector<std::string> ids;
                                        for (const auto& segment : *list) ids.push_back(segment.Id);
                                        ResetPlayfabTags(ids);
                                    });
    }
}

// Ends the three value subscriptions only; the segment one is held outside the component.
void OneSignalTagsSetter::OnDestroy() { tied_.Dispose(); }

}  // namespace airport
