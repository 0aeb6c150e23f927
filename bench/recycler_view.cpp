// Cost of a frame of a recycled list being scrolled: a vertical list of 10,000 items and one of
// 100 (cells of 50 px in a 500 px viewport), each moved by one cell a frame from its start to its
// end and back, a whole engine frame each time (the scroll view's late update, the list's view
// update when the scroll passed its threshold, cells re-bound and recycled). The list's work must
// not grow with its length: a frame of the long list should cost within 1.2 times a frame of the
// short one, and once the first pass is done no cell is created or destroyed any more.
//
// Counters: us_per_frame; cells_created_after_first_pass and cells_destroyed_after_first_pass
// (both should be 0); cells_laid_out (the cells the list keeps at a time).
#include <benchmark/benchmark.h>

#include <any>
#include <numeric>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/screens/kit/recycler/TypedAdapter.h"
#include "game/screens/kit/recycler/ViewHolder.h"

namespace airport {
namespace {

namespace ui = engine::ui;

constexpr float kCell = 50;
constexpr float kViewport = 500;

class LabelCell : public QuenbyRV::ViewHolder {
public:
    ui::Text* label = nullptr;
    uint32_t ViewType() const override { return 0; }

protected:
    void BindData(const std::any& data) override { value_ = std::any_cast<int>(data); }

private:
    int value_ = 0;
};

class NumberAdapter : public QuenbyRV::SingleViewTypeAdapter<int> {
public:
    rx::ReactiveCollection<int> items;
    rx::ReactiveCollection<int>& Items() override { return items; }
};

struct ScrolledList {
    engine::GameObject* listObject = nullptr;
    QuenbyRV::RecyclerView* list = nullptr;
    QuenbyRV::Layout* layout = nullptr;

    explicit ScrolledList(int count) {
        RuntimeRegistry::ResetAll();
        engine::Debug::SetStandardErrorEnabled(false);
        engine::Debug::SetMinimumLevel(engine::LogType::Error);
        ui::Screen::SetResolution(1280, 720);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        listObject = engine::GameObject::Create("List", canvas->transform());
        listObject->SetActive(false);
        auto* rt = listObject->AddComponent<ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {300, kViewport};
        listObject->AddComponent<ui::RectMask2D>();
        auto* content = engine::GameObject::Create("Content", listObject->transform())->AddComponent<ui::RectTransform>();
        auto* scroll = listObject->AddComponent<ui::ScrollRect>();
        scroll->content = content;
        scroll->movementType = ui::MovementType::Clamped;
        scroll->inertia = false;
        auto* adapter = listObject->AddComponent<NumberAdapter>();
        std::vector<int> numbers(static_cast<size_t>(count));
        std::iota(numbers.begin(), numbers.end(), 0);
        adapter->items = rx::ReactiveCollection<int>(std::move(numbers));
        adapter->_itemViewHolder = engine::Prefab("Cell", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>()->sizeDelta = {300, kCell};
            root.AddComponent<ui::Image>();
            auto* text = engine::GameObject::Create("Label", root.transform())->AddComponent<ui::Text>();
            root.AddComponent<LabelCell>()->label = text;
        });
        layout = listObject->AddComponent<QuenbyRV::LinearLayout>();
        list = listObject->AddComponent<QuenbyRV::RecyclerView>();
        listObject->SetActive(true);
        engine::EngineLoop::Step(4);
    }
    float Range() { return layout->ScrollableRange(); }
};

void BM_RecyclerScroll(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ScrolledList scene(count);
    const float range = scene.Range();
    float offset = 0, step = kCell;
    // The first pass, start to end, fills the pool.
    while (offset < range) {
        offset += step;
        scene.layout->MoveContentTo(offset);
        engine::EngineLoop::Step(1);
    }
    const int created = scene.list->CellsCreated(), destroyed = scene.list->CellsDestroyed();
    step = -kCell;
    for (auto _ : state) {
        offset += step;
        if (offset <= 0 || offset >= range) step = -step;  // back and forth, one cell a frame
        scene.layout->MoveContentTo(offset);
        engine::EngineLoop::Step(1);
    }
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cells_created_after_first_pass"] = scene.list->CellsCreated() - created;
    state.counters["cells_destroyed_after_first_pass"] = scene.list->CellsDestroyed() - destroyed;
    state.counters["cells_laid_out"] = static_cast<double>(scene.layout->Views().size());
    RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_RecyclerScroll)->Arg(10000)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace airport
