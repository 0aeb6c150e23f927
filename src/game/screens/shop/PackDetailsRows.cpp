/*
 * Turns a bundle's items into display rows, choosing each row's kind, id and icon paths. Every
 * item passes through one chain of tests in which the first match decides, and ids with a type
 * prefix are stripped before they are looked up in the game data. Items that fail a lookup or
 * match no test are logged and skipped, so a row's index need not equal its item's index.
 */
#include "game/screens/shop/PackDetailsRows.h"

#include "engine/Debug.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/core/GameData.h"
#include "game/services/shop/BundlesList.h"

namespace airport {

// Removes each occurrence found, not just a leading one, resuming the search where the last was
// erased: "Skin:a" without "Skin:" gives "a". The prefix must not be empty, since an empty one is
// found everywhere and erases nothing, so the loop would not end.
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
        // Tested before the item type, so an id that names a currency gives a currency row
        // whatever its type says. The currency branches leave row.kind at its default, Currency.
        if (const auto currency = CurrencyTypeOfItemId(item.Id)) {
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
            // Buildable rows carry just the id and leave both icon paths empty.
            row.kind = PackDetailsRow::Kind::Buildable;
            row.id = id;
        } else if (item.ItemType == PurchasableItemType::Workers) {
            row.kind = PackDetailsRow::Kind::Worker;
            // Any id other than "DE" of this type is shown as a permanent worker.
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
            engine::Debug::LogError(std::string("Item type not supported! Type is ") + PurchasableItemTypeName(item.ItemType));
            continue;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace airport
