// The finance windows' rows and filters: the factory's texts and colours, the adapter's rows and
// stable ids over a model made by hand, a category collapsed, and the activity window's interval.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "game/data/orvelle/ScreenElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/save/support/OpenSave.h"
#include "game/scene/buildables/missions/TapMissions.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/finances/FinanceScreens.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/services/airlines/PlayerData.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace finance_screens_tests {
namespace {

using Totals = FinanceTotals;
const std::optional<int64_t> kNone;

// A category whose label, totals and lines are set by hand, so the adapter can be tested without a
// ledger or a configuration. It does not own its lines: the details passed in must outlive it.
class HandCategory : public IReadOnlyFinanceCategory {
public:
    HandCategory(std::string label, Totals totals, std::vector<const FinanceDetailModel*> lines)
        : label_(std::move(label)), totals_(std::move(totals)), lines_(std::move(lines)) {}
    std::string Label() const override { return label_; }
    Sprite* Icon() const override { return nullptr; }
    const FinanceTotals& TotalPerTimeIndex() const override { return totals_; }
    bool CanExpand() const override { return !lines_.empty(); }
    bool Expanded() const override { return expanded_; }
    std::vector<const FinanceDetailModel*> Details() const override { return lines_; }
    const FinanceCategoryConfiguration* Configuration() const override { return nullptr; }
    // Flips the flag and tells nobody; the rows change once the adapter lists the model again and
    // reads Expanded.
    void ToggleExpanding() override { expanded_ = !expanded_; }

private:
    std::string label_;
    Totals totals_;
    std::vector<const FinanceDetailModel*> lines_;
    bool expanded_ = false;
};

// A source over hand-made categories, which it does not own. Their order in the vector is the
// order of their rows.
class HandSource : public IReadOnlyFinanceSource {
public:
    HandSource(std::string label, std::vector<IReadOnlyFinanceCategory*> categories) : label_(std::move(label)), categories_(std::move(categories)) {}
    std::string Label() const override { return label_; }
    Sprite* Icon() const override { return nullptr; }
    std::vector<IReadOnlyFinanceCategory*> Categories() const override { return categories_; }
    const FinanceTotals& TotalPerTimeIndex() const override { return totals_; }
    const FinanceSourceConfiguration* Configuration() const override { return nullptr; }

private:
    std::string label_;
    std::vector<IReadOnlyFinanceCategory*> categories_;
    // Left empty on purpose of the tests here, which check this source's place among the rows and
    // not its values.
    Totals totals_;
};

TEST(FinanceViewModels, TotalsReadDashForNoneAndTheDollarTagOtherwiseColouredBySign) {
    const FinanceCellStyle style;
    EXPECT_EQ(FinanceViewModelFactory::FormatTotal(kNone), "-");
    // Zero is a value and gets the tag, unlike an empty cell, which reads as a dash.
    EXPECT_EQ(FinanceViewModelFactory::FormatTotal(0), "<sprite=0>0");
    // Searching backwards from position 0 is a "starts with" test. How the digits of 1500 are
    // grouped is left open.
    EXPECT_EQ(FinanceViewModelFactory::FormatTotal(1500).rfind("<sprite=0>", 0), 0u);
    struct Case {
        std::optional<int64_t> value;
        engine::Color colour;
    };
    // Zero and an empty cell share the neutral colour, so the text alone tells them apart.
    for (const Case& c : {Case{kNone, style.NeutralColor()}, Case{0, style.NeutralColor()}, Case{5, style.PositiveColor()},
                          Case{-5, style.NegativeColor()}})
        EXPECT_EQ(FinanceViewModelFactory::GetColorFromValue(style, c.value), c.colour);
    auto benefit = FinanceViewModelFactory::GetBenefitLoss(style, {-200, 0, kNone});
    EXPECT_EQ(benefit->values[2], "-");
    // One background per column in the order of the totals: -200 is negative, while 0 and the
    // empty cell are neutral.
    EXPECT_EQ(benefit->backgrounds, (std::vector<engine::Color>{style.NegativeColor(), style.NeutralColor(), style.NeutralColor()}));
    // The cash-flow row is given no backgrounds, so code that colours cells must accept an empty
    // list.
    EXPECT_TRUE(FinanceViewModelFactory::GetCashFlow({-200, 0, kNone})->backgrounds.empty());
    EXPECT_EQ(benefit->StableId(), "BenefitLossViewModel");
}

TEST(FinanceViewModels, TheAdapterListsRowsAndACategoryTogglesItsLinesWithoutANewModel) {
    FinanceDetailModel shop("Shops", FinancialOperationId::ShopSales, FinancialOperationCategory::Default);
    // Sets up two empty columns before anything is added. Column 0 then receives 40 and column 1
    // stays empty, which is why it reads as a dash further down.
    shop.Prepare(2);
    shop.AddToTotal(0, 40);
    HandCategory sales("Sales", {40, kNone}, {&shop});
    // Without lines CanExpand is false, so this row stays a single row whatever happens to its
    // neighbour.
    HandCategory costs("Costs", {-10, kNone}, {});
    HandSource terminal("Terminal", {&sales, &costs});
    // The model takes pointers to the objects above, which therefore have to live as long as the
    // adapter uses it. The total of 30 is 40 - 10, worked out by hand.
    auto model = std::make_shared<FinanceArrayModel>(std::vector<const IReadOnlyFinanceSource*>{&terminal}, Totals{30, kNone}, Totals{30, kNone});

    engine::GameObject* rows = engine::GameObject::Create("Rows");
    auto* adapter = rows->AddComponent<FinanceOverviewAdapter>(rows->transform(), 800);
    adapter->RefreshContent(model);
    // Reads Rows() afresh at each call, so the same helper shows the list before and after a
    // toggle.
    auto ids = [adapter] {
        std::vector<std::string> out;
        for (const auto& row : adapter->Rows()) out.push_back(FinanceOverviewAdapter::GetStableId(*row.model));
        return out;
    };
    // The two total rows come first, then each source followed by its categories. The shop line is
    // absent because a category starts collapsed.
    EXPECT_EQ(ids(), (std::vector<std::string>{"BenefitLossViewModel", "CashFlowViewModel", "Terminal", "Sales", "Costs"}));
    // Taken as a baseline, so the check after expanding counts new views and not those of the
    // first listing.
    const int made = adapter->ViewsMade();

    // Rows 0 to 2 are the two totals and the source, so row 3 is Sales. The cast gives null if the
    // order changes, and the assertion stops the test before the pointer is used.
    auto* category = dynamic_cast<CategoryViewModel*>(adapter->Rows()[3].model.get());
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->labelColor, FinanceViewModelFactory::kCategoryLabel);
    // The click path: it toggles the category and lists the rows again without another
    // RefreshContent.
    category->OnExpanding();
    // The line goes directly under its own category, ahead of Costs.
    EXPECT_EQ(ids(), (std::vector<std::string>{"BenefitLossViewModel", "CashFlowViewModel", "Terminal", "Sales", shop.Id(), "Costs"}));
    // Fetched again from Rows(), since listing may have replaced the row models and the earlier
    // category pointer may no longer be the one shown.
    EXPECT_EQ(adapter->Rows()[3].model->labelColor, FinanceOverviewAdapter::kColorCategoryOnExpansion);
    EXPECT_EQ(adapter->Rows()[4].model->values, (std::vector<std::string>{"<sprite=0>40", "-"}));
    // Only the new line's row was made: the others kept their views by stable id.
    EXPECT_EQ(adapter->ViewsMade(), made + 1);

