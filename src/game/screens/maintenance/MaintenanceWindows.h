#pragma once
// The two maintenance windows. The airport window lists the exterior equipment, one pooled row
// each (the pool never shrinks), under three category tabs (wearables, services, security) and
// sub-filters (ramp haul type, runway, taxiway, service); wearable rows repair at the first click
// and repair all, after its confirmation, repairs every wearable row shown. The terminal window
// lists the terminal services and duty-free shops under category tabs and sub-type filters, its
// rows made at each opening. Both apply the category and sub-type filter in force after every
// rebuild, refresh and opening (left alone, rebuilt rows would show whatever is selected).
// Also the buttons that open them and the repair-all popup. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "game/data/core/BuildableCategory.h"
#include "game/data/config/ScreenConfig.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/screens/framework/TypedScreens.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class Buildable;
class CustomToggle;
class CustomToggleGroup;
class IEquipment;
class Service;
class UIAirportItem;
class UIMaintenanceItem;
class UITerminalItem;

// The player's exterior or terminal buildables, active then inactive, in the engine's order.
std::vector<Buildable*> GetExteriorBuildables();
std::vector<Buildable*> GetInteriorBuildables();

class UIAirport;

class UIAirportItemFilter : public engine::MonoBehaviour {
public:
    enum class CategoryFilter { All = 0, Wearable = 1, Service = 2, Security = 3 };
    enum class WearableType { ShortHaulRamp = 0, MediumHaulRamp = 1, LongHaulRamp = 2, Runway = 3, Taxiway = 4 };
    enum class DisplayMode { Label = 0, Icon = 1 };
    using RowFilter = std::function<void(std::vector<UIAirportItem*>&)>;

    UIAirport* _airport = nullptr;
    CustomToggle* _toggle = nullptr;
    engine::ui::Text* _label = nullptr;
    engine::ui::Image* _image = nullptr;
    DisplayMode _displayMode = DisplayMode::Icon;
    std::string _labelText;
    std::string _icon;
    CategoryFilter _category = CategoryFilter::All;
    const Service* _service = nullptr;
    WearableType _wearableType = WearableType::ShortHaulRamp;

    CategoryFilter EquipmentCategory() const { return _category; }
    void SetEnabled(const std::vector<UIAirportItem*>& rows);
    bool IsEnabled() const;
    // Throws std::out_of_range for a category outside the enumeration.
    RowFilter GetFilter() const;
    void OnFilterSelected();
    // Whether one row passes this filter's wearable rule (ramps by haul, others by twin kind).
    bool PassesWearable(const UIAirportItem& row) const;
    std::string TypeName() const override { return "UIAirportItemFilter"; }

protected:
    void Awake() override;
};

class UIAirportCategoryTab : public engine::MonoBehaviour {
public:
    struct TabVariantInfo {
        UIAirportItemFilter::CategoryFilter category = UIAirportItemFilter::CategoryFilter::All;
        bool displayed = true;
        std::string label;  // a localization key
    };
    engine::ui::CanvasGroup* _canvasGroup = nullptr;
    engine::ui::Text* _label = nullptr;
    bool _displayedByDefault = true;
    std::vector<TabVariantInfo> _variants;

    void Refresh(UIAirportItemFilter::CategoryFilter category);
    void SetVariant(const TabVariantInfo& variant);
    void SetDisplayed(bool displayed);
    std::string TypeName() const override { return "UIAirportCategoryTab"; }
};

class UIAirport : public TypedUIWindow<WindowConfig> {
public:
    using CategoryFilter = UIAirportItemFilter::CategoryFilter;
    using RowFilter = UIAirportItemFilter::RowFilter;
    enum class SortBy { State = 0, DailyCost = 1, WearLevel = 2 };
    enum class SortType { Unsorted = 0, Ascending = 1, Descending = 2 };
    static constexpr const char* kFeatureId = "airport_window";
    static constexpr const char* kRepairAllFeatureId = "repair_all";
    static constexpr const char* kPaidKey = "FloatingText/Player/Paid";
    static constexpr const char* kCostTag = "#COST";

