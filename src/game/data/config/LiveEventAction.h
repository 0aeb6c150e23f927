#pragma once
// What a live event does when it starts and when it ends: designer-chosen actions kept in the
// event's definition (LiveEventData), run in list order with the running event. The event is seen
// here through LiveEventActionContext (its definition and the remote record's token amount): the
// run-time event belongs to the live-operations service above this tier.
//
// The actions change the currencies and the placed buildables' skins, which live in higher tiers;
// they reach them through LiveEventActionHooks, filled in by the scene's live-operations
// connection. Unset, a token action changes nothing and a skin action finds no buildable.
//
// Content-pack form (inside a LiveEventData's "startActions" / "endActions"), by "$type":
// - "SetBuildableEventSkinAction", "RemoveBuildableEventSkinAction": "mode" ("AllBuildables" |
//   "SelectedBuildables", default AllBuildables), "buildables" (BuildableConfiguration ids, optional).
// - "SetEventTokenAmountLiveEventAction": "mode" ("FromJson" | "CustomAmount", default FromJson),
//   "amount" (64-bit, default 0; read in CustomAmount mode).
// - "ConvertEventTokenLiveEventAction": no field.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/core/CurrencyType.h"
#include "game/data/core/ScriptableAction.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

class BuildableConfiguration;
class BuildableSkin;
class BuildableViewInfo;
class ConfigReader;
class LiveEventData;

struct LiveEventActionContext {
    const LiveEventData* data = nullptr;  // the event's definition; may be none
    int64_t initialTokenAmount = 0;       // the record's "initialTokenAmount"
};

// One placed buildable as the skin actions see it.
struct LiveEventPlacedBuildable {
    std::string buildableId;  // its configuration id
    const BuildableViewInfo* view = nullptr;
    const BuildableSkin* skin = nullptr;  // the skin it wears now
    std::function<void(BuildableSkin*)> setSkinAndApply;
};

struct LiveEventActionHooks {
    // CurrencyManager.SetAmount (type, amount).
    std::function<void(CurrencyType, int64_t)> setCurrencyAmount;
    // CurrencyManager.Convert (type): the balance becomes dollars, the balance 0.
    std::function<void(CurrencyType)> convertCurrency;
    // Every placed buildable, in the engine's collection order.
    std::function<std::vector<LiveEventPlacedBuildable>()> placedBuildables;

    static LiveEventActionHooks& Hooks();
};

class LiveEventAction : public ScriptableActionT<const LiveEventActionContext&> {
public:
    using ScriptableActionT<const LiveEventActionContext&>::Execute;
    // Reads the action's own fields (the "$type" is read by the definition).
    virtual void Read(ConfigReader& reader) { (void)reader; }
    // The action named by "$type", or none for a name that is no action.
    static std::unique_ptr<LiveEventAction> Create(const std::string& typeName);
};

class BuildableEventSkinAction : public LiveEventAction {
public:
    enum class Mode : int32_t { AllBuildables = 0, SelectedBuildables = 1 };
    void Read(ConfigReader& reader) override;
    bool IsModeSelectedBuildables() const { return _mode == Mode::SelectedBuildables; }
    // AllBuildables: every placed buildable; SelectedBuildables: those whose configuration id is
    // one of _buildables. Another mode value: std::out_of_range.
    std::vector<LiveEventPlacedBuildable> GetBuildables() const;
    // For actions built in code (tests).
    void Set(Mode mode, std::vector<BuildableConfiguration*> buildables) {
        _mode = mode;
        _buildables = std::move(buildables);
    }

protected:
    Mode _mode = Mode::AllBuildables;
    std::vector<BuildableConfiguration*> _buildables;
};

// Puts the event's skin (the view's first skin that is content of the event) on each target;
// a purchasable or airline-pass skin is never put on.
class SetBuildableEventSkinAction : public BuildableEventSkinAction {
public:
    void Execute(const LiveEventActionContext& event) override;
};

// Takes the event's skin off each target that wears it (the view's default skin goes back on); a
// purchasable or airline-pass skin stays.
class RemoveBuildableEventSkinAction : public BuildableEventSkinAction {
public:
    void Execute(const LiveEventActionContext& event) override;
};

// Sets the Event currency's balance: the record's initial amount (FromJson) or _amount.
class SetEventTokenAmountLiveEventAction : public LiveEventAction {
public:
    enum class Mode : int32_t { FromJson = 0, CustomAmount = 1 };
    void Read(ConfigReader& reader) override;
    void Execute(const LiveEventActionContext& event) override;
    bool IsModeCustom() const { return _mode == Mode::CustomAmount; }
    // Another mode value: std::out_of_range.
    int64_t GetAmount(const LiveEventActionContext& event) const;
    void Set(Mode mode, int64_t amount) {
        _mode = mode;
        _amount = amount;
    }

private:
    Mode _mode = Mode::FromJson;
    int64_t _amount = 0;
};

// The whole Event balance converted into dollars.
class ConvertEventTokenLiveEventAction : public LiveEventAction {
public:
    void Execute(const LiveEventActionContext& event) override;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BuildableEventSkinAction::Mode> {
    using E = airport::BuildableEventSkinAction::Mode;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"AllBuildables", E::AllBuildables}, {"SelectedBuildables", E::SelectedBuildables}};
};
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::SetEventTokenAmountLiveEventAction::Mode> {
    using E = airport::SetEventTokenAmountLiveEventAction::Mode;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"FromJson", E::FromJson}, {"CustomAmount", E::CustomAmount}};
};
