#pragma once
// The offline-progress popup and its manager. After each offline simulation the manager queues the
// popup on the post-information scheduler (priority 100, ready while the homepage is on top,
// expired 5 minutes after it was queued) when the simulation stopped early or, outside a time
// skip, when the absence used at least ShowCutoffFactor of the offline-time limit; otherwise it
// clears the stored result. The popup reads the result into its texts, then clears it; opened
// without a result (cleared while its entry waited) it closes at once, ending its entry.
//
// Its animation (ReconnectionPopupAnimation) slides it in over a fading background and, from the
// close control, fills the gauge to 100 % before the popup closes.
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/framework/UIPopup.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class PostInformationEntry;
class ReconnectionPopupAnimation;
class SimulationResult;

// The texts the popup shows for a result, worked out apart from the popup.
struct ReconnectionPopupTexts {
    bool stopped = false;  // the stopped-simulation text in place of the time left
    std::string timeLeft, stoppedSimulation;
    std::string commercialFlights, generalAviationFlights;
    std::string contractsInProgress, contractsSucceeded, contractsBroken;
    std::string income, loss, globalReturn;
    engine::Color globalReturnColor{1, 1, 1, 1};
    std::string level, totalTime, totalSimulationTime, progress;
    bool simulationStoppedEarly = false;
};

class ReconnectionPopup : public UIPopup {
public:
    static constexpr float kInformationSeconds = 4.0f;

    explicit ReconnectionPopup(Orvelle::ScreenElement* element) : UIPopup(element) {}
    ~ReconnectionPopup() override;
    static ReconnectionPopup* Instance();
    static ReconnectionPopup* CreateInScene(engine::Transform* parent);

    float ShowCutoffFactor() const { return _showCutoffFactor; }
    // The pack's factor (ReconnectionPopupAnimationInfo), 0.5 without one.
    static float DesignedShowCutoffFactor();
    void SetShowCutoffFactor(float factor) { _showCutoffFactor = factor; }
    // "-" for 0, else with group separators.
    static std::string GetFormattedNumber(int64_t number);
    // The return's text and colour: (I - L) / L as a percentage, "-" in white when there is nothing to show.
    static std::pair<std::string, engine::Color> GlobalReturn(int64_t income, int64_t loss);
    static ReconnectionPopupTexts Texts(const SimulationResult& result, int64_t contractsInProgress, int32_t level, int64_t limitSeconds,
                                        int32_t defaultSpeed);
    void SwitchInformationPopup();
    bool InformationShown() const;
    std::string TypeName() const override { return "ReconnectionPopup"; }

    engine::ui::Text* _stoppedSimulationText = nullptr;
    engine::ui::Text* _totalSimulationTime = nullptr;
    engine::ui::Text* _timeLeft = nullptr;
    engine::ui::Text* _timeLeftLabel = nullptr;
    engine::ui::Text* _commercialFlights = nullptr;
    engine::ui::Text* _generalAviationFlights = nullptr;
    engine::ui::Text* _contractsInProgress = nullptr;
    engine::ui::Text* _contractsSucceded = nullptr;
    engine::ui::Text* _contractsBroken = nullptr;
    engine::ui::Text* _income = nullptr;
    engine::ui::Text* _loss = nullptr;
    engine::ui::Text* _globalReturn = nullptr;
    engine::GameObject* _informationPopup = nullptr;
    engine::ui::Button* _informationButton = nullptr;
    engine::ui::Text* _level = nullptr;
    engine::ui::Text* _totalTime = nullptr;
    engine::GameObject* _simulationStoppedEarly = nullptr;
    engine::ui::Text* _progressText = nullptr;
    engine::ui::Button* _closeButton = nullptr;
    ReconnectionPopupAnimation* _animation = nullptr;

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void OnDestroy() override;

private:
    float _showCutoffFactor = 0.5f;
    rx::Disposable _infoCloseRoutine;
};

class ReconnectionPopupManager : public engine::MonoBehaviour {
public:
    // Made before the save loads, to hear the load's offline simulation; without a popup of its
    // own it opens the scene's (ReconnectionPopup::Instance), made with the screens.
    explicit ReconnectionPopupManager(ReconnectionPopup* popup = nullptr) : _reconnectionPopup(popup) {}
    ~ReconnectionPopupManager() override { _simulation.Dispose(); }
    // The decision after an offline simulation; a result not to show is cleared.
    bool ShouldOpenReconnectionPopup();
    static bool ShouldOpen(bool stoppedEarly, bool skippingTime, float remainingSeconds, float limitSeconds, float cutoffFactor);
    PostInformationEntry GetEventNotification();
    rx::Observable<bool> OpenReconnectionPopupObservable();
    std::string TypeName() const override { return "ReconnectionPopupManager"; }

protected:
    void Awake() override;
    void OnDestroy() override { _simulation.Dispose(); }

private:
    ReconnectionPopup* Popup() const { return _reconnectionPopup ? _reconnectionPopup : ReconnectionPopup::Instance(); }
    ReconnectionPopup* _reconnectionPopup;
    rx::Disposable _simulation;
};

}  // namespace airport
