// Cost of the world-anchored UI in one live frame of the busy airport (bench_busy_airport_frame's):
// the frame with the elements shown and following their objects through the main camera, and the
// same frame with them hidden, in the same run. Shown: a delay tag over each of 20 aircraft (the
// pool holds 20), 50 earning pop-ups (relaunched as they end) and 40 construction timers over
// sites under construction. The difference of the two is what the shown elements cost.
#include "support/BusyAirport.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/buildables/terminal/Decoration.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/UIElementsDisplayer.h"

namespace airport {
namespace {

// A site under construction with no save and no configuration: what a construction timer reads.
class BenchSite : public Decoration {
public:
    std::string GetTableName() const override { return "decoration"; }
    void AddToSave() override {}
    void MoveInSave() override {}
    void ActivateInSave() override {}
    void RemoveFromSave() override {}
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override { return {}; }
    BuilderStatus CurrentBuilderStatus() const override { return BuilderStatus::BeingConstructed; }
};

using Kind = UIElementsDisplayer::UiElementType;

// A camera straight above the sites, 1 pixel a metre on a 1280 x 720 screen: the elements are
// placed through the main camera, as in play.
void PlaceTopDownCamera() {
    engine::ui::Screen::SetResolution(1280, 720);
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(360.0f);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(2000.0f);
    camera->transform()->SetPosition({0.0f, 1000.0f, 0.0f});
    camera->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
}

class WorldUi {
public:
    explicit WorldUi(bool shown) : shown_(shown) {
        WorldElementTemplates::CreateInScene(12);
        PlaceTopDownCamera();
        for (int i = 0; i < 40; ++i) {
            auto* site = engine::GameObject::Create("Site" + std::to_string(i))->AddComponent<BenchSite>();
            site->transform()->SetPosition({static_cast<float>(i * 10 - 200), 0, -100});
            sites_.push_back(site);
        }
    }
    // Before each frame: every element that should show is asked for (a no-op once shown).
    void Ask(BusyAirport& airport) {
        if (!shown_) return;
        for (BenchSite* site : sites_) UIElementsDisplayer::SetBuildableConstructionElement(site, BuilderStatus::BeingConstructed, "01m", 0.5f);
        int tags = 0;
        for (const auto& aircraft : airport.Aircraft())
            if (!aircraft->IsGone() && tags < 20) {
                UIElementsDisplayer::UpdateAircraftDelayElement(aircraft.get(), 600, true);
                ++tags;
            }
        for (int i = 0; i < 50; ++i)
            if (ShownOf(Kind::MoneyEarningPaxFeedback) < 50) UIElementsDisplayer::DisplayNewEarning(120, {static_cast<float>(i), 0, 0});
    }
    static int ShownOf(Kind kind) {
        int shown = 0;
        for (IUIElement* element : UIElementsDisplayer::Pool(kind)) shown += element->IsVisible() ? 1 : 0;
        return shown;
    }

private:
    bool shown_;
    std::vector<BenchSite*> sites_;
};

void BM_WorldUiFrame(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    RuntimeRegistry::ResetAll();
    {
        BusyAirport airport;
        WorldUi ui(shown);
        const int warmUpFrames = static_cast<int>(3 * 3600 / (kFrameRealSeconds * airport.Speed()));
        for (int i = 0; i < warmUpFrames; ++i) airport.Frame();
        for (auto _ : state) {
            ui.Ask(airport);
            airport.Frame();
        }
        state.counters["delay_tags"] = WorldUi::ShownOf(Kind::AircraftDelay);
        state.counters["earnings"] = WorldUi::ShownOf(Kind::MoneyEarningPaxFeedback);
        state.counters["timers"] = WorldUi::ShownOf(Kind::BuilderConstructionTimer);
    }
    RuntimeRegistry::ResetAll();
}
BENCHMARK(BM_WorldUiFrame)->Arg(1)->Arg(0)->ArgName("shown")->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace airport
