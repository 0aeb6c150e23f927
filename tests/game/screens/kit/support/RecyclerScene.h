/*
 * Builds a scrolling list of ints out of engine objects and lets a test run it, move it and read
 * back where its cells lie. The RecyclerScene constructor turns a ListOptions into a viewport with
 * a content object, and puts the scroll view, adapter, layout and recycler together on the list
 * object. The adapter supplies items and a template per view type, and each cell keeps what was
 * last bound to it. A test constructs the scene, calls Start to run the first frames, and then
 * reads the cells, which it finds through the layout's map from adapter position to holder.
 */
#pragma once
// A recycled list on a canvas for the kit's tests: a 200 x 500 viewport (its own rectangle,
// masked) at the screen's lower-left corner, cells of 200 x 50 by default, over a reactive list
// of ints. Built inactive so the fields are set before the components wake.
#include <any>
#include <functional>
#include <map>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/screens/kit/recycler/RectLayoutSizeWatcher.h"
#include "game/screens/kit/recycler/TypedAdapter.h"
#include "game/screens/kit/recycler/ViewHolder.h"
#include "rx/ReactiveCollection.h"

namespace airport::kit_test_support {

namespace ui = engine::ui;

// Counts its bindings, so a test can tell a reused cell from a new one: after showing item 3 and
// then item 9 it holds bound 9 and binds 2.
class IntCell : public QuenbyRV::ViewHolder {
public:
    uint32_t type = 0;
    int bound = -1;
    int binds = 0;
    uint32_t ViewType() const override { return type; }
    std::string TypeName() const override { return "IntCell"; }

protected:
    void BindData(const std::any& data) override {
        // The cast throws std::bad_any_cast when the data is not exactly an int; the counter below
        // is then left as it was.
        bound = std::any_cast<int>(data);
        ++binds;
    }
};

// Items are ints; an item's view type is given by the test (0 by default), each type its template.
class IntAdapter : public QuenbyRV::TypedAdapter<int> {
public:
    rx::ReactiveCollection<int> items;
    // Receives the item's value, not its position. A type it returns must have a template, and the
    // scene fills in only 0 and 1.
    std::function<uint32_t(int item)> typeOf = [](int) { return 0u; };
    std::map<uint32_t, engine::Prefab> templates;
    std::vector<std::string> hooks;  // "attached 3", "recycled 3", "detached 3"

    rx::ReactiveCollection<int>& Items() override { return items; }
    uint32_t GetItemViewType(int position) override { return typeOf(items.Get(position)); }
    // A view type without a template throws std::out_of_range here.
    const engine::Prefab& GetPrefabForType(uint32_t viewType) override { return templates.at(viewType); }
    // Only this hook writes a position; the two below push the bare words "recycled" and
    // "detached".
    void OnViewAttached(QuenbyRV::ViewHolder& h) override { hooks.push_back("attached " + std::to_string(h.AdapterPosition())); }
    void OnViewRecycled(QuenbyRV::ViewHolder&) override { hooks.push_back("recycled"); }
    void OnViewDetached(QuenbyRV::ViewHolder&) override { hooks.push_back("detached"); }
    std::string TypeName() const override { return "IntAdapter"; }
};

// The builder captures type and size by value because it lives on in the returned prefab after
// this call has ended.
inline engine::Prefab CellTemplate(uint32_t type, engine::Vector2 size) {
    return engine::Prefab("Cell" + std::to_string(type), [type, size](engine::GameObject& root) {
        auto* rt = root.AddComponent<ui::RectTransform>();
        rt->sizeDelta = size;
        root.AddComponent<ui::Image>()->color = engine::Color(0.2f, 0.6f, 0.9f, 1);
        root.AddComponent<IntCell>()->type = type;
    });
}

// gridCells and gridAlignment are read only when grid is true, alignment only when it is false; a
// grid uses spacing on both axes.
struct ListOptions {
    QuenbyRV::Axis orientation = QuenbyRV::Axis::Vertical;
    QuenbyRV::Direction direction = QuenbyRV::Direction::End;
    bool grid = false;
    int gridCells = 3;
    engine::Vector2 viewport{200, 500};
    engine::Vector2 cellSize{200, 50};
    engine::Vector2 position{0, 0};  // the viewport's lower-left corner on the screen
    float spacing = 0;
    QuenbyRV::Padding padding;
    QuenbyRV::LayoutAnchor alignment = QuenbyRV::LayoutAnchor::Start;
    QuenbyRV::GridAnchor gridAlignment = QuenbyRV::GridAnchor::UpperLeft;
    QuenbyRV::ChildSizeControl sizeControl = QuenbyRV::ChildSizeControl::None;
    ui::MovementType movement = ui::MovementType::Clamped;
    bool sizeWatcher = false;
    // When set, the list is created under this transform, and the scene neither makes a canvas nor
    // changes the screen resolution.
    engine::Transform* parent = nullptr;
};

struct RecyclerScene {
    // Stays null when the options give a parent.
    engine::GameObject* canvas = nullptr;
    engine::GameObject* listObject = nullptr;
    ui::ScrollRect* scroll = nullptr;
    ui::RectTransform* content = nullptr;
    IntAdapter* adapter = nullptr;
    // The grid or the linear layout through their common base, which is enough for the settings
    // both share and for reading the cells.
    QuenbyRV::Layout* layout = nullptr;
    QuenbyRV::RecyclerView* list = nullptr;

