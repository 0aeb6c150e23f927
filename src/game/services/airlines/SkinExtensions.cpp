#include "game/services/airlines/SkinExtensions.h"

#include <algorithm>

#include "game/data/config/Airline.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/core/GameData.h"
#include "game/services/airlines/AirlineExtensions.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// An airline is playable when the farmable list names it; without a list every airline is.
bool IsPlayable(const Airline& airline) {
    const std::vector<Airline*> farmable = GameData::FarmableAirlines();
    return farmable.empty() || std::find(farmable.begin(), farmable.end(), &airline) != farmable.end();
}

bool PassesEventGate(const BuildableSkin& skin) {
    if (!skin.IsEventContent()) return true;
    if (LiveEventManager::MainEventInProgress()) {
        const LiveEventData* running = LiveEventManager::MainEventData();
        if (running && skin.Event() && running->Id() == skin.Event()->Id()) return true;
    }
    return skin.Airline() && IsPlayable(*skin.Airline()) && AirlineExtensions::IsUnlocked(skin.Airline());
}

}  // namespace

bool SkinExtensions::IsFree(const BuildableSkin& skin) { return !skin.IsPurchasable() && !skin.IsAirlinePassReward(); }

std::string SkinExtensions::GetDisplayName(const BuildableSkin& skin) {
    return skin.DisplayNameKey().empty() ? std::string() : platform::Localization::Translate(skin.DisplayNameKey());
}

const BuildableViewInfo* BuildableSkinExtensions::ViewOf(const BuildableSkin& skin) {
    const ContentPack* pack = ContentPack::Current();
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
    if (IsUnlocked(skin)) return true;
    if (!PassesEventGate(skin)) return false;
    if (!skin.IsAirlinePassReward()) return true;
    return AirlineExtensions::IsUnlocked(skin.Airline());
}

void BuildableSkinExtensions::Unlock(const BuildableSkin& skin) {
    if (!Player::Inventory().BuildableSkins().Contains(skin)) Player::Inventory().BuildableSkins().Add(skin);
}

}  // namespace airport
