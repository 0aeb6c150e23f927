#pragma once
// The shop entry's icon under test: the experiment variable's value, a decimal index, picks the
// icon from the pack's A/B icon table (ShopIconABTestingInfo). A value that is not a whole number,
// or an index outside the list, leaves the icon as it is.
#include <string>
#include <vector>

#include "game/scene/ui/ABTestingComponent.h"

namespace airport {
namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

class ShopIconABTestingInfo;

class ShopIconABTesting : public ABTestingComponent {
public:
    ShopIconABTesting(std::string abTestingId, std::vector<std::string> shopIcons)
        : ABTestingComponent(std::move(abTestingId)), _shopIcons(std::move(shopIcons)) {}
    const std::vector<std::string>& ShopIcons() const { return _shopIcons; }
    engine::ui::Image* ShopImage() const { return _shopImage; }
    std::string TypeName() const override { return "ShopIconABTesting"; }

    // The index a value names, or -1 (not a whole decimal number, or outside 0..count-1).
    static int IconIndex(const std::string& value, size_t count);

    // An icon under `button` (its first icon of the table shown) with the test on it; none
    // without a table in the pack.
    static ShopIconABTesting* AddTo(engine::GameObject* button, const ShopIconABTestingInfo* info);

protected:
    void Awake() override;
    void OnABTestingInitialized(const ABTestingVariable& variable) override;

private:
    std::vector<std::string> _shopIcons;
    engine::ui::Image* _shopImage = nullptr;
};

}  // namespace airport
