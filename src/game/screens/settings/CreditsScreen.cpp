/*
 * Lays out the credits page from a prefab and places the button that opens it. The open button is
 * given the prefab and a holder for the pages, and the page's exit button is given the page it
 * belongs to. A watcher on the holder follows the offering window and disables the pages as it
 * hides, relying on their DestroyOnDisable to remove them.
 */
#include "game/screens/settings/CreditsScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/framework/UIWindowHeader.h"
#include "game/screens/kit/AutoScroll.h"
#include "game/screens/kit/DrawingKit.h"
#include "platform/localization/Localization.h"
#include "rx/Disposable.h"

namespace airport::CreditsUi {

namespace {

using engine::GameObject;
using platform::Localization;

constexpr float kViewWidth = 760.0f;
constexpr float kViewHeight = 460.0f;
const engine::Color kGround{0.04f, 0.05f, 0.08f, 1.0f};

// Takes the pages down when the window that offers them hides.
class CloseCreditsWithWindow : public engine::MonoBehaviour {
public:
    CloseCreditsWithWindow(Orvelle::ScreenElement* window, engine::Transform* holder) : window_(window), holder_(holder) {}
    std::string TypeName() const override { return "CloseCreditsWithWindow"; }

protected:
    void Awake() override {
        // With no window there is nothing to follow, and this component takes no page down.
        if (!window_) return;
        // The first value delivered is skipped, so pages go on a later change to hidden.
        following_ = window_->IsVisible().Skip(1).Subscribe([this](const bool& visible) {
            if (visible || !holder_) return;
            // Pages are gathered before any is disabled, so the index loop does not depend on the
            // holder's children staying in place while pages go. Children without DestroyOnDisable
            // are left alone.
            std::vector<GameObject*> pages;
            for (int i = 0; i < holder_->ChildCount(); ++i)
                if (GameObject* child = holder_->GetChild(i)->gameObject(); child->GetComponent<DestroyOnDisable>()) pages.push_back(child);
            for (GameObject* page : pages) page->SetActive(false);
        });
    }
    void OnDestroy() override { following_.Dispose(); }

private:
    Orvelle::ScreenElement* window_;
    engine::Transform* holder_;
    rx::Disposable following_;
};

void Build(GameObject& root) {
    stand_in::Stretch(&root);
    root.AddComponent<engine::ui::Canvas>()->sortingOrder = kSortingOrder;
    root.AddComponent<engine::ui::Image>()->color = kGround;  // catches every tap under the page
    // The page is 620 high: title from 0 to 40, view from 60 to 520, exit button from 550 to 594.
    // That fits a 720 high screen.
    GameObject* page = stand_in::Box("Page", root.transform(), 0, 0, kViewWidth, kViewHeight + 160);
    if (auto* rect = page->GetComponent<engine::ui::RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = {0, 0};
    }
    stand_in::Label("Title", page->transform(), 0, 0, kViewWidth, 40, Localization::Translate("Menus/Credits/Title"), 30);

    // The text, one line a row, in a view that clips it.
    const std::string text = Localization::Translate("Menus/Credits/Text");
    // Counts line breaks plus one, so a text without any break is one line and an empty text is
    // one too.
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    GameObject* viewport = stand_in::Box("Viewport", page->transform(), 0, 60, kViewWidth, kViewHeight);
    viewport->AddComponent<engine::ui::RectMask2D>();
    // The text gets a quarter of the view (115) free above and below. Ten lines take 280, so the
    // content is 280 + 230 = 510 high; three lines would give 314 and are raised to 461, one more
    // than the view, so there is always something to scroll.
    GameObject* content = stand_in::Box("Content", viewport->transform(), 0, 0, kViewWidth, std::max(kViewHeight + 1, lines * kLineHeight + kViewHeight / 2));
    stand_in::Label("Text", content->transform(), 20, kViewHeight / 4, kViewWidth - 40, lines * kLineHeight, text, kFontSize);
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    scroll->content = content->GetComponent<engine::ui::RectTransform>();
    scroll->viewport = viewport->GetComponent<engine::ui::RectTransform>();
    scroll->horizontal = false;
    scroll->movementType = engine::ui::MovementType::Clamped;
    auto* autoScroll = root.AddComponent<AutoScroll>();
    autoScroll->_scrollView = scroll;

    // 760 / 2 - 80 = 300 centres the 160 wide button.
    engine::ui::Button* exit = stand_in::MakeButton(kExitButtonName, page->transform(), kViewWidth / 2 - 80, kViewHeight + 90, 160, 44,
                                                    Localization::Translate("Menus/Credits/Exit"));
    exit->gameObject()->AddComponent<ExitCreditsButton>()->_gameCredits = &root;
}

}  // namespace

const engine::Prefab& Template() {
    // One prefab for the whole process; Build runs on the root of a page, so the pages share no
    // objects.
    static const engine::Prefab prefab("Credits", &Build);
    return prefab;
}

OpenCreditsButton* AddOpenButton(engine::Transform* parent, float left, float top, float width, float height, engine::Transform* holder,
                                 Orvelle::ScreenElement* window) {
    engine::ui::Button* button = stand_in::MakeButton(kOpenButtonName, parent, left, top, width, height, Localization::Translate("Menus/Credits/Open"));
    auto* open = button->gameObject()->AddComponent<OpenCreditsButton>();
    // The template here, but in Build the exit button's field of the same name is the page itself.
    open->_gameCredits = Template();
    open->_holder = holder;
    // Each call with a holder adds a watcher to it, so two windows sharing a holder would each
    // take down its pages.
    if (holder) holder->gameObject()->AddComponent<CloseCreditsWithWindow>(window, holder);
    return open;
}

}  // namespace airport::CreditsUi