    dynamic_cast<CategoryViewModel*>(adapter->Rows()[3].model.get())->OnExpanding();
    EXPECT_EQ(ids(), (std::vector<std::string>{"BenefitLossViewModel", "CashFlowViewModel", "Terminal", "Sales", "Costs"}));
    EXPECT_EQ(adapter->Rows()[3].model->labelColor, FinanceViewModelFactory::kCategoryLabel);
    // Collapsing also drops the line's view, so looking it up by its id finds nothing.
    EXPECT_EQ(adapter->ViewOf(shop.Id()), nullptr);
}

// Follows one window through open, filter, close and reopen. Choosing an interval on the holder
// refreshes the screen at once, while opening and closing are each given a frame before they are
// checked.
TEST(FinanceActivity, EachOpeningStartsOnMonthWithOneSubscriptionAndTheSameIntervalRefreshesOnce) {
    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->AddComponent<UIWindowContainer>();
    ui->AddComponent<UIPopupContainer>();
    Orvelle::ScreenElement element(&UIManager::ScreenStack(), "Activity");
    auto config = engine::ScriptableObject::CreateInstance<WindowConfig>();
    engine::GameObject* object = engine::GameObject::Create("Activity", ui->transform());
    auto* holder = object->AddComponent<FinanceTimeIntervalHolder>();
    auto* screen = object->AddComponent<FinanceActivityScreen>(&element, config.get(), nullptr, holder, nullptr);
    // Started after the containers and the screen are in place, then stepped once so the new
    // components are running before Display.
    UIManager::Start();
    engine::EngineLoop::Step();

    screen->Display(false);
    engine::EngineLoop::Step();
    // Opening refreshes once in all: starting on Month and subscribing must not add a second
    // refresh.
    EXPECT_EQ(screen->RefreshCount(), 1);
    holder->SetTimeInterval(FinanceTimeInterval::Day);
    EXPECT_EQ(screen->RefreshCount(), 2);
    holder->SetTimeInterval(FinanceTimeInterval::Day);  // already chosen
    EXPECT_EQ(screen->RefreshCount(), 2);
    screen->Hide();
    engine::EngineLoop::Step();
    EXPECT_FALSE(screen->Subscribed());
    holder->SetTimeInterval(FinanceTimeInterval::Week);  // closed: nothing follows it
    EXPECT_EQ(screen->RefreshCount(), 2);

    screen->Display(false);
    engine::EngineLoop::Step();
    // The holder was left on Week while the window was closed, so Month here shows that opening
    // resets the interval.
    EXPECT_EQ(holder->TimeInterval().Value(), FinanceTimeInterval::Month);
    // The count is read after the opening, so the next check measures one interval change. A
    // subscription left over from the first opening would make it rise by 2.
    const int opened = screen->RefreshCount();
    holder->SetTimeInterval(FinanceTimeInterval::Day);
    EXPECT_EQ(screen->RefreshCount(), opened + 1);  // one live subscription
    engine::Object::DestroyImmediate(ui);  // the window goes before its element and configuration
}

