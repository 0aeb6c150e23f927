#pragma once
// The inventory debug screen: a type selector and one add-remove row a type (buildables, buildable
// skins, blueprints), each with its dropdown of ids and its Add and Remove buttons that go through
// the player's inventory's own add and remove (the save follows the inventory). Beside them the
// small cheats: MakeItRain and the daily rewards' clock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/debug/DebugCheats.h"
#include "game/services/progression/inventory/Inventory.h"

namespace airport {

class Blueprint;
class BuildableConfiguration;
class BuildableSkin;

// The selected item type (Buildable at first), as a dropdown of the type names in declaration order.
class UIInventoryDebug : public DebugItem {
public:
    UIInventoryDebug() : DebugItem("UIInventoryDebug") {}
    static const std::vector<std::string>& ItemTypeNames();
    DebugItemKind Kind() const override { return DebugItemKind::Choice; }
    std::string Label() const override { return "Item type"; }
    std::string Text() const override;
    std::vector<std::string> Options() const override { return ItemTypeNames(); }
    // The type's name (or its index).
    DebugOutcome Run(const std::string& text) override;
    InventoryItemType SelectedItemType() const { return selected_; }

private:
    InventoryItemType selected_ = InventoryItemType::Buildable;
};

// One row: shown while its type is selected and it has options; its dropdown's value is the id
// its buttons act on.
class UIInventoryDebugRow : public DebugItem {
public:
    UIInventoryDebugRow(std::string name, InventoryItemType itemType, const UIInventoryDebug& screen)
        : DebugItem(std::move(name)), itemType_(itemType), screen_(screen) {}
    DebugItemKind Kind() const override { return DebugItemKind::Choice; }
    std::string Text() const override { return DropdownValue(); }
    std::vector<std::string> Options() const override { return GetDropdownOptions(); }
    bool Shown() const override;
    DebugOutcome Run(const std::string& text) override;

    // The selected option's text (the first option until one is chosen).
    std::string DropdownValue() const;
    virtual std::vector<std::string> GetDropdownOptions() const = 0;
    // Adds / removes the dropdown's item (after choosing `id` when it is given).
    DebugOutcome AddSelected(const std::string& id);
    DebugOutcome RemoveSelected(const std::string& id);
    InventoryItemType ItemType() const { return itemType_; }

protected:
    // The item of the id, through the row's list; false when the id names none.
    virtual bool AddId(const std::string& id) = 0;
    virtual bool RemoveId(const std::string& id) = 0;

private:
    DebugOutcome Choose(const std::string& id);
    InventoryItemType itemType_;
    const UIInventoryDebug& screen_;
    std::string chosen_;
};

// A row's Add or Remove button: "debug NAME.Add [ID]".
class UIInventoryDebugRowButton : public DebugButton {
public:
    UIInventoryDebugRowButton(UIInventoryDebugRow& row, bool add) : DebugButton(row.Name() + (add ? ".Add" : ".Remove")), row_(row), add_(add) {}
    std::string Label() const override { return add_ ? "Add" : "Remove"; }
    bool Shown() const override { return row_.Shown(); }
    DebugOutcome Run(const std::string& text) override { return add_ ? row_.AddSelected(text) : row_.RemoveSelected(text); }

private:
    UIInventoryDebugRow& row_;
    bool add_;
};

// Templates of the game data: one option per configuration id.
class UIInventoryDebugAddRemoveBuildable : public UIInventoryDebugRow {
public:
    explicit UIInventoryDebugAddRemoveBuildable(const UIInventoryDebug& screen)
        : UIInventoryDebugRow("UIInventoryDebugAddRemoveBuildable", InventoryItemType::Buildable, screen) {}
    std::vector<std::string> GetDropdownOptions() const override;
    static BuildableConfiguration* Fetch(const std::string& id);

protected:
    bool AddId(const std::string& id) override;
    bool RemoveId(const std::string& id) override;
};

// Every template's skins (shipped, then additional), template by template.
class UIInventoryDebugAddRemoveBuildableSkin : public UIInventoryDebugRow {
public:
    explicit UIInventoryDebugAddRemoveBuildableSkin(const UIInventoryDebug& screen)
        : UIInventoryDebugRow("UIInventoryDebugAddRemoveBuildableSkin", InventoryItemType::BuildableSkin, screen) {}
    std::vector<std::string> GetDropdownOptions() const override;
    static BuildableSkin* Fetch(const std::string& id);

protected:
    bool AddId(const std::string& id) override;
    bool RemoveId(const std::string& id) override;
};

class UIInventoryDebugAddRemoveBlueprint : public UIInventoryDebugRow {
public:
    explicit UIInventoryDebugAddRemoveBlueprint(const UIInventoryDebug& screen)
        : UIInventoryDebugRow("UIInventoryDebugAddRemoveBlueprint", InventoryItemType::Blueprint, screen) {}
    std::vector<std::string> GetDropdownOptions() const override;
    static Blueprint* Fetch(const std::string& id);

protected:
    bool AddId(const std::string& id) override;
    bool RemoveId(const std::string& id) override;
};

// O_o: every currency's balance set to 1,000,000,000 (within its limits), the experience to the
// level settings' maximum (logging the level-up), 100 interior and 100 exterior workers more.
class MakeItRain : public DebugButton {
public:
    static constexpr int64_t kBalance = 1'000'000'000;
    static constexpr int32_t kWorkers = 100;
    MakeItRain() : DebugButton("MakeItRain") {}
    std::string Label() const override { return "O_o"; }
    void O_o();
    DebugOutcome Run(const std::string& text) override;
};

// The daily rewards' clock moved by the typed number of days; a text that is not a whole number
// is ignored.
class IncrementCalendarTimeStampDebugButton : public DebugField {
public:
    IncrementCalendarTimeStampDebugButton() : DebugField("IncrementCalendarTimeStampDebugButton") {}
    std::string Hint() const override { return "days"; }
    DebugOutcome Run(const std::string& text) override;
};

}  // namespace airport
