#pragma once
// The UI trees of the service buildings' contents (catering building, fuel station, inspection
// building) in the information popup, built in code: their pages, lines, counters and toggles.
// An element a field holds bears that field's name. Stand-in shapes until the designers' exist.
#include <functional>

#include "game/screens/buildables/EquipmentPopupInfoContainer.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AssignCounter;
class PopupInfoDismantle;
class PopupInfoUpgrade;

class ServicePopupsUi {
public:
    using UpgradeRowMaker = std::function<PopupInfoUpgrade*(engine::Transform* layout)>;
    // Makes the three contents under the popup's page area and enters them in `contents`.
    static void AddContents(engine::Transform* area, PopupInfoDismantle* sell, EquipmentPopupInfoContainer::Contents& contents,
                            const UpgradeRowMaker& upgradeRow);
    // A counter (minus, value, plus; the value a text field when editable) at (x, y) from the
    // parent's top left. Any popup's page can hold one.
    // A content's holder under the popup's page area (filling it, with its own canvas), and the
    // pages every content has (general, upgrades with their layout, details) laid out on it. The
    // caller adds its own pages, then disables the content's canvas.
    static engine::GameObject* ContentHolder(const std::string& name, engine::Transform* area);
    static void LayOutCommonPages(DetailPopupInfoBase& content, PopupInfoDismantle* sell, const UpgradeRowMaker& upgradeRow);
    static AssignCounter* MakeCounter(const std::string& name, engine::Transform* parent, float x, float y, bool editable,
                                      bool holdButtons = false);
};

}  // namespace airport