// The overview marks the player's own row of "finance_window", so a mission that follows the
// feature completes at the first opening.
TEST(FinanceOverview, TheFirstOpeningMarksTheFeatureAMissionFollows) {
    // The row starts as unused; that is the state the opening has to change, and the mission would
    // have nothing to wait for otherwise.
    PlayerData::SetFeatureRows({UsedFeatureRow(FinanceOverviewScreen::kFinanceWindowId, false)});
    InstallTapMissionKinds();
    auto data = engine::ScriptableObject::CreateInstance<UseFeatureMissionData>();
    data->SetId("open_the_finances");
    data->SetVariable(1);
    // The same id as the feature row above, which ties the mission to what the overview marks.
    data->SetFeatureId(FinanceOverviewScreen::kFinanceWindowId);
    auto mission = data->CreateRuntimeObject();
    ASSERT_NE(mission, nullptr);
    // Registered before the window opens, so the mission is listening when the row changes to
    // used.
    mission->RegisterListeners();
    EXPECT_FALSE(mission->IsCompleted().Value());

    engine::GameObject* ui = engine::GameObject::Create("UI");
    ui->AddComponent<UIWindowContainer>();
    ui->AddComponent<UIPopupContainer>();
    Orvelle::ScreenElement element(&UIManager::ScreenStack(), "Overview");
    auto config = engine::ScriptableObject::CreateInstance<WindowConfig>();
    engine::GameObject* object = engine::GameObject::Create("Overview", ui->transform());
    // The last two arguments are null: marking the feature does not depend on them.
    auto* screen = object->AddComponent<FinanceOverviewScreen>(&element, config.get(), nullptr, nullptr);
    UIManager::Start();
    engine::EngineLoop::Step();
    screen->Display(false);
    engine::EngineLoop::Step();
    EXPECT_TRUE(PlayerData::GetFeatureRow(FinanceOverviewScreen::kFinanceWindowId)->HasBeenUsed().Value());
    EXPECT_TRUE(mission->IsCompleted().Value());
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 1.0f);
    engine::Object::DestroyImmediate(ui);
    // Disposed before the rows it listens to are replaced. Emptying the rows afterwards matters
    // because PlayerData is shared, and the used row would carry over into later tests.
    mission->Dispose();
    PlayerData::SetFeatureRows({});
}

