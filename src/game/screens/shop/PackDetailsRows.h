#pragma once
// The rows of the pack-details popup, one per item of the bundle in its order, decided first by
// the item's id and then by its type: currencies (gems, dollars and the three tokens), buildables,
// permanent workers and deliverers ("BigIcons/SP_BigIcons_Worker" or "..._Delivery"), blueprints
// (through the buildable of the blueprint's name) and skins. An item of no rule gets no row and
// is logged; a buildable, blueprint or skin the game data does not know gets none either.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/core/CurrencyType.h"
#include "game/services/shop/BundlesList.h"

namespace airport {

struct PackDetailsRow {
    enum class Kind { Currency, Buildable, Worker, Skin };
    Kind kind = Kind::Currency;
    CurrencyType currency = CurrencyType::None;
    std::string id;  // the buildable's or skin's configuration id (the blueprint's buildable)
    bool isDeliverer = false;
    int32_t count = 0;
    std::string smallIcon;
    std::string bigIcon;
};

struct PackDetailsRows {
    static std::vector<PackDetailsRow> Of(const PurchasableBundle& bundle);
    // The id without a "Buildable:", "Blueprint:" or "Skin:" prefix.
    static std::string WithoutPrefix(const std::string& id, const std::string& prefix);
};

}  // namespace airport