    engine::Prefab _itemTemplate;
    engine::Transform* _listEntryContainer = nullptr;
    engine::ui::Button* _repairAllButton = nullptr;
    CustomToggle* _initialCategory = nullptr;
    CustomToggle* _initialFilter = nullptr;
    std::vector<UIAirportCategoryTab*> _dynamicTabs;
    std::vector<UIAirportItemFilter*> _subFilters;
    engine::ui::Text* _airportName = nullptr;

    UIAirport(Orvelle::ScreenElement* element, const WindowConfig* config) : TypedUIWindow(element, config) {}
    ~UIAirport() override;

    void FetchEquipments();
    void Refresh();
    void FetchDataAndRefresh();
    void Navigate(CategoryFilter category);
    void NavigateToWearables() { Navigate(CategoryFilter::Wearable); }
    void NavigateToServices() { Navigate(CategoryFilter::Service); }
    void NavigateToSecurity() { Navigate(CategoryFilter::Security); }
    // The repair cost of the rows repair all repairs: listed, shown, wearable and Active.
    int32_t GetTotalRepairCost() const;
    void RefreshRepairAllButton();
    void RefreshFiltersEnabled();
    void ApplyCurrentFilters();
    void ApplyCurrentSort() {}
    void UpdateListEntryPool();
    void InitializeListEntries();
    void UpdateSubFilters(CategoryFilter category);
    void UpdateTabLabels(CategoryFilter category);
    void ResetSubTypeFilter();
    void ResetFunnelInfo();
    void RepairAll();
    // The repair-all button's click: the confirmation popup with the total.
    void RequestRepairAll();
    void SetCategoryFilter(RowFilter filter) { _categoryFilter = std::move(filter); }
    void SetSubTypeFilter(RowFilter filter) { _subTypeFilter = std::move(filter); }
    void SetSort(SortBy sort) { _sort = sort; }
    SortBy Sort() const { return _sort; }

    const std::vector<IEquipment*>& Equipments() const { return _equipments; }
    const std::vector<UIAirportItem*>& ItemPool() const { return _itemPool; }
    std::vector<UIAirportItem*>& ListItems() { return _listItems; }
    // The rows shown now, in list order.
    std::vector<UIAirportItem*> ShownItems() const;
    static RowFilter CategoryFilterFor(CategoryFilter category);

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    std::vector<IEquipment*> _equipments;
    std::vector<Buildable*> _equipmentBuildables;
    std::vector<UIAirportItem*> _itemPool;
    std::vector<UIAirportItem*> _listItems;
    RowFilter _categoryFilter;
    RowFilter _subTypeFilter;
    SortBy _sort = SortBy::WearLevel;
    rx::Disposable _balance;
    int _repairAllListener = 0;
};

class UIAirportItemSort : public Orvelle::BaseButton {
public:
    UIAirport* _airport = nullptr;
    UIAirport::SortBy _sortBy = UIAirport::SortBy::State;

protected:
    void OnClick() override;
};

class OpenAirportButton : public Orvelle::BaseButton {
public:
    bool _openInNewFlow = true;

protected:
    void OnClick() override;
};

// The repair-all confirmation: the total in dollars, accept runs the action then closes.
class UIRepairAllPopup : public TypedUIPopup<PopupConfig> {
public:
    engine::ui::Text* _repairCost = nullptr;
    engine::ui::Button* _acceptButton = nullptr;
    engine::ui::Button* _rejectButton = nullptr;
    engine::ui::Canvas* _canvas = nullptr;  // on while the popup shows

    UIRepairAllPopup(Orvelle::ScreenElement* element, const PopupConfig* config) : TypedUIPopup(element, config) {}
    ~UIRepairAllPopup() override;
    void SetInfo(int64_t totalRepairPrice, std::function<void()> accept);
    void Accept();
    void Reject();
    static UIRepairAllPopup* Instance();
    std::string TypeName() const override { return "UIRepairAllPopup"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    std::function<void()> _onValidate;
    int _acceptListener = 0, _rejectListener = 0;
};

class UITerminal;

class UITerminalItemFilter : public engine::MonoBehaviour {
public:
    enum class DisplayMode { Label = 0, Icon = 1 };
    using RowFilter = std::function<void(std::vector<UITerminalItem*>&)>;

