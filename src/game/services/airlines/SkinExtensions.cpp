/*
 * Answers whether skins and liveries may be shown and used by combining event state, airline
 * unlocks, the inventory and the content pack. Both IsAvailable methods go through
 * PassesEventGate, while the IsUnlocked methods look at defaults and ownership. No answer is
 * stored here, so each one follows the player's state at the time of the call.
 */
#include "game/services/airlines/SkinExtensions.h"

#include "game/data/config/Airline.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/core/GameData.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Livery.h"
#include "game/services/airlines/AircraftModelExtensions.h"
#include "game/services/liveops/LiveOpsUtils.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "platform/localization/Localization.h"

namespace airport {
bool SkinExtensions::PassesEventGate(const Skin& skin) {
    if (!skin.IsEventContent()) return true;
    if (LiveEventDataExtensions::IsActive(skin.Event())) return true;
    // With the event not running, the airline decides: both tests must hold, so an event skin
    // stays reachable for a player who unlocked its playable airline.
    return LiveOpsUtils::IsPlayable(skin.Airline()) && AirlineExtensions::IsUnlocked(skin.Airline());
}

bool SkinExtensions::IsFree(const Skin& skin) { return !skin.IsPurchasable() && !skin.IsAirlinePassReward(); }

std::string SkinExtensions::GetDisplayName(const Skin& skin) {
    return skin.DisplayNameKey().empty() ? std::string() : platform::Localization::Translate(skin.DisplayNameKey());
}

const BuildableViewInfo* BuildableSkinExtensions::ViewOf(const BuildableSkin& skin) {
    const ContentPack* pack = ContentPack::Current();
    // Without a pack no skin counts as a default one, so IsUnlocked then depends on the inventory
    // alone.
    if (!pack) return nullptr;
    for (const BuildableViewInfo* view : pack->All<BuildableViewInfo>()) {
        if (!view) continue;
        for (const BuildableSkin* listed : view->Skins())
            if (listed && listed->Id() == skin.Id()) return view;
    }
    return nullptr;
}

bool BuildableSkinExtensions::IsDefaultSkin(const BuildableSkin& skin) {
    const BuildableViewInfo* view = ViewOf(skin);
    return view && view->DefaultSkin() && view->DefaultSkin()->Id() == skin.Id();
}

bool BuildableSkinExtensions::IsUnlocked(const BuildableSkin& skin) {
    return Player::Inventory().BuildableSkins().Contains(skin) || IsDefaultSkin(skin);
}

bool BuildableSkinExtensions::IsAvailable(const BuildableSkin& skin) {
    // Asked before the event gate, so that an owned skin or a default one stays available after
    // its event ends.
    if (IsUnlocked(skin)) return true;
    if (!SkinExtensions::PassesEventGate(skin)) return false;
    if (!skin.IsAirlinePassReward()) return true;
    return AirlineExtensions::IsUnlocked(skin.Airline());
}

void BuildableSkinExtensions::Unlock(const BuildableSkin& skin) {
    // The inventory is asked directly rather than through IsUnlocked, so a default skin can still
    // be added.
    if (!Player::Inventory().BuildableSkins().Contains(skin)) Player::Inventory().BuildableSkins().Add(skin);
}

bool LiveryExtensions::IsAvailable(const Livery& livery) {
    if (!SkinExtensions::PassesEventGate(livery)) return false;
    if (!livery.IsAirlinePassReward()) return true;
    return AirlineExtensions::IsUnlocked(livery.Airline());
}

bool LiveryExtensions::IsUnlocked(const Livery& livery) {
    const AircraftModel* model = livery.GetAircraftModel();
    // The default livery is settled before the airline is looked at, so it is usable even when it
    // names no airline.
    if (model && model->DefaultLivery() && model->DefaultLivery()->Id() == livery.Id()) return true;
    const Airline* airline = livery.Airline();
    if (!model || !airline) return false;
    if (AircraftModelExtensions::IsUnlocked(*model, *airline)) return AirlineExtensions::IsUnlocked(airline);
    return false;
}

}  // namespace airport
