#pragma once
// The tutorial's overlay, a scene singleton above the game's screens: shown (and catching input)
// while a funnel is in progress, cleared and hidden when none is. It holds the dialog panel that the
// show-dialog and hide-dialog actions open and close (their behaviour is registered here), and the
// highlights, arrow frames and radar waves that the UI hooks' hint behaviours ask for.
#include <functional>
#include <memory>
#include <vector>

#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/tinkerholt/Singleton.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui
}  // namespace engine

class FTUEArrowFrame;
class FTUEDialog;
class FTUEDialogPanel;
class FTUEHighlight;
class FunnelBlock;

class FTUEController : public Tinkerholt::Singleton<FTUEController> {
public:
    struct Parts {
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        FTUEDialogPanel* dialog = nullptr;
        // The templates: each makes one highlight or arrow frame under the parent given.
        std::function<FTUEHighlight*(engine::Transform*)> highlightTemplate;
        engine::Transform* highlightContainer = nullptr;
        std::function<FTUEArrowFrame*(engine::Transform*)> arrowFrameTemplate;
        // The one radar-wave emitter, moved under its target while shown.
        engine::GameObject* radarWaves = nullptr;
    };
    explicit FTUEController(const Parts& parts);
    ~FTUEController() override;

    // The show-dialog and hide-dialog actions' behaviour (registered once; the constructor does it).
    static void RegisterKinds();

    void StartDialog(FunnelBlock& block, FTUEDialog& dialog);
    void CloseDialog();

    // None when the target's object is not active in the scene.
    FTUEHighlight* Highlight(engine::ui::RectTransform* target, bool animate, bool focus);
    void CloseHighlight(FTUEHighlight* highlight);
    void CloseAllHighlights();
    FTUEArrowFrame* ShowArrow(engine::ui::RectTransform* target, Direction direction);
    void CloseArrowFrame(FTUEArrowFrame* arrowFrame);
    void CloseAllArrowFrames();
    void StartRadarWaves(engine::ui::RectTransform* target);
    void StopRadarWaves();

    void Toggle(bool inProgress);
    void Show();
    void Hide();
    void Clear();

    const Parts& GetParts() const { return _parts; }
    const std::vector<FTUEHighlight*>& Highlights() const { return _highlights; }
    const std::vector<FTUEArrowFrame*>& ArrowFrames() const { return _arrowFrames; }
    bool RadarWavesShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Parts _parts;
    std::vector<FTUEHighlight*> _highlights;
    std::vector<FTUEArrowFrame*> _arrowFrames;
    rx::Disposable _inProgress;
};

}  // namespace airport
