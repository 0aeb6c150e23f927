#pragma once
// The construction speed-up popup: the buildable's name, the price of finishing at once in hard
// currency ("BaseTranslation/Free" when it is 0) with its button, and the rewarded-ad button whose
// completed ads each take today's next value of seconds off the construction (the last one
// finishing it for free). One instance, driven by the UI manager; it closes after a paid or free
// completion, and when the construction ends by itself. Main thread only.
#include <string>

#include "engine/Object.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIPopup.h"
#include "rx/Disposable.h"
#include "rx/SerialDisposable.h"

namespace airport {
namespace engine::ui {
class Canvas;
class Text;
}  // namespace engine::ui

class BooleanButton;
class SpeedUpBuildableWithAdButton;

class BuildableSpeedUpPopup : public UIPopup, public IBuildableSpeedUpPopup {
public:
    static constexpr const char* kFreeKey = "BaseTranslation/Free";
    static constexpr const char* kAdPastList = "[BuildableSpeedUpPopup] A construction ad counted at or past the list's end removes nothing: ";

    engine::ui::Text* _buildableName = nullptr;
    engine::ui::Text* _speedUpCost = nullptr;
    BooleanButton* _speedUpButton = nullptr;
    SpeedUpBuildableWithAdButton* _speedUpBuildableWithAdButton = nullptr;
    engine::ui::Canvas* _canvas = nullptr;  // on while the popup shows

    BuildableSpeedUpPopup(Orvelle::ScreenElement* element) : UIPopup(element) {}
    ~BuildableSpeedUpPopup() override;

    // IBuildableSpeedUpPopup
    void SetContent(Buildable* buildable) override;
    void OpenThroughContainer() override;
    void CloseThroughContainer() override;
    bool IsOpen() const override { return IsInStack(); }
    Buildable* CurrentBuildable() const override { return _currentBuildable.Get(); }

    void UpdateSpeedUpCost();
    // A completed ad: today's next value off the construction; the whole rest finishes it.
    void PartialSpeedup();
    void Dispose();
    // "{0}{1}" with the price and the hard-currency tag, or the free text for 0.
    static std::string CostText(int32_t price);
    std::string TypeName() const override { return "BuildableSpeedUpPopup"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    engine::Ref<Buildable> _currentBuildable;
    rx::SerialDisposable _speedUpDisposable;
    rx::Disposable _adSpeedupDisposable;
};

}  // namespace airport
