/*
 * Holds the behaviour of the development scripts, a reusable confirmation popup and log hooks with
 * empty bodies. The two base scripts act in Awake, before any per-frame work, so a derived class
 * that overrides Awake must still call the base one to be removed.
 */
#include "game/scene/host/DevelopmentAids.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/ScreenLayer.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/views/aircraft/GeneralAviationAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

// Immediate destruction takes effect within this call; an ordinary Destroy would leave the object
// in place until the end of the frame.
void DevelopmentOnlyObject::Awake() { engine::Object::DestroyImmediate(gameObject()); }

void DevelopmentOnlyScript::Awake() { engine::Object::DestroyImmediate(this); }

void DebugGASpaceStart::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Space)) return;
    GameEngine* gameEngine = GameEngine::Instance();
    if (!gameEngine) return;
    for (Aircraft* aircraft : gameEngine->AircraftList()) {
        auto* generalAviation = dynamic_cast<GeneralAviationAircraft*>(aircraft);
        if (!generalAviation) continue;
        const GeneralAviationEngineAircraft* twin = generalAviation->GeneralAviationTwin();
        if (!twin || !twin->CooldownTimerIsRunning()) continue;
        generalAviation->Tap();
        return;
    }
}

void PopupDebug::Show(const std::string& title, const std::string& text, std::function<void()> positiveAction) {
    if (_title) _title->SetText(title);
    if (_text) _text->SetText(text);
    if (_positiveButton) {
        // The button outlives each showing, so the earlier listener has to go first; otherwise one
        // press would also run the action of the previous Show.
        _positiveButton->onClick.RemoveAllListeners();
        _positiveButton->onClick.AddListener([this, positiveAction = std::move(positiveAction)] {
            // Calling an empty std::function throws, so a popup without an action goes straight to
            // closing.
            if (positiveAction) positiveAction();
            if (_screenElement) _screenElement->Close();
        });
    }
    if (_screenElement) _screenElement->Open(ScreenLayer::Popup);
}

void DebugPathComputing::AddDebugLog(const std::string&) {}

void SlackUtils::SendToHlvTesting(const std::string&) {}
void SlackUtils::SendToDebug(const std::string&, bool) {}

}  // namespace airport