// The overview as the window opens it, over the pack's table and a new save: its rows are made
// under the table's area, inside the viewport that cuts them.
class FinanceWindowInTheScene : public testing::OpenSave {
protected:
    // The pack's game data and the finance windows under a UI root with its containers, started.
    engine::GameObject* CreateFinanceWindows() {
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        engine::GameObject* ui = engine::GameObject::Create("UI");
        ui->AddComponent<UIWindowContainer>();
        ui->AddComponent<UIPopupContainer>();
        // The windows are built under the root before UIManager::Start, so they are already there
        // when it starts.
        FinanceScreensUi::CreateInScene(ui->transform());
        UIManager::Start();
        engine::EngineLoop::Step();
        return ui;
    }
};

TEST_F(FinanceWindowInTheScene, OpeningTheOverviewMakesItsRowsInsideTheTable) {
    engine::GameObject* ui = CreateFinanceWindows();
    ASSERT_TRUE(UIManager::OpenWindow(UIWindowId::FinanceOverview, true));
    // Two frames pass before anything is measured, since the checks below need the rows made and
    // laid out.
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(FinanceScreensUi::Overview()->IsVisible());
    FinanceOverviewAdapter* adapter = FinanceScreensUi::Overview()->Adapter();
    ASSERT_FALSE(adapter->Rows().empty());
    engine::GameObject* benefit = adapter->ViewOf("BenefitLossViewModel");
    ASSERT_NE(benefit, nullptr);
    // True when the row and all its parents are active, so a row under a hidden panel would fail.
    EXPECT_TRUE(benefit->ActiveInHierarchy());
    // Both rectangles are in screen space, which makes them comparable although they belong to
    // different parents.
    const engine::ui::Rect row = benefit->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::ui::Rect viewport = engine::GameObject::Find("Viewport")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    // The size is checked first because a row of zero size could pass the three edge checks below.
    EXPECT_GT(row.width, 0);
    EXPECT_GT(row.height, 0);
    EXPECT_GE(row.x, viewport.x);
    EXPECT_LE(row.yMax(), viewport.yMax());
    EXPECT_GE(row.y, viewport.y);
    engine::Object::DestroyImmediate(ui);
}

