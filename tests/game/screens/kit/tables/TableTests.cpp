/*
 * Exercises the sample contract table and the group that switches between tables, by building
 * small object trees and pressing their buttons and toggles. SampleTable connects header, columns,
 * filters and row prefab while its root is inactive, then activates it and runs a frame so that
 * the table can set itself up. The tests add rows and compare two readings: Shown follows the
 * objects under the container and so tells their order, while Visible asks the table's rows and so
 * tells what a filter hides. The group test uses a table that only counts the calls it gets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/tables/ExampleContractTable.h"

namespace airport {
namespace table_tests {

namespace ui = engine::ui;

// The sample table with three sortable columns' buttons and three filter toggles.
struct SampleTable {
    engine::GameObject* root = engine::GameObject::Create("Table");
    ExampleContractTable* table = nullptr;
    std::vector<ui::Button*> columns;
    std::vector<CustomToggle*> filters;
    engine::Transform* container = nullptr;

    SampleTable() {
        // Kept inactive until the header, filter group, container and row prefab are assigned,
        // since the table reads them when it starts.
        root->SetActive(false);
        container = engine::GameObject::Create("Rows", root->transform())->transform();
        auto* header = engine::GameObject::Create("Header", root->transform())->AddComponent<ExampleContractHeader>();
        for (int i = 0; i < 3; ++i) {
            auto* column = engine::GameObject::Create("Column" + std::to_string(i), header->transform());
            auto* columnHeader = column->AddComponent<ExampleContractColumnHeader>();
            columnHeader->_button = column->AddComponent<ui::Button>();
            // Both lists are filled in the same pass, so columns[i] is the button of
            // header->_columnHeaders[i].
            columns.push_back(columnHeader->_button);
            header->_columnHeaders.push_back(columnHeader);
        }
        auto* group = engine::GameObject::Create("Filters", root->transform())->AddComponent<ExampleContractFilterGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* filterObject = engine::GameObject::Create("Filter" + std::to_string(i), group->transform());
            auto* filter = filterObject->AddComponent<TableFilterOf<ExampleContractRowData>>();
            filter->_button = filterObject->AddComponent<CustomToggle>();
            // Lets a selected filter be switched off again, which the filter test does after each
            // case.
            filter->_button->_allowDeselect = true;
            filters.push_back(filter->_button);
            group->_filters.push_back(filter);
        }
        table = root->AddComponent<ExampleContractTable>();
        table->_header = header;
        table->_filterGroup = group;
        table->_rowContainer = container;
        table->_rowPrefab = engine::Prefab("Row", [](engine::GameObject& row) {
            auto* r = row.AddComponent<ExampleContractRow>();
            // The text sits on the row's own object, where the tests find it with GetComponent.
            r->_text = row.AddComponent<ui::Text>();
        });
        root->SetActive(true);
        engine::EngineLoop::Step(1);  // the table initialises itself at start
    }
    void Add(std::vector<float> values) {
        for (float v : values) {
            ExampleContractRowData data;
            // Only the first value is set, the one the tests sort and filter by; the other fields
            // keep their defaults.
            data.firstValue = v;
            table->AddRow(data);
        }
    }
    // The rows' values in the container's order.
    std::vector<float> Shown() const {
        // Reads the child objects, so a row just removed can still appear until the frame ends and
        // its object is gone.
        std::vector<float> values;
        for (int i = 0; i < container->ChildCount(); ++i)
            if (auto* row = container->GetChild(i)->gameObject()->GetComponent<ExampleContractRow>()) values.push_back(row->Data().firstValue);
        return values;
    }
    // Goes through the table's own row list, so the result does not depend on how the container's
    // children are ordered.
    std::vector<float> Visible() const {
        std::vector<float> values;
        for (auto* row : table->Rows())
            if (row->IsVisible()) values.push_back(row->Data().firstValue);
        return values;
    }
};

TEST(Table, RowsGetIdsInOrderOfAdditionAndWriteTheirData) {
    SampleTable t;
    t.Add({3, -1, 2});
    ASSERT_EQ(t.table->RowCount(), 3);
    EXPECT_EQ(t.table->Rows()[0]->ID(), 0);
    EXPECT_EQ(t.table->Rows()[2]->ID(), 2);
    // std::to_string writes six decimals, so the expected text is "3.000000".
    EXPECT_EQ(t.table->Rows()[0]->GetComponent<ui::Text>()->text(), std::to_string(3.0f));
    t.table->RemoveAll();
    EXPECT_EQ(t.table->RowCount(), 0);
    t.table->RemoveAll();  // empty: nothing
    EXPECT_EQ(t.table->RowCount(), 0);
}

TEST(Table, RemovedIdsAreNeverGivenAgainAndAnUnknownIdChangesNothing) {
    SampleTable t;
    t.Add({10, 20, 30});
    EXPECT_TRUE(t.table->RemoveRow(1));
    t.Add({40});
    // Ids 0, 1 and 2 were given out and 1 was removed, leaving two rows. An id taken from the row
    // count would be 2, which the last row still has.
    EXPECT_EQ(t.table->Rows().back()->ID(), 3);  // not 2 again
    // Started only now, so that an error found below comes from the failed removal.
    engine::LogCapture log;
    EXPECT_FALSE(t.table->RemoveRow(1));
    EXPECT_FALSE(log.Messages(engine::LogType::Error).empty());
    EXPECT_EQ(t.table->RowCount(), 3);
    // The rows left have ids 0, 2 and 3. Id 3 is at index 2, so this also shows that removal goes
    // by id and not by index.
    EXPECT_TRUE(t.table->RemoveRow(3));
    EXPECT_EQ(t.table->RowCount(), 2);
}

TEST(Table, ColumnClicksCycleTheSortingOrder) {
    SampleTable t;
    t.Add({2, -5, 7, 0});
    engine::EngineLoop::Step(1);
    struct Click {
        int column;
        SortingOrder order;
        std::vector<float> shown;
    };
    // The rows are sorted by value; Ascending shows the sorted list reversed, Descending in its
    // order, Unsorted in the order of addition.
    const Click clicks[] = {
        {2, SortingOrder::Ascending, {7, 2, 0, -5}},
        {2, SortingOrder::Descending, {-5, 0, 2, 7}},
        {2, SortingOrder::Unsorted, {2, -5, 7, 0}},
        {2, SortingOrder::Ascending, {7, 2, 0, -5}},
        {0, SortingOrder::Ascending, {7, 2, 0, -5}},  // another column: back to the default order
    };
    auto* header = t.table->_header;
    // The clicks build on each other: each starts from the column and order the one before it
    // left.
    for (const Click& click : clicks) {
        t.columns[static_cast<size_t>(click.column)]->Press();
        EXPECT_EQ(header->GetCurrentSortingOrder(), click.order) << click.column;
        EXPECT_EQ(t.Shown(), click.shown) << click.column << " " << static_cast<int>(click.order);
    }
    // A different column starts at the default whatever order it had.
    header->_columnHeaders[2]->SetSortingOrder(SortingOrder::Descending);
    // Column 0 is the current one after the loop. Column 2 was just set to Descending, so carrying
    // on its cycle would give Unsorted; Ascending proves the restart.
    t.columns[2]->Press();
    EXPECT_EQ(header->GetCurrentSortingOrder(), SortingOrder::Ascending);
}

TEST(Table, UnsortedAfterARemovalStillShowsTheOrderOfAddition) {
    SampleTable t;
    t.Add({5, 1, 4, 2});
    // Id 0 is the row with value 5, so 1, 4 and 2 remain, and the 3 added later comes after them.
    t.table->RemoveRow(0);
    engine::EngineLoop::Step(1);  // the removed row's object goes at the end of the frame
    t.Add({3});
    for (int i = 0; i < 3; ++i) t.columns[2]->Press();  // Ascending, Descending, Unsorted
    EXPECT_EQ(t.Shown(), (std::vector<float>{1, 4, 2, 3}));
}

TEST(Table, FiltersShowTheRowsTheirPredicateKeeps) {
    SampleTable t;
    t.Add({-2, 0, 3});
    struct Case {
        int filter;
        std::vector<float> visible;
    };
    // Filter 1 keeps values from 0 up, filter 2 values up to 0, and filter 0 keeps all rows. The
    // row with 0 passes each of them, which pins down both limits.
    const Case cases[] = {{1, {0, 3}}, {2, {-2, 0}}, {0, {-2, 0, 3}}};
    for (const Case& c : cases) {
        t.filters[static_cast<size_t>(c.filter)]->SetSelected(true, true);
        EXPECT_EQ(t.Visible(), c.visible) << c.filter;
        // Switched off so that the next filter is checked alone.
        t.filters[static_cast<size_t>(c.filter)]->SetSelected(false, true);
    }
    engine::LogCapture log;
    // No predicate is given to this filter. Applying it must log the error and leave the rows as
    // filter 1 had them.
    auto* undefined = engine::GameObject::Create("Undefined")->AddComponent<TableFilterOf<ExampleContractRowData>>();
    t.filters[1]->SetSelected(true, true);
    t.table->ApplyFilter(*undefined);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Table] Filter method undefined."));
    EXPECT_EQ(t.Visible(), (std::vector<float>{0, 3}));
}

// The overrides do not call the base class, so the group can be tested by its calls alone, without
// rows or a header.
struct CountingTable : Table {
    int refreshes = 0, clears = 0, initialized = 0;
    void Initialize() override { ++initialized; }
    void Refresh() override { ++refreshes; }
    void Clear() override { ++clears; }
};

TEST(TableGroup, ShowsTheSelectedTableAndClearsTheOthers) {
    auto* root = engine::GameObject::Create("Group");
    auto* group = root->AddComponent<TableGroup>();
    std::vector<CountingTable*> tables;
    std::vector<ui::Canvas*> canvases;
    for (int i = 0; i < 2; ++i) {
        auto* entry = engine::GameObject::Create("Entry" + std::to_string(i), root->transform());
        tables.push_back(entry->AddComponent<CountingTable>());
        canvases.push_back(entry->AddComponent<ui::Canvas>());
        auto* toggle = engine::GameObject::Create("Toggle" + std::to_string(i), root->transform())->AddComponent<CustomToggle>();
        // Each entry ties a toggle to the canvas it shows and the table behind that canvas.
        group->_tables.push_back({toggle, canvases.back(), tables.back()});
    }
    // Initializing sets up the tables but shows none of them: both canvases stay off until
    // something is selected.
    group->Initialize();
    EXPECT_FALSE(canvases[0]->Enabled());
    EXPECT_FALSE(canvases[1]->Enabled());
    EXPECT_EQ(tables[0]->initialized, 1);
    group->NavigateTo(1);
    EXPECT_TRUE(canvases[1]->Enabled());
    EXPECT_FALSE(canvases[0]->Enabled());
    EXPECT_EQ(tables[1]->refreshes, 1);
    EXPECT_EQ(tables[0]->clears, 1);
    // Reaches the hidden table too: table 0 goes from 0 refreshes to 1, and table 1, refreshed
    // once when it was shown, to 2.
    group->RefreshAll();
    EXPECT_EQ(tables[0]->refreshes, 1);
    EXPECT_EQ(tables[1]->refreshes, 2);
}

}  // namespace table_tests
}  // namespace airport