    UITerminal* _terminal = nullptr;
    engine::ui::Text* _label = nullptr;
    engine::ui::Image* _image = nullptr;
    DisplayMode _displayMode = DisplayMode::Icon;
    std::string _labelText;
    std::string _icon;
    BuildableCategory _category = BuildableCategory::None;
    BuildableSubCategory _subCategory = BuildableSubCategory::None;
    CustomToggle* _toggle = nullptr;

    BuildableCategory Category() const { return _category; }
    void Select();
    bool IsOfCategory(BuildableCategory category) const { return _category == category || _category == BuildableCategory::None; }
    void SetEnabled(const std::vector<UITerminalItem*>& rows);
    bool IsEnabled() const;
    // Throws std::out_of_range for a category outside the enumeration.
    RowFilter GetFilter() const;
    void OnSelected();
    std::string TypeName() const override { return "UITerminalItemFilter"; }

protected:
    void Awake() override;
};

class UITerminal : public TypedUIWindow<WindowConfig> {
public:
    enum class SortBy { State = 0, DailyCost = 1 };
    struct Category {
        CustomToggle* toggle = nullptr;
        engine::GameObject* header = nullptr;
        BuildableCategory buildableType = BuildableCategory::None;
    };
    using RowFilter = UITerminalItemFilter::RowFilter;
    static constexpr const char* kFeatureId = "terminal_window";

    engine::Prefab _serviceTemplate;
    engine::Prefab _dutyFreeTemplate;
    engine::Transform* _listEntryContainer = nullptr;
    std::vector<UITerminalItemFilter*> _filters;
    std::vector<Category> _categories;
    CustomToggleGroup* _categoryFilterGroup = nullptr;

    UITerminal(Orvelle::ScreenElement* element, const WindowConfig* config) : TypedUIWindow(element, config) {}
    ~UITerminal() override;

    void Refresh();
    void Navigate(BuildableCategory category);
    void OnCategorySelected(CustomToggle* toggle, engine::GameObject* header, BuildableCategory type);
    void ApplyCurrentFilters();
    void ApplyCurrentSort() {}
    void RefreshFiltersEnabled();
    void UpdateSubTypeFilters(BuildableCategory category);
    void ResetToDefaultSubTypeFilter();
    void ResetFunnelInfo();
    void SetCategoryFilter(RowFilter filter) { _categoryFilter = std::move(filter); }
    void SetSubTypeFilter(RowFilter filter) { _subTypeFilter = std::move(filter); }
    void SetSort(SortBy sort) { _sort = sort; }
    static RowFilter CategoryFilterFor(BuildableCategory category);

    std::vector<UITerminalItem*>& VisibleItems() { return _visibleItems; }
    std::vector<UITerminalItem*> ShownItems() const;
    BuildableCategory CurrentCategory() const { return _currentCategory.buildableType; }

protected:
    void Awake() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    void ClearRows();
    void BuildRows();
    std::vector<Buildable*> _buildables;
    std::vector<UITerminalItem*> _visibleItems;
    RowFilter _categoryFilter;
    RowFilter _subTypeFilter;
    SortBy _sort = SortBy::State;
    Category _currentCategory;
};

class UITerminalItemSort : public Orvelle::BaseButton {
public:
    UITerminal* _terminal = nullptr;
    UITerminal::SortBy _sortBy = UITerminal::SortBy::State;

protected:
    void OnClick() override;
};

class OpenTerminalButton : public Orvelle::BaseButton {
public:
    bool _openInNewFlow = true;

protected:
    void OnClick() override;
};

// The homepage's maintenance button: the airport's icon and label in the exterior view, the
// terminal's inside; it opens the view's list.
class OpenMaintenanceButton : public Orvelle::BaseButton {
public:
    static constexpr const char* AirportLocKey = "BaseTranslation/Airport";
    static constexpr const char* TerminalLocKey = "BaseTranslation/Terminal";
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _label = nullptr;
    std::string _airportIcon = "Icons/SP_Icon_Airport";
    std::string _terminalIcon = "Icons/SP_Icon_Terminal";
    ~OpenMaintenanceButton() override { _view.Dispose(); }
    void Refresh(bool isExterior);
    std::string TypeName() const override { return "OpenMaintenanceButton"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnClick() override;

private:
    rx::Disposable _view;
};

}  // namespace airport
