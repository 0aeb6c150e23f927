/*
 * Puts an icon on the shop button and lets an experiment variable swap its sprite: AddTo() shows
 * the table's first icon, and OnABTestingInitialized() replaces it when the value names a valid
 * index.
 */
#include "game/screens/shop/ShopIconABTesting.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/ShopIconABTestingInfo.h"
#include "game/screens/kit/DrawingKit.h"

namespace airport {

int ShopIconABTesting::IconIndex(const std::string& value, size_t count) {
    int index = -1;
    const char* begin = value.data();
    const char* end = value.data() + value.size();
    const auto [ptr, error] = std::from_chars(begin, end, index);
    // The whole text must be consumed: with three icons "2" gives 2, while "2x", " 2" and an empty
    // value give -1. A minus sign parses, so the range check below rejects negatives.
    if (error != std::errc() || ptr != end || begin == end) return -1;
    return index >= 0 && static_cast<size_t>(index) < count ? index : -1;
}

void ShopIconABTesting::Awake() { _shopImage = gameObject()->GetComponent<engine::ui::Image>(); }

void ShopIconABTesting::OnABTestingInitialized(const ABTestingVariable& variable) {
    const int index = IconIndex(variable.Value, _shopIcons.size());
    // The image is looked up in Awake() and stays null if the object has none.
    if (index < 0 || !_shopImage) return;
    _shopImage->sprite = _shopIcons[static_cast<size_t>(index)];
}

ShopIconABTesting* ShopIconABTesting::AddTo(engine::GameObject* button, const ShopIconABTestingInfo* info) {
    if (!button || !info || info->ShopIcons().empty()) return nullptr;
    engine::ui::Image* icon = stand_in::Fill("ShopIcon", button->transform(), 112, 12, 32, 32, {1, 1, 1, 1});
    // Shown until a usable value arrives; the check above guarantees that the list has a first
    // entry.
    icon->sprite = info->ShopIcons().front();
    return icon->gameObject()->AddComponent<ShopIconABTesting>(info->ABTestingId(), info->ShopIcons());
}

}  // namespace airport
