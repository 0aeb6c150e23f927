/*
 * Turns money movements into notices and pushes them to whoever listens. The Notify overloads drop
 * zero amounts, build a notice where they are not given one and end in the same push to a single
 * shared stream. A notice carries its currency, amount and icon name; its text is composed on each
 * request, and its sprite is fetched on first use and then kept.
 */
#include "game/services/progression/MicroInfo.h"

#include <utility>

#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/services/progression/FinancialOperation.h"
#include "rx/Subject.h"

namespace airport {
namespace {

// Shared by the table's Undefined entry and the fallback for kinds that have no entry.
constexpr std::string_view kNoIcon = "SP_Icon_NoIcon";

// The function-local static is built on first use, so subscribers and notifiers may come in either
// order during start-up and still meet the same subject.
rx::Subject<CurrencyMicroInfo>& Stream() {
    // Lives for the whole run, as the panel that subscribes to it.
    static rx::Subject<CurrencyMicroInfo> subject;
    return subject;
}

}  // namespace

std::string_view CurrencyMicroInfo::OperationIconName(FinancialOperationId id) {
    using Id = FinancialOperationId;
    static constexpr std::pair<Id, std::string_view> kIcons[] = {
        {Id::Undefined, kNoIcon},
        {Id::FuelOrder, "SP_Icon_Fuel_Unit"},
        {Id::AirlineUnlock, "SP_Icon_AirlinesProfile"},
        {Id::Expansion, "SP_Taxiway_expansion"},
        {Id::Dismantling, "SP_Icon_Sell"},
        {Id::SpeedUp, "SP_Icon_SpeedUp"},
        {Id::AircraftCharges, "SP_AircraftCharges"},
        {Id::PaxCharges, "SP_PaxCharges"},
        {Id::GeneralAviation, "SP_AircraftCharges"},
        {Id::Upgrade, "SP_icon_Upgrade"},
        {Id::ContractSlotUnlock, "SP_Icon_SlotPlanning"},
        {Id::ContractShopRefresh, "SP_Icon_NewContractRefreshTime"},
        {Id::GeneralAviationParking, "SP_Icon_Parking"},
        {Id::VehiclePurchase, "SP_icon_AddFuelTruck"},
        {Id::VehicleSale, "SP_Icon_Sell"},
        {Id::VehicleDepotSlotPurchase, "SP_Icon_VehicleDepot_Service"},
        {Id::ShopSales, "SP_Icon_IncomePAX"},
    };
    // A linear scan is enough for so short a table. Entries need no order, but if a kind were
    // listed twice the first entry would win.
    for (const auto& [kind, name] : kIcons)
        if (kind == id) return name;
    return kNoIcon;
}

Sprite* CurrencyMicroInfo::GetIcon(std::string_view path) { return ResourcesFolderLoader::FetchSpriteById("Icons/" + std::string(path)); }

CurrencyMicroInfo::CurrencyMicroInfo(const FinancialOperation& operation)
    : CurrencyMicroInfo(operation.Currency(), operation.Value(), OperationIconName(operation.Id())) {}

// The icon name is copied into a string of its own, so the caller's text need not outlive the
// call.
CurrencyMicroInfo::CurrencyMicroInfo(CurrencyInfo* currency, int64_t amount, std::string_view iconPath)
    : _currency(currency), _amount(amount), _iconName(iconPath) {}

Sprite* CurrencyMicroInfo::Icon() const {
    // A null result is not remembered as an answer: the next call tries the load again. Copies
    // made before the first call each fetch the sprite for themselves.
    if (!_icon) _icon = GetIcon(_iconName);
    return _icon;
}

std::string CurrencyMicroInfo::GetText() const {
    std::string text = "<color=";
    // An amount of -1,500 in a currency with atlas index 3 gives red text followed by <sprite=3
    // tint=1>. Only the plus is added by hand; zero counts as positive and reads "+0" in white.
    text += _amount < 0 ? "#FF0C0C" : "#FFFFFF";
    text += ">";
    if (_amount >= 0) text += "+";
    text += Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(_amount);
    text += "</color><sprite=";
    // A notice without a currency falls back to atlas index 0, so the tag stays well formed.
    text += std::to_string(_currency ? _currency->SpriteAtlasIndex() : 0);
    text += " tint=1>";
    return text;
}

void MicroInfoManager::Notify(const CurrencyMicroInfo& info) {
    if (info.Amount() == 0) return;
    Stream().OnNext(info);
}

void MicroInfoManager::Notify(CurrencyInfo* currency, int64_t amount, std::string_view iconPath) {
    if (amount == 0) return;  // not even its icon is loaded
    Notify(CurrencyMicroInfo(currency, amount, iconPath));
}

void MicroInfoManager::Notify(const FinancialOperation& operation) {
    // Tested before the notice is built, which spares the icon name lookup for an operation that
    // would be dropped anyway.
    if (operation.Value() == 0) return;
    Notify(CurrencyMicroInfo(operation));
}

// Gives out the subject as an Observable, so pushing stays with Notify and its zero check.
rx::Observable<CurrencyMicroInfo> MicroInfoManager::OnFinancialOperation() { return Stream(); }

}  // namespace airport
