#include "game/screens/shop/PackDetailsRows.h"

#include "engine/Debug.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/core/GameData.h"

namespace airport {
namespace {

std::optional<CurrencyType> CurrencyOfId(const std::string& id) {
    if (id == "hard_currency") return CurrencyType::HardCurrency;
    if (id == "soft_currency") return CurrencyType::Dollar;
    if (id == "airline_token") return CurrencyType::AirlineToken;
    if (id == "construct_token" || id == "construction_token") return CurrencyType::ConstructToken;
    if (id == "event_token") return CurrencyType::Event;
    return std::nullopt;
}

const char* TypeName(PurchasableItemType type) {
    switch (type) {
        case PurchasableItemType::Dollar: return "Dollar";
        case PurchasableItemType::HardCurrency: return "HardCurrency";
        case PurchasableItemType::Buildable: return "Buildable";
        case PurchasableItemType::Workers: return "Workers";
        case PurchasableItemType::Tokens: return "Tokens";
        case PurchasableItemType::Blueprint: return "Blueprint";
        case PurchasableItemType::Skin: return "Skin";
    }
    return "Unknown";
}

}  // namespace

std::string PackDetailsRows::WithoutPrefix(const std::string& id, const std::string& prefix) {
    std::string text = id;
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) text.erase(at, prefix.size());
    return text;
}

std::vector<PackDetailsRow> PackDetailsRows::Of(const PurchasableBundle& bundle) {
    std::vector<PackDetailsRow> rows;
    for (const BundleItem& item : bundle.Items) {
        PackDetailsRow row;
        row.count = item.Quantity;
        if (const auto currency = CurrencyOfId(item.Id)) {
            row.currency = *currency;
        } else if (item.ItemType == PurchasableItemType::Dollar) {
            row.currency = CurrencyType::Dollar;
        } else if (item.ItemType == PurchasableItemType::HardCurrency) {
            row.currency = CurrencyType::HardCurrency;
        } else if (item.ItemType == PurchasableItemType::Buildable || item.ItemType == PurchasableItemType::Blueprint) {
            const bool blueprint = item.ItemType == PurchasableItemType::Blueprint;
            const std::string id = WithoutPrefix(item.Id, blueprint ? "Blueprint:" : "Buildable:");
            // A blueprint shows the buildable it unlocks, of the same id.
            if (blueprint && !GameData::GetBlueprint(id)) {
                engine::Debug::LogError("Blueprint ID not found: " + id);
                continue;
            }
            if (!GameData::GetBuildableTemplate(id)) {
                engine::Debug::LogError("Coupon buildable ID not found: " + id);
                continue;
            }
            row.kind = PackDetailsRow::Kind::Buildable;
            row.id = id;
        } else if (item.ItemType == PurchasableItemType::Workers) {
            row.kind = PackDetailsRow::Kind::Worker;
            row.isDeliverer = item.Id == "DE";
            row.smallIcon = row.isDeliverer ? "Icons/SP_Icon_Delivery" : "Icons/SP_Icon_Worker1";
            row.bigIcon = row.isDeliverer ? "BigIcons/SP_BigIcons_Delivery" : "BigIcons/SP_BigIcons_Worker";
        } else if (item.ItemType == PurchasableItemType::Skin) {
            const std::string id = WithoutPrefix(item.Id, "Skin:");
            if (!GameData::GetBuildableSkin(id)) {
                engine::Debug::LogError("Skin ID not found: " + id);
                continue;
            }
            row.kind = PackDetailsRow::Kind::Skin;
            row.id = id;
            row.smallIcon = "Icons/SP_Icon_Skin";
        } else {
            engine::Debug::LogError(std::string("Item type not supported! Type is ") + TypeName(item.ItemType));
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace airport
