/*
 * Turns the debug screen's typed or picked texts into changes of the player's inventory,
 * currencies, experience, workers and daily rewards' clock. The selector holds one item type, and
 * each row compares its own type with it to decide whether it shows. Rows build their options from
 * the game data on each call, so an id is checked against the current options before it is kept,
 * then resolved again to an object when it is added or removed. Add and remove share one path in
 * the row base class, and the subclasses supply only the option list, the lookup and the inventory
 * list.
 */
#include "game/screens/debug/UIInventoryDebug.h"

#include <algorithm>

#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/core/GameData.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"

namespace airport {

// The position of a name is cast to and from InventoryItemType, so this order has to follow the
// enum's values. The function-local static is built once, which keeps the returned reference
// valid.
const std::vector<std::string>& UIInventoryDebug::ItemTypeNames() {
    static const std::vector<std::string> names{"Buildable", "BuildableSkin", "Blueprint", "AircraftSkin"};
    return names;
}

std::string UIInventoryDebug::Text() const { return ItemTypeNames()[static_cast<size_t>(selected_)]; }

// Takes an exact, case-sensitive name first and an index only when no name matches: "Blueprint"
// and "2" both select position 2. A refusal leaves the selection as it was.
DebugOutcome UIInventoryDebug::Run(const std::string& text) {
    const std::string wanted = debug_parse::Trim(text);
    const auto& names = ItemTypeNames();
    auto found = std::find(names.begin(), names.end(), wanted);
    size_t index = static_cast<size_t>(found - names.begin());
    if (found == names.end()) {
        // The sign is tested before the cast to size_t, where -1 would become a huge value. With
        // four names, 0 to 3 pass.
        const auto number = debug_parse::Int32(wanted);
        if (!number || *number < 0 || static_cast<size_t>(*number) >= names.size())
            return DebugOutcome::Refused("\"" + wanted + "\" is not an item type: nothing changed");
        index = static_cast<size_t>(*number);
    }
    selected_ = static_cast<InventoryItemType>(index);
    return DebugOutcome::Done("Item type " + names[index]);
}

// ---- Rows ----

bool UIInventoryDebugRow::Shown() const { return screen_.SelectedItemType() == itemType_ && !GetDropdownOptions().empty(); }

// A chosen id that has left the options is passed over but not cleared, so it counts again if it
// comes back. Empty means that there are no options at all.
std::string UIInventoryDebugRow::DropdownValue() const {
    const std::vector<std::string> options = GetDropdownOptions();
    if (std::find(options.begin(), options.end(), chosen_) != options.end()) return chosen_;
    return options.empty() ? std::string() : options.front();
}

// Stores the id only after finding it in a fresh option list; a refusal keeps the earlier choice.
DebugOutcome UIInventoryDebugRow::Choose(const std::string& id) {
    const std::vector<std::string> options = GetDropdownOptions();
    if (std::find(options.begin(), options.end(), id) == options.end())
        return DebugOutcome::Refused("\"" + id + "\" is not among the options of " + Name() + ": nothing changed");
    chosen_ = id;
    return DebugOutcome::Done(Name() + ": " + id);
}

DebugOutcome UIInventoryDebugRow::Run(const std::string& text) { return Choose(debug_parse::Trim(text)); }

// A given id goes through Choose first and stays the dropdown's value afterwards, so a later blank
// Add or Remove acts on it too. A blank text uses the current value. Shown() is not consulted
// here.
DebugOutcome UIInventoryDebugRow::AddSelected(const std::string& id) {
    if (!debug_parse::Trim(id).empty())
        if (DebugOutcome chosen = Choose(debug_parse::Trim(id)); !chosen.ok) return chosen;
    const std::string value = DropdownValue();
    if (value.empty() || !AddId(value)) return DebugOutcome::Refused(Name() + ": nothing to add");
    return DebugOutcome::Done("Added " + value);
}

DebugOutcome UIInventoryDebugRow::RemoveSelected(const std::string& id) {
    if (!debug_parse::Trim(id).empty())
        if (DebugOutcome chosen = Choose(debug_parse::Trim(id)); !chosen.ok) return chosen;
    const std::string value = DropdownValue();
    if (value.empty() || !RemoveId(value)) return DebugOutcome::Refused(Name() + ": nothing to remove");
    return DebugOutcome::Done("Removed " + value);
}

std::vector<std::string> UIInventoryDebugAddRemoveBuildable::GetDropdownOptions() const {
    std::vector<std::string> options;
    for (const BuildableConfiguration* config : GameData::AllBuildables())
        if (config) options.push_back(config->Id());
    return options;
}

// Returns the first configuration with the id, or null; AddId and RemoveId turn that null into
// false.
BuildableConfiguration* UIInventoryDebugAddRemoveBuildable::Fetch(const std::string& id) {
    for (BuildableConfiguration* config : GameData::AllBuildables())
        if (config && config->Id() == id) return config;
    return nullptr;
}

bool UIInventoryDebugAddRemoveBuildable::AddId(const std::string& id) {
    BuildableConfiguration* config = Fetch(id);
    if (!config) return false;
    PlayerInventory::Current().Buildables().Add(*config);
    return true;
}

bool UIInventoryDebugAddRemoveBuildable::RemoveId(const std::string& id) {
    BuildableConfiguration* config = Fetch(id);
    if (!config) return false;
    PlayerInventory::Current().Buildables().Remove(*config);
    return true;
}

namespace {
// Visits skins template by template until the visitor returns true, which ends both loops. Null
// configurations, templates without view info and null skins are skipped. A skin listed by two
// templates is visited twice.
template <class F>
void ForEachTemplateSkin(F&& visit) {
    for (const BuildableConfiguration* config : GameData::AllBuildables()) {
        const BuildableViewInfo* view = config ? config->Template().ViewInfo() : nullptr;
        if (!view) continue;
        for (BuildableSkin* skin : view->Skins())
            if (skin && visit(skin)) return;
    }
}
}  // namespace

std::vector<std::string> UIInventoryDebugAddRemoveBuildableSkin::GetDropdownOptions() const {
    std::vector<std::string> options;
    ForEachTemplateSkin([&](BuildableSkin* skin) {
        options.push_back(skin->Id());
        // False keeps the walk going, so every skin's id is collected.
        return false;
    });
    return options;
}

// Stops at the first match, so with a repeated id the earliest template's skin is the one used.
BuildableSkin* UIInventoryDebugAddRemoveBuildableSkin::Fetch(const std::string& id) {
    BuildableSkin* found = nullptr;
    ForEachTemplateSkin([&](BuildableSkin* skin) {
        if (skin->Id() != id) return false;
        found = skin;
        return true;
    });
    return found;
}

bool UIInventoryDebugAddRemoveBuildableSkin::AddId(const std::string& id) {
    BuildableSkin* skin = Fetch(id);
    if (!skin) return false;
    PlayerInventory::Current().BuildableSkins().Add(*skin);
    return true;
}

bool UIInventoryDebugAddRemoveBuildableSkin::RemoveId(const std::string& id) {
    BuildableSkin* skin = Fetch(id);
    if (!skin) return false;
    PlayerInventory::Current().BuildableSkins().Remove(*skin);
    return true;
}

std::vector<std::string> UIInventoryDebugAddRemoveBlueprint::GetDropdownOptions() const {
    std::vector<std::string> options;
    for (const Blueprint* blueprint : GameData::AllBlueprints())
        if (blueprint) options.push_back(blueprint->Id());
    return options;
}

Blueprint* UIInventoryDebugAddRemoveBlueprint::Fetch(const std::string& id) {
    for (Blueprint* blueprint : GameData::AllBlueprints())
        if (blueprint && blueprint->Id() == id) return blueprint;
    return nullptr;
}

bool UIInventoryDebugAddRemoveBlueprint::AddId(const std::string& id) {
    Blueprint* blueprint = Fetch(id);
    if (!blueprint) return false;
    PlayerInventory::Current().Blueprints().Add(*blueprint);
    return true;
}

// True tells that the id named a blueprint; the row reports "Removed" on that alone.
bool UIInventoryDebugAddRemoveBlueprint::RemoveId(const std::string& id) {
    Blueprint* blueprint = Fetch(id);
    if (!blueprint) return false;
    PlayerInventory::Current().Blueprints().Remove(*blueprint);
    return true;
}

// ---- Small cheats ----

void MakeItRain::O_o() {
    // Balances are set, not added to, so a second run gives the same target, while the workers
    // below grow by 100 of each kind per run.
    for (Currency* currency : CurrencyManager::Currencies()) CurrencyManager::SetAmount(currency, kBalance);
    // Without level settings there is no maximum to read, so the experience is left alone and the
    // workers are still added.
    if (const PlayerLevelSettings* settings = PlayerLevelManager::Settings()) PlayerLevelManager::SetExperience(settings->MaxExperience(), true);
    BuilderEngine::AddInsideWorkers(kWorkers);
    BuilderEngine::AddOutsideWorkers(kWorkers);
}

DebugOutcome MakeItRain::Run(const std::string&) {
    O_o();
    return DebugOutcome::Done("Made it rain");
}

DebugOutcome IncrementCalendarTimeStampDebugButton::Run(const std::string& text) {
    const auto days = debug_parse::Int32(text);
    // Text that gives no number ends as Done with no message instead of a refusal, and the clock
    // is not touched.
    if (!days) return DebugOutcome::Done();
    DailyRewardsManager::IncrementIrlTimestamp(*days);
    return DebugOutcome::Done("Daily rewards' clock " + std::to_string(*days) + " days on");
}

}  // namespace airport
