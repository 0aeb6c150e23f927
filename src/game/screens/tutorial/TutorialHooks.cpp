/*
 * Attaches the tutorial's hooks to a scene that already exists. InstallInScene indexes the scene's
 * objects by name once, then goes through the table, matching each row's object with a reference
 * from the current content pack and adding the hook component for the row's kind. A row whose
 * object, reference or required widget is missing is passed over, so the scene and the pack may
 * each lack some entries.
 */
#include "game/screens/tutorial/TutorialHooks.h"

#include <string>
#include <unordered_map>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/screens/tutorial/FunnelUIHooks.h"

namespace airport {
namespace {

// The scene's objects by name, the first of each name in scene order (as a search from the top
// finds it). One walk of the scene for the whole table: a walk per entry was a third of a new
// game's start. The hooks added below make no objects, so the names stay as walked.
std::unordered_map<std::string, engine::GameObject*> ObjectsByName() {
    std::unordered_map<std::string, engine::GameObject*> byName;
    // The argument true includes inactive objects; without it, windows that are closed at this
    // moment would not be found and would get no hook.
    for (engine::Transform* t : engine::Object::FindObjectsOfType<engine::Transform>(true))
        if (t) byName.try_emplace(t->gameObject()->Name(), t->gameObject());
    return byName;
}

// Gives null when there is no current pack and also when the asset found is of another type, so
// callers need a single test for all these cases.
template <class T>
T* Reference(const char* id) {
    const ContentPack* pack = ContentPack::Current();
    return pack ? dynamic_cast<T*>(pack->Find(id)) : nullptr;
}

}  // namespace

const std::vector<TutorialHooks::Entry>& TutorialHooks::Table() {
    // Built on the first call and shared afterwards. Object names must match the scene exactly,
    // including case and a leading underscore.
    static const std::vector<Entry> table = {
        {"SwitchViewButton", Kind::Toggle, kSwitchViewButton},
        {"HygieneModeButton", Kind::Button, kHygieneModeButton},
        {"OpenBuilderButton", Kind::Button, "reference_open_builder_button"},
        {"OpenContractShopButton", Kind::Button, "reference_open_contract_shop_button"},
        {"OpenPlanningButton", Kind::Button, "reference_open_planning_button"},
        {"OpenMaintenanceButton", Kind::Button, "reference_open_maintenance_button"},
        {"OpenAirlineUnlockButton", Kind::Button, "reference_open_airline_unlock_button"},
        {"OpenTimeSpreadButton", Kind::Button, "reference_open_time_spread_button"},
        {"OpenSettingsButton", Kind::Button, "reference_open_settings_button"},
        {"BuilderScreen", Kind::Screen, "screen_builder"},
        {"ContractShopWindow", Kind::Screen, "screen_contract_shop"},
        {"PlanningWindow", Kind::Screen, "screen_planning"},
        {"MissionWindow", Kind::Screen, "screen_missions"},
        {"DailyMissionWindow", Kind::Screen, "screen_daily_missions"},
        {"AirlineUnlockWindow", Kind::Screen, "screen_airline_unlock"},
        {"TimeSpreadWindow", Kind::Screen, "screen_time_spread"},
        {"SkipTimePanel", Kind::Screen, "screen_skip_time"},
        {"_openCloseSkipTimeButton", Kind::Button, "reference_skip_time_fold_button"},
        {"OfferList", Kind::Scroll, "reference_contract_shop_offer_list"},
        // The track record's window and its management-list button.
        {"TrackRecordWindow", Kind::Screen, "screen_track_record"},
        {"OpenTrackRecordButton", Kind::Button, "reference_open_track_record_button"},
    };
    return table;
}

// Keeps no record of earlier runs, so calling it twice on the same scene would add a second set of
// hooks. The result counts hooks, not rows: with 21 rows and two objects missing it is at most 19.
int TutorialHooks::InstallInScene() {
    int added = 0;
    const auto byName = ObjectsByName();
    for (const Entry& entry : Table()) {
        const auto found = byName.find(entry.objectName);
        engine::GameObject* object = found == byName.end() ? nullptr : found->second;
        if (!object) {
            engine::Debug::LogVerbose(std::string("[Funnel] No object named ") + entry.objectName + " to hook");
            continue;
        }
        switch (entry.kind) {
        case Kind::Button:
            // Both the reference and the Button on this very object are required. A failure here
            // is not logged, unlike a missing object; it shows only as a lower count.
            if (auto* reference = Reference<FunnelUISelectableReference>(entry.referenceId); reference && object->GetComponent<engine::ui::Button>()) {
                object->AddComponent<FunnelUIButton>(reference);
                ++added;
            }
            break;
        case Kind::Toggle:
            if (auto* reference = Reference<FunnelUISelectableReference>(entry.referenceId); reference && object->GetComponent<engine::ui::Toggle>()) {
                object->AddComponent<FunnelUIToggle>(reference);
                ++added;
            }
            break;
        case Kind::Screen:
            // Needs no widget: FunnelGameScreen looks for a UIScreen itself and otherwise follows
            // the object's enabling. The reference goes in through the constructor, so it is set
            // before Awake uses it.
            if (auto* reference = Reference<FunnelGameScreenReference>(entry.referenceId)) {
                object->AddComponent<FunnelGameScreen>(reference);
                ++added;
            }
            break;
        case Kind::Scroll:
            // The ScrollRect may sit on a child, even an inactive one, while the hook goes on the
            // named object itself. The false passed below selects vertical scrolling.
            if (auto* reference = Reference<FunnelUIListReference>(entry.referenceId);
                reference && object->GetComponentInChildren<engine::ui::ScrollRect>(true)) {
                object->AddComponent<FunnelUIScrollView>(reference, false);
                ++added;
            }
            break;
        case Kind::Rect:
            // Any object will do here, since only the reference is tested.
            if (auto* reference = Reference<FunnelUIComponentReference>(entry.referenceId)) {
                object->AddComponent<FunnelUIRectTransform>(reference);
                ++added;
            }
            break;
        }
    }
    return added;
}

}  // namespace airport