// Each window titles its value columns in its interval's words (the activity's follow its filter,
// its average last), and every value column, the average's too, lies inside the table's area.
TEST_F(FinanceWindowInTheScene, TheColumnsAreTitledAndEveryColumnFitsTheTable) {
    std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
    // Loaded before the windows are made, because the expected titles are the English texts and
    // not their keys.
    platform::Localization::LoadFromJson("English", std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
    engine::GameObject* ui = CreateFinanceWindows();
    auto titles = [](const UIWindow* window) {
        std::vector<std::string> texts;
        engine::Transform* row = window->transform()->Find("Panel/ColumnTitles");
        // Without a title row the loop is skipped and the list is empty, so the comparison fails
        // with a readable difference and no null is followed.
        for (int c = 0; row && c < row->ChildCount(); ++c) texts.push_back(row->GetChild(c)->gameObject()->GetComponent<engine::ui::Text>()->text());
        return texts;
    };
    // The benefit row's value cells inside the window's viewport, and as many as titles.
    auto cellsFit = [](const UIWindow* window, FinanceOverviewAdapter* adapter, size_t columns) {
        // Looked up by its path from the window, since both finance windows have a viewport of
        // this name.
        const engine::ui::Rect viewport = window->transform()->Find("Panel/Viewport")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        engine::GameObject* benefit = adapter->ViewOf("BenefitLossViewModel");
        // The helper answers with the reason for a failure, and an empty text means that all fits.
        // It is wrapped in std::string because every return of a lambda without a stated type must
        // have the same type.
        if (!benefit) return std::string("no benefit row");
        for (size_t c = 0; c < columns; ++c) {
            engine::Transform* value = benefit->transform()->Find("Value" + std::to_string(c));
            if (!value) return "no value cell " + std::to_string(c);
            const engine::ui::Rect cell = value->GetComponent<engine::ui::RectTransform>()->ScreenRect();
            // Touching the edge is allowed. Only left and right are compared, as this is about the
            // columns.
            if (cell.x < viewport.x || cell.xMax() > viewport.xMax()) return "value cell " + std::to_string(c) + " cut by the table's edge";
        }
        // With 4 columns the cells Value0 to Value3 must exist and Value4 must not, so titles and
        // cells stay equal in number.
        return benefit->transform()->Find("Value" + std::to_string(columns)) ? std::string("a cell without a title") : std::string();
    };

    ASSERT_TRUE(UIManager::OpenWindow(UIWindowId::FinanceOverview, true));
    engine::EngineLoop::Step(2);
    // The overview shows four months and no average; the activity window below uses its fourth
    // column for the average.
    EXPECT_EQ(titles(FinanceScreensUi::Overview()), (std::vector<std::string>{"This month", "Last month", "2 months ago", "3 months ago"}));
    EXPECT_EQ(cellsFit(FinanceScreensUi::Overview(), FinanceScreensUi::Overview()->Adapter(), 4), "");

    ASSERT_TRUE(UIManager::OpenWindow(UIWindowId::FinanceActivity, false));
    engine::EngineLoop::Step(2);
    FinanceActivityScreen* activity = FinanceScreensUi::Activity();
    ASSERT_TRUE(activity->IsVisible());
    EXPECT_EQ(titles(activity), (std::vector<std::string>{"This month", "Last month", "2 months ago", "Average"}));
    EXPECT_EQ(cellsFit(activity, activity->Adapter(), 4), "");
    activity->Holder()->SetTimeInterval(FinanceTimeInterval::Day);
    // The titles are read after one more frame, not directly after the interval changes.
    engine::EngineLoop::Step();
    EXPECT_EQ(titles(activity), (std::vector<std::string>{"Today", "Yesterday", "2 days ago", "Average"}));
    activity->Holder()->SetTimeInterval(FinanceTimeInterval::Week);
    engine::EngineLoop::Step();
    EXPECT_EQ(titles(activity), (std::vector<std::string>{"This week", "Last week", "2 weeks ago", "Average"}));
    // Checked again after two interval changes, since the row may have been filled anew with other
    // values.
    EXPECT_EQ(cellsFit(activity, activity->Adapter(), 4), "");
    engine::Object::DestroyImmediate(ui);
}

}  // namespace
}  // namespace finance_screens_tests
}  // namespace airport
