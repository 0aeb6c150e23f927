#pragma once
// The builder's catalogue window: the category buttons of the side shown (the terminal's four
// inside, the airfield's four outside), the sub-category filters of the selected category (all
// first, Stash last, unused ones absent), a title, the capacity line, the free workers of that side,
// the blueprint toggle and the list of catalogue cards. A tap on a card asks the placer for the
// kind (UIBuilderItem). While edit mode is on the edit-mode bar stands over the window and the
// world takes the touches. UIManager opens and closes it.
#include <memory>
#include <string>
#include <vector>

#include "game/data/core/BuildableCategory.h"
#include "game/screens/framework/UIWindow.h"

namespace airport {

class Buildable;
class OpenBuilderAndMoveToRampButton;
class Ramp;
class UIBuilderItem;
class UIBuilderAnimations;
namespace engine::ui {
class Canvas;
class Text;
class Toggle;
class Button;
}  // namespace engine::ui

class UIBuilder : public UIWindow {
public:
    static constexpr const char* ValueLocalizationKey = "#VALUE";
    static constexpr const char* SpriteLocalizationKey = "#SPRITE";
    static constexpr const char* SecondSpriteLocalizationKey = "#SECOND_SPRITE";

    struct Parts {
        engine::ui::Canvas* canvas = nullptr;
        engine::Transform* categoryButtonsHolder = nullptr;
        engine::Transform* subCategoryButtonsHolder = nullptr;
        engine::Transform* builderItemsHolder = nullptr;
        engine::ui::Text* subCategoryText = nullptr;
        engine::ui::Text* subCategoryDetailsText = nullptr;
        engine::ui::Text* totalCurrentWorkersCount = nullptr;
        engine::ui::Toggle* blueprintFilter = nullptr;
        // The opening slide and fade (none: the window opens in place).
        UIBuilderAnimations* animations = nullptr;
        // Shown inside while a placed ramp waits for its boarding desk: takes the player there.
        OpenBuilderAndMoveToRampButton* moveToRamp = nullptr;
    };

    UIBuilder(Orvelle::ScreenElement* element, Parts parts);
    ~UIBuilder() override;
    // Makes the window with its element, registered as the builder window, and the edit-mode bar.
    static UIBuilder* CreateInScene();
    static UIBuilder* Instance();
    // A catalogue card at `at` under the parent (not yet given its kind): name, picture, cost,
    // details, limit, lock text, the skin button and the skin panel's close button. With a screen,
    // its badge is marked seen once shown there.
    static UIBuilderItem* MakeCard(engine::Transform* parent, float x, float y, Orvelle::ScreenElement* viewedOn = nullptr);

    void SelectCategory(BuildableCategory category, bool resetSubCategory);
    void SelectSubCategory(BuildableSubCategory subCategorySelected);
    void Refresh();
    void UpdateWorkersCount();
    static void ResetBuilderCategoriesOnNextOpen();

    static bool IsActiveCategory(BuildableCategory category);
    bool ApplyCategory(Buildable* buildable) const;
    bool ApplyFilters(Buildable* buildable) const;
    // The capacity line of a sub-category; empty for one without a line. An out-of-range value
    // is reported and gives the empty text.
    static std::string ComputeSubCategoryDetails(BuildableSubCategory subCategory);
    // The general-aviation flights a ramp receives a day (0 for a mean delay of 0 or below).
    static int32_t GeneralAviationFlightsPerDay();
    // The first active ramp without a boarding desk; none when every ramp has one.
    static Ramp* RampWithoutBoardingDesk();

    BuildableCategory CurrentCategory() const { return _currentCategory; }
    BuildableSubCategory CurrentSubCategory() const { return _currentSubCategory; }
    const std::vector<Buildable*>& ViewList() const { return _viewList; }
    const std::vector<BuildableSubCategory>& SubCategoryButtons() const { return _subCategoryButtons; }
    const std::vector<BuildableCategory>& CategoryButtons() const { return _categoryButtons; }
    const std::vector<UIBuilderItem*>& Cards() const { return _cards; }

protected:
    void Start() override;
    void Update() override;
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;
    void OnDestroy() override;

private:
    void CreateCategoryButtons();
    void SetSubCategoryButtons();
    void UpdateViewList();
    void Rebuild();

    Parts _parts;
    BuildableCategory _currentCategory = BuildableCategory::None;
    BuildableSubCategory _currentSubCategory = BuildableSubCategory::None;
    std::vector<BuildableCategory> _categoryButtons;
    std::vector<BuildableSubCategory> _subCategoryButtons;
    std::vector<Buildable*> _viewList;
    std::vector<UIBuilderItem*> _cards;
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace airport
