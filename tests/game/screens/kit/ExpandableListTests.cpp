/*
 * Tests list rows that unfold to show sub-items, and the cells of a recycled list that publish the
 * data bound to them. For the rows, a helper builds a small canvas with one row wired by hand, and
 * the tests press its arrow and read the resulting heights, colours and visibility. Heights follow
 * one sum: the row's own 40 plus the heights of the sub-items still shown. For the cells,
 * subscribers record what each binding sends them, including what they get at the moment they
 * subscribe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/ExpandableList.h"
#include "game/screens/kit/recycler/ZelReactiveViewHolder.h"

namespace airport {
namespace expandable_list_tests {

namespace ui = engine::ui;

// A row 40 high in a vertical list, with sub-items of the given heights in its container.
struct Row {
    engine::GameObject* list = nullptr;
    ExpandableListItemWithBackground* item = nullptr;
    ui::RectTransform* rect = nullptr;
    ui::RectTransform* container = nullptr;
    engine::GameObject* background = nullptr;
    ListExpanderArrowButton* arrow = nullptr;
    ui::Button* button = nullptr;

    explicit Row(std::vector<float> subHeights) {
        // A fixed resolution, set before the canvas exists, keeps the measured heights independent
        // of earlier tests.
        ui::Screen::SetResolution(1000, 1000);
        list = engine::GameObject::Create("List");
        list->AddComponent<ui::Canvas>();
        list->AddComponent<ui::RectTransform>()->sizeDelta = {300, 800};
        auto* layout = list->AddComponent<ui::VerticalLayoutGroup>();
        auto* rowObject = engine::GameObject::Create("Row", list->transform());
        // The row stays inactive while its parts are created and its fields filled in, so that
        // nothing in it is enabled half wired.
        rowObject->SetActive(false);
        rect = rowObject->AddComponent<ui::RectTransform>();
        rect->sizeDelta = {300, 40};
        auto* containerObject = engine::GameObject::Create("Container", rowObject->transform());
        container = containerObject->AddComponent<ui::RectTransform>();
        background = engine::GameObject::Create("Background", rowObject->transform());
        auto* buttonObject = engine::GameObject::Create("Arrow", rowObject->transform());
        button = buttonObject->AddComponent<ui::Button>();
        arrow = buttonObject->AddComponent<ListExpanderArrowButton>();
        arrow->_arrowImage = buttonObject->AddComponent<ui::Image>();
        // The arrow starts turned by 90 degrees rather than at zero, so the test can tell a return
        // to the starting angle from a reset to none.
        buttonObject->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
        item = rowObject->AddComponent<ExpandableListItemWithBackground>();
        item->_button = arrow;
        item->_background = background;
        item->_verticalLayerGroup = layout;
        item->_spawnContainerParent = container;
        item->_spawnContainer = containerObject->transform();
        for (size_t i = 0; i < subHeights.size(); ++i) {
            auto* sub = engine::GameObject::Create("Sub" + std::to_string(i), containerObject->transform());
            sub->AddComponent<ui::RectTransform>()->sizeDelta = {300, subHeights[i]};
            // The sub-item is registered with the row as well as parented to its container; the
            // tests reach it through SubListItems in this order.
            item->AddSubListItem(sub->AddComponent<SubListItem>());
        }
        // Activated last, once the item has its button, background, layout, container and
        // sub-items.
        rowObject->SetActive(true);
    }
};

TEST(ExpandableListItem, UnfoldingGrowsByTheSubItemsAndFoldingGoesBack) {
    Row row({20, 30});
    EXPECT_FLOAT_EQ(row.item->InitialHeight(), 40);
    row.button->Press();
    EXPECT_TRUE(row.item->Unfolded);
    // 40 for the row plus 20 and 30 for its sub-items; the container takes just the 50.
    EXPECT_FLOAT_EQ(row.rect->ScreenRect().height, 90);
    EXPECT_FLOAT_EQ(row.container->ScreenRect().height, 50);
    EXPECT_TRUE(row.background->ActiveSelf());
    EXPECT_EQ(row.arrow->_arrowImage->color, ListExpanderArrowButton::UnfoldedColor);

    // A sub-item hidden while unfolded no longer counts.
    row.item->SubListItems[0]->Hide();
    // Hiding a sub-item is followed by an explicit refresh, which measures again: 40 plus the
    // remaining 30 gives 70.
    row.item->RefreshExpandedVerticalLayout();
    EXPECT_FLOAT_EQ(row.rect->ScreenRect().height, 70);

    row.button->Press();
    EXPECT_FALSE(row.item->Unfolded);
    EXPECT_FLOAT_EQ(row.rect->ScreenRect().height, 40);
    EXPECT_FLOAT_EQ(row.container->ScreenRect().height, 30);  // keeps its last height
    EXPECT_FALSE(row.background->ActiveSelf());
    // Folding hides the sub-item that was still shown.
    EXPECT_FALSE(row.item->SubListItems[1]->gameObject()->ActiveSelf());
    // Two clicks: the arrow is back where it started, in the folded colour.
    EXPECT_NEAR(row.arrow->transform()->LocalRotation().z, engine::Quaternion::Euler(0, 0, 90).z, 1e-5f);
    EXPECT_EQ(row.arrow->_arrowImage->color, ListExpanderArrowButton::FoldedColor);
}

TEST(ExpandableListItem, EdgeCases) {
    // No sub-items: unfolding adds nothing, so the row stays at 40 and its container at 0.
    Row empty({});
    empty.item->Unfold();
    EXPECT_FLOAT_EQ(empty.rect->ScreenRect().height, 40);
    EXPECT_FLOAT_EQ(empty.container->ScreenRect().height, 0);

    Row folded({25});
    // Capturing starts before the call, since the message is logged during it.
    engine::LogCapture log;
    folded.item->RefreshExpandedVerticalLayout();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "You tried to refresh a sublist that is folded!"));
    // A refresh while folded only logs: the row stays at 40 and does not grow to 65.
    EXPECT_FLOAT_EQ(folded.rect->ScreenRect().height, 40);

    folded.item->HideOrShowArrowButton(false);
    EXPECT_FALSE(folded.arrow->gameObject()->ActiveSelf());
}

// The smallest usable cell: it supplies a type name and leaves the binding to its base class.
class NameCell : public QuenbyRV::MultiViewReactiveViewHolder {
public:
    std::string TypeName() const override { return "NameCell"; }
};

TEST(ZelReactiveViewHolder, PublishesEveryBindingAndSkipsTheEmptyStart) {
    auto* cell = engine::GameObject::Create("Cell")->AddComponent<NameCell>();
    cell->_viewType = QuenbyRV::ViewType{7};
    EXPECT_EQ(cell->ViewType(), 7u);
    std::vector<std::string> names;
    int ticks = 0;
    auto any = cell->ObserveBindData().Subscribe([&](const QuenbyRV::BoundData&) { ++ticks; });
    // The typed subscription gets nothing at the start, because the empty binding holds no string,
    // while the untyped one above is called at once.
    auto typed = cell->ObserveBindData<std::string>().Subscribe([&](const std::string& name) { names.push_back(name); });
    EXPECT_EQ(ticks, 1);  // the current, empty binding
    const std::string name = "Orly";
    cell->Bind(std::any(name));
    cell->Bind(std::any(name));  // the same again notifies again
    EXPECT_EQ(names, (std::vector<std::string>{"Orly", "Orly"}));
    // One call for the empty start and one for each of the two bindings.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(cell->IsDataValid);
    // Both callbacks write to locals of this test, so they are detached before those locals go.
    any.Dispose();
    typed.Dispose();
}

}  // namespace expandable_list_tests
}  // namespace airport
