/*
 * Creates live event actions from their type names and carries them out on placed buildables and
 * on the Event currency. Both skin actions get their targets from GetBuildables, which asks a hook
 * for the placed buildables and narrows them by mode, and then change a skin through the
 * buildable's own callback. The token actions hand their work to a currency hook. All hooks sit in
 * one shared object that is consulted at each run, so they must be set before an event starts or
 * ends for its actions to have an effect.
 */
#include "game/data/config/LiveEventAction.h"

#include <algorithm>
#include <stdexcept>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/LiveEventData.h"

namespace airport {
namespace {

// A skin the event actions may put on or take off: the player's own bought or earned skins stay.
bool EventOwned(const BuildableSkin* skin) { return skin && !skin->IsPurchasable() && !skin->IsAirlinePassReward(); }

}  // namespace

// The object is created on the first call and every caller gets the same one. Its creation is
// thread-safe, but later assignments to its hooks are not synchronized.
LiveEventActionHooks& LiveEventActionHooks::Hooks() {
    static LiveEventActionHooks hooks;
    return hooks;
}

// Names match exactly, letter case included. A new action class needs a line here, or ReadActions
// reports its name as unknown.
std::unique_ptr<LiveEventAction> LiveEventAction::Create(const std::string& typeName) {
    if (typeName == "SetBuildableEventSkinAction") return std::make_unique<SetBuildableEventSkinAction>();
    if (typeName == "RemoveBuildableEventSkinAction") return std::make_unique<RemoveBuildableEventSkinAction>();
    if (typeName == "SetEventTokenAmountLiveEventAction") return std::make_unique<SetEventTokenAmountLiveEventAction>();
    if (typeName == "ConvertEventTokenLiveEventAction") return std::make_unique<ConvertEventTokenLiveEventAction>();
    return nullptr;
}

// A missing key keeps the present value. SelectedBuildables with an empty list is accepted and
// selects nothing.
void BuildableEventSkinAction::Read(ConfigReader& reader) {
    if (reader.Has("mode")) _mode = reader.Enum<Mode>("mode");
    if (reader.Has("buildables")) reader.ReferenceList("buildables", _buildables);
}

std::vector<LiveEventPlacedBuildable> BuildableEventSkinAction::GetBuildables() const {
    const auto& source = LiveEventActionHooks::Hooks().placedBuildables;
    std::vector<LiveEventPlacedBuildable> placed = source ? source() : std::vector<LiveEventPlacedBuildable>();
    switch (_mode) {
        case Mode::AllBuildables: return placed;
        case Mode::SelectedBuildables: {
            std::vector<LiveEventPlacedBuildable> selected;
            for (LiveEventPlacedBuildable& buildable : placed) {
                // The match is by id, since a placed buildable carries no pointer to its
                // configuration. Order and repeats follow the placed list: A, B, A placed with B
                // and A listed gives A, B, A.
                const bool listed = std::any_of(_buildables.begin(), _buildables.end(), [&buildable](const BuildableConfiguration* configuration) {
                    return configuration && configuration->Id() == buildable.buildableId;
                });
                // Moving is fine here: placed is a local copy and this element is not read again.
                if (listed) selected.push_back(std::move(buildable));
            }
            return selected;
        }
    }
    // Reached when _mode holds a number that is no enumerator. Without a default case, compilers
    // can warn about a new mode left unhandled.
    throw std::out_of_range("skin action mode " + std::to_string(static_cast<int32_t>(_mode)));
}

void SetBuildableEventSkinAction::Execute(const LiveEventActionContext& event) {
    if (!event.data) return;
    for (LiveEventPlacedBuildable& buildable : GetBuildables()) {
        if (!buildable.view || !buildable.setSkinAndApply) continue;
        BuildableSkin* skin = buildable.view->GetSkinByEventId(event.data->Id());
        // EventOwned also covers a view with no skin for this event: a null skin is refused and
        // the buildable keeps what it wears.
        if (EventOwned(skin)) buildable.setSkinAndApply(skin);
    }
}

void RemoveBuildableEventSkinAction::Execute(const LiveEventActionContext& event) {
    if (!event.data) return;
    for (LiveEventPlacedBuildable& buildable : GetBuildables()) {
        const BuildableSkin* skin = buildable.skin;
        // These tests must come before the comparison below, which dereferences the view, the skin
        // and the skin's event.
        if (!buildable.view || !buildable.setSkinAndApply || !skin || !skin->IsEventContent() || !skin->Event()) continue;
        // Events are compared by id, so a skin of another running event stays on.
        if (skin->Event()->Id() == event.data->Id() && EventOwned(skin)) buildable.setSkinAndApply(buildable.view->DefaultSkin());
    }
}

void SetEventTokenAmountLiveEventAction::Read(ConfigReader& reader) {
    if (reader.Has("mode")) _mode = reader.Enum<Mode>("mode");
    _amount = reader.Long("amount", 0);
}

int64_t SetEventTokenAmountLiveEventAction::GetAmount(const LiveEventActionContext& event) const {
    switch (_mode) {
        case Mode::FromJson: return event.initialTokenAmount;
        case Mode::CustomAmount: return _amount;
    }
    throw std::out_of_range("token action mode " + std::to_string(static_cast<int32_t>(_mode)));
}

void SetEventTokenAmountLiveEventAction::Execute(const LiveEventActionContext& event) {
    // The amount is worked out before the hook is tested, so an invalid mode throws even when no
    // hook is set.
    const int64_t amount = GetAmount(event);
    if (const auto& set = LiveEventActionHooks::Hooks().setCurrencyAmount) set(CurrencyType::Event, amount);
}

// The context is ignored, so the conversion also runs for an event without a definition.
void ConvertEventTokenLiveEventAction::Execute(const LiveEventActionContext&) {
    if (const auto& convert = LiveEventActionHooks::Hooks().convertCurrency) convert(CurrencyType::Event);
}

}  // namespace airport
