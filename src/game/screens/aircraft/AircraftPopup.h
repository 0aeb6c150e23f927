#pragma once
// The aircraft popup, opened by tapping an aircraft on the airfield (UIManager::OpenAircraftPopup):
// the aircraft's flight, airline, model, route and status over its service timers, one line for
// each AircraftPopupStatus the twin holds, in the steps' order (parking, unboarding, boarding,
// pushback, then the services), each with its timer style (the pack's first of its type): the icon colour and
// title, the status text in its colour and a progress bar (with "done / total" for the styles that
// show steps). The lines follow the twin every frame; the popup closes itself when its aircraft
// goes, and its close button (CloseAircraftPopupButton) closes it through the UI manager.
// Stand-in shapes until the designers' artwork exists.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/screens/framework/TypedScreens.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class Aircraft;
class AircraftPopupStatus;
class AircraftPopupTimerStyle;
class IEngineAircraft;
enum class AircraftPopupTimerStyleType : int32_t;

class AircraftPopup : public TypedUIPopup<PopupConfig>, public IAircraftPopup {
public:
    static constexpr int kMaxTimerLines = 10;

    struct TimerLine {
        engine::GameObject* root = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* status = nullptr;
        engine::ui::Text* steps = nullptr;
        engine::ui::Image* progress = nullptr;  // a filled bar
    };
    struct Parts {
        engine::ui::Canvas* _canvas = nullptr;
        engine::ui::Text* _flight = nullptr;
        engine::ui::Text* _airline = nullptr;
        engine::ui::Text* _model = nullptr;
        engine::ui::Text* _route = nullptr;
        engine::ui::Text* _status = nullptr;
        std::vector<TimerLine> _timers;
    };
    // What one timer line shows.
    struct LineContent {
        AircraftPopupTimerStyleType type{};
        std::string title;
        std::string statusText;
        engine::Color statusColour{1, 1, 1, 1};
        float fill = 0;  // 0..1
        std::string steps;  // "done / total", empty when the style shows no steps
    };

    AircraftPopup(Orvelle::ScreenElement* element, const PopupConfig* config, std::vector<const AircraftPopupTimerStyle*> styles, Parts parts)
        : TypedUIPopup<PopupConfig>(element, config), _styles(std::move(styles)), _parts(std::move(parts)) {}
    ~AircraftPopup() override;

    void SetContent(Aircraft* aircraft) override;
    Aircraft* CurrentAircraft() const override { return _aircraft.Get(); }
    // Through the popup container, every other popup closed first.
    void OpenThroughContainer() override;
    void CloseThroughContainer() override;
    bool IsOpen() const override { return IsInStack(); }
    const Parts& GetParts() const { return _parts; }
    // The lines of the twin as they read now, in the order of their types.
    std::vector<LineContent> Lines() const;
    // The total a line's progress counts toward: the seats for the passenger lines, the fuel,
    // meals or data the flight needs for the service lines, 1 for the fractions.
    static float TotalOf(const IEngineAircraft& twin, AircraftPopupTimerStyleType type);
    void RefreshNow();
    static AircraftPopup* Instance();
    // The popup under `parent` (a screen canvas), set on the UI manager.
    static AircraftPopup* CreateInScene(engine::Transform* parent);
    std::string TypeName() const override { return "AircraftPopup"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    std::vector<const AircraftPopupTimerStyle*> _styles;
    Parts _parts;
    engine::Ref<Aircraft> _aircraft;
};

// Closes the aircraft popup.
class CloseAircraftPopupButton : public Orvelle::BaseButton {
public:
    std::string TypeName() const override { return "CloseAircraftPopupButton"; }

protected:
    void OnClick() override;
};

}  // namespace airport