    explicit RecyclerScene(const ListOptions& o = {}, std::vector<int> items = {}) {
        engine::Transform* parent = o.parent;
        if (!parent) {
            ui::Screen::SetResolution(1000, 1000);
            canvas = engine::GameObject::Create("Canvas");
            canvas->AddComponent<ui::Canvas>();
            auto* crt = canvas->AddComponent<ui::RectTransform>();
            crt->anchorMin = {0, 0};
            crt->anchorMax = {1, 1};
            crt->sizeDelta = {0, 0};
            parent = canvas->transform();
        }
        listObject = engine::GameObject::Create("List", parent);
        listObject->SetActive(false);
        auto* rt = listObject->AddComponent<ui::RectTransform>();
        // With both anchors and the pivot at the lower-left corner, anchoredPosition is the
        // viewport's own lower-left corner and sizeDelta is its size.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = o.position;
        rt->sizeDelta = o.viewport;
        listObject->AddComponent<ui::RectMask2D>();
        auto* contentObject = engine::GameObject::Create("Content", listObject->transform());
        content = contentObject->AddComponent<ui::RectTransform>();
        scroll = listObject->AddComponent<ui::ScrollRect>();
        scroll->content = content;
        scroll->movementType = o.movement;
        // Without inertia the content does not glide on after a movement, so offsets read in later
        // frames stay exact.
        scroll->inertia = false;
        adapter = listObject->AddComponent<IntAdapter>();
        adapter->templates[0] = CellTemplate(0, o.cellSize);
        // Type 1 is twice as high as type 0, 200 x 100 by default, which gives tests a list of
        // mixed sizes.
        adapter->templates[1] = CellTemplate(1, {o.cellSize.x, o.cellSize.y * 2});
        adapter->items = rx::ReactiveCollection<int>(std::move(items));
        if (o.grid) {
            auto* grid = listObject->AddComponent<QuenbyRV::GridLayout>();
            grid->_cellCountOnFixedAxis = o.gridCells;
            grid->_spacing = {o.spacing, o.spacing};
            grid->_childAlignment = o.gridAlignment;
            layout = grid;
        } else {
            auto* linear = listObject->AddComponent<QuenbyRV::LinearLayout>();
            linear->_spacing = o.spacing;
            linear->_childAlignmentOnFixedAxis = o.alignment;
            layout = linear;
        }
        layout->_orientation = o.orientation;
        layout->_expandingDirection = o.direction;
        layout->_padding = o.padding;
        layout->_childSizeControl = o.sizeControl;
        if (o.sizeWatcher) listObject->AddComponent<QuenbyRV::RectLayoutSizeWatcher>();
        list = listObject->AddComponent<QuenbyRV::RecyclerView>();
        listObject->SetActive(true);
    }

    // Starts the list and lets the adapter attach its collection.
    void Start() { engine::EngineLoop::Step(4); }

    // The laid-out cells: adapter position -> the cell's rectangle on the screen.
    std::map<int, ui::Rect> Cells() const {
        std::map<int, ui::Rect> cells;
        for (auto& [position, holder] : layout->Views()) cells[position] = holder->RectTransform()->ScreenRect();
        return cells;
    }
    // Returns null for a position that has no cell laid out. The static cast relies on each
    // template putting an IntCell on its root, so a test that adds its own template must do the
    // same.
    IntCell* CellAt(int position) const {
        auto found = layout->Views().find(position);
        return found == layout->Views().end() ? nullptr : static_cast<IntCell*>(found->second);
    }
    // Moves the content so that the viewport starts `offset` pixels into the list, then lets a frame run.
    void ScrollTo(float offset) {
        layout->MoveContentTo(offset);
        engine::EngineLoop::Step(1);
    }
};

}  // namespace airport::kit_test_support
