#include "game/screens/hud/RunningGameUi.h"

#include <memory>
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/BuildableInformationPopupUi.h"
#include "game/screens/buildables/BuildableServicePopupsUi.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "game/screens/buildables/FuelDepotPopupInfo.h"
#include "game/screens/buildables/FuelOrderPopup.h"
#include "game/screens/framework/AndroidBackManager.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/GenericFeedbackPopup.h"
#include "game/screens/framework/UIGenericPopups.h"
#include "game/scene/ui/PostInformationTriggers.h"
#include "game/screens/framework/UICanvasesHandler.h"
#include "game/screens/framework/UIManagerStarter.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/hud/HudOverlays.h"
#include "game/screens/hud/ManagementListUi.h"
#include "game/screens/hud/WindowHeaderUi.h"
#include "game/screens/kit/NotificationBadgeViews.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/hud/UIHygieneMode.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/startup/InGameLoading.h"
#include "platform/localization/Localization.h"
#include "rx/CompositeDisposable.h"
#include "game/screens/kit/DrawingKit.h"

namespace airport {
namespace {

RunningGameUi* g_instance = nullptr;
const RuntimeReset kReset("ui.RunningGameUi", [] { g_instance = nullptr; });

const engine::Color kBarColor{0.08f, 0.1f, 0.14f, 0.85f};
const engine::Color kButtonColor{0.2f, 0.32f, 0.5f, 1};
const engine::Color kPanelColor{0.1f, 0.12f, 0.16f, 0.92f};
const engine::Color kTrackColor{0.25f, 0.27f, 0.3f, 1};
const engine::Color kTextColor{0.92f, 0.94f, 0.96f, 1};
const engine::Color kVeilColor{0, 0, 0, 0.6f};

using engine::GameObject;
using engine::ui::RectTransform;

// A rectangle anchored at one point of its parent (anchor and pivot alike), placed at `at`.
using ui_shapes::AddImage;
using ui_shapes::Place;
using builder_ui::Stretch;

engine::ui::Text* AddLabel(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, const std::string& text) {
    return ui_shapes::AddLabel(parent, name, at, size, text, RunningGameUi::kFontSize);
}

GameObject* Root(const std::string& name, int sortingOrder, engine::ui::Canvas** canvas = nullptr) {
    GameObject* root = GameObject::Create(name);
    Stretch(root);
    auto* c = root->AddComponent<engine::ui::Canvas>();
    c->sortingOrder = sortingOrder;
    if (canvas) *canvas = c;
    return root;
}

// A centred panel with a title, a text and up to three buttons: the stand-in of a generic popup.
struct PopupPanel {
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    engine::ui::Button* buttons[3] = {};
    engine::ui::Text* buttonTexts[3] = {};
};

PopupPanel MakePanel(const std::string& name, int buttons) {
    PopupPanel panel;
    GameObject* root = Root(name, 30, &panel.canvas);
    GameObject* box = GameObject::Create("Panel", root->transform());
    Place(box, {0.5f, 0.5f}, {0, 0}, {480, 200});
    AddImage(box, kPanelColor, true);
    panel.title = AddLabel(box->transform(), "Title", {16, -12}, {448, 28}, "");
    panel.text = AddLabel(box->transform(), "Text", {16, -48}, {448, 80}, "");
    for (int i = 0; i < buttons; ++i) {
        GameObject* button = GameObject::Create("Button" + std::to_string(i + 1), box->transform());
        Place(button, {0, 0}, {16.0f + 152.0f * static_cast<float>(i), 12}, {140, 40});
        AddImage(button, kButtonColor, true);
        panel.buttons[i] = button->AddComponent<engine::ui::Button>();
        panel.buttonTexts[i] = AddLabel(button->transform(), "Label", {10, -8}, {120, 28}, "");
    }
    return panel;
}

// Follows an element's visibility with a canvas, and the in-game loading's text with a label (the
// simulation overlay's).
class ElementCanvas : public engine::MonoBehaviour {
public:
    ElementCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas, engine::ui::Text* loadingText)
        : element_(element), canvas_(canvas), loadingText_(loadingText) {}
    ~ElementCanvas() override { subscriptions_.Dispose(); }

protected:
    void Awake() override {
        // Shown with its element, or over the screens as they are (a request that keeps them open).
        const auto refresh = [this](const bool&) { canvas_->SetEnabled(element_->IsVisible().Value() || InGameLoading::ShownOverScreens().Value()); };
        subscriptions_.Add(element_->IsVisible().Subscribe(refresh));
        subscriptions_.Add(InGameLoading::ShownOverScreens().Subscribe(refresh));
        subscriptions_.Add(InGameLoading::Text().Subscribe([this](const std::string& text) { loadingText_->SetText(text); }));
    }
    void OnDestroy() override { subscriptions_.Dispose(); }

private:
    Orvelle::ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    engine::ui::Text* loadingText_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace

// The elements of the popups and overlays built here live as long as the UI scene.
struct RunningGameUi::Elements {
    Orvelle::ScreenElement information{&UIManager::ScreenStack(), "GenericInformationPopup"};
    Orvelle::ScreenElement warning{&UIManager::ScreenStack(), "GenericWarningPopup"};
    Orvelle::ScreenElement choice{&UIManager::ScreenStack(), "GenericChoicePopup"};
    Orvelle::ScreenElement simulationOverlay{&UIManager::ScreenStack(), "SimulationOverlay"};
};

RunningGameUi* RunningGameUi::Instance() { return g_instance; }

RunningGameUi::~RunningGameUi() { OnDestroy(); }

void RunningGameUi::OnDestroy() {
    if (g_instance == this) {
        g_instance = nullptr;
        VeilmarkAdManager::LoadingOverlay() = nullptr;
    }
    delete elements_;
    elements_ = nullptr;
}

RunningGameUi* RunningGameUi::CreateInScene() {
    using platform::Localization;
    GameObject* ui = GameObject::Create("UI");
    auto* self = ui->AddComponent<RunningGameUi>();
    self->elements_ = new Elements();
    Elements& elements = *self->elements_;
    g_instance = self;
    ui->AddComponent<UIWindowContainer>();
    // The full-screen windows' header, which the container enables for each window shown.
    WindowHeaderUi::CreateInScene(ui->transform());
    ui->AddComponent<UIPopupContainer>();
    ui->AddComponent<AndroidBackManager>();
    ui->AddComponent<NotificationBadgeDatabaseInitializer>();

    // The homepage's bottom bar.
    GameObject* bar = Root("HomepageBottomBar", 10, &self->barCanvas_);
    bar->transform()->SetParent(ui->transform());
    self->barCanvas_->SetEnabled(false);
    GameObject* strip = GameObject::Create("Bar", bar->transform());
    auto* stripRect = strip->AddComponent<RectTransform>();
    stripRect->anchorMin = {0, 0};
    stripRect->anchorMax = {1, 0};
    stripRect->pivot = {0.5f, 0};
    stripRect->sizeDelta = {0, kBarHeight};
    AddImage(strip, kBarColor);

    GameObject* switchView = GameObject::Create("SwitchViewButton", strip->transform());
    Place(switchView, {0, 0}, {kButtonMargin, kButtonMargin}, {kButtonWidth, kButtonHeight});
    AddImage(switchView, kButtonColor, true);
    self->switchView_ = switchView->AddComponent<engine::ui::Toggle>();
    auto viewLabel = [&](const std::string& name, const char* key) {
        GameObject* holder = GameObject::Create(name, switchView->transform());
        Stretch(holder);
        auto* canvas = holder->AddComponent<engine::ui::Canvas>();
        AddLabel(holder->transform(), "Label", {12, -12}, {kButtonWidth - 24, kButtonHeight - 16}, Localization::Translate(key));
        return canvas;
    };
    engine::ui::Canvas* inside = viewLabel("Inside", "Menus/Homepage/SwitchToInterior");
    engine::ui::Canvas* outside = viewLabel("Outside", "Menus/Homepage/SwitchToExterior");
    switchView->AddComponent<SwitchViewButton>(inside, outside);

    GameObject* hygieneButton = GameObject::Create("HygieneModeButton", strip->transform());
    Place(hygieneButton, {0, 0}, {2 * kButtonMargin + kButtonWidth, kButtonMargin}, {kButtonWidth, kButtonHeight});
    AddImage(hygieneButton, kButtonColor, true);
    self->hygieneButton_ = hygieneButton->AddComponent<engine::ui::Button>();
    AddLabel(hygieneButton->transform(), "Label", {12, -12}, {kButtonWidth - 24, kButtonHeight - 16},
             Localization::Translate("Menus/Homepage/HygieneMode"));
    hygieneButton->AddComponent<OpenHygieneModeButton>();
    hygieneButton->SetActive(false);

    // The settings button at the bar's right end, and the settings window it opens.
    GameObject* settingsButton = GameObject::Create("OpenSettingsButton", strip->transform());
    Place(settingsButton, {1, 0}, {-kButtonMargin, kButtonMargin}, {kButtonWidth, kButtonHeight});
    AddImage(settingsButton, kButtonColor, true);
    settingsButton->AddComponent<engine::ui::Button>();
    AddLabel(settingsButton->transform(), "Label", {12, -12}, {kButtonWidth - 24, kButtonHeight - 16}, Localization::Translate("Menus/Homepage/Settings"));
    settingsButton->AddComponent<OpenSettingsButton>();
    SettingsUi::CreateInScene(ui->transform());
    // The management list's toggle, left of the builder's button (which stands left of the settings
    // button), and the row it unfolds above the airline and contract buttons.
    ManagementListUi::Create(strip->transform(), ui->transform(), kManagementToggleRight, kManagementRowBottom);

    // The hygiene-mode overlay, at the top centre below the status bar.
    GameObject* hygiene = Root("HygieneMode", 20, &self->hygieneCanvas_);
    hygiene->transform()->SetParent(ui->transform());
    GameObject* panel = GameObject::Create("Panel", hygiene->transform());
    Place(panel, {0.5f, 1}, {0, -kOverlayTop}, {kOverlayWidth, kOverlayHeight});
    AddImage(panel, kPanelColor, true);
    AddLabel(panel->transform(), "Title", {kGaugeLeft, -14}, {300, 28}, Localization::Translate("Menus/HygieneMode/Title"));
    GameObject* track = GameObject::Create("GaugeTrack", panel->transform());
    Place(track, {0, 1}, {kGaugeLeft, -kGaugeTop}, {kGaugeWidth, kGaugeHeight});
    AddImage(track, kTrackColor);
    GameObject* gauge = GameObject::Create("Gauge", track->transform());
    Place(gauge, {0, 1}, {0, 0}, {kGaugeWidth, kGaugeHeight});
    auto* gaugeImage = AddImage(gauge, kTrackColor);
    gaugeImage->type = engine::ui::ImageType::Filled;
    self->hygieneText_ = AddLabel(panel->transform(), "Percentage", {kGaugeLeft, -kPercentTop}, {200, 30}, "");
    GameObject* close = GameObject::Create("CloseButton", panel->transform());
    Place(close, {1, 1}, {-10, -10}, {90, 34});
    AddImage(close, kButtonColor, true);
    auto* closeButton = close->AddComponent<engine::ui::Button>();
    AddLabel(close->transform(), "Label", {10, -6}, {76, 26}, Localization::Translate("Menus/HygieneMode/Close"));
    hygiene->AddComponent<UIHygieneMode>(
        UIHygieneMode::Parts{&UIManager::HygieneModeElement(), self->hygieneCanvas_, closeButton, gaugeImage, self->hygieneText_});

    // The simulation overlay of the in-game loading; the back key cannot take it off.
    engine::ui::Canvas* overlayCanvas = nullptr;
    GameObject* overlay = Root("SimulationOverlay", 50, &overlayCanvas);
    overlay->transform()->SetParent(ui->transform());
    overlayCanvas->SetEnabled(false);
    GameObject* veil = GameObject::Create("Background", overlay->transform());
    Stretch(veil);
    engine::ui::Image* veilImage = AddImage(veil, kVeilColor, true);
    GameObject* planet = GameObject::Create("Planet", overlay->transform());
    Place(planet, {0.5f, 0.5f}, {0, 20}, {96, 96});
    AddImage(planet, {0.3f, 0.55f, 0.85f, 1});
    GameObject* circle = GameObject::Create("Circle", overlay->transform());
    Place(circle, {0.5f, 0.5f}, {0, 20}, {120, 8});
    engine::ui::Image* circleImage = AddImage(circle, {1, 1, 1, 0});
    engine::ui::Text* loadingText = AddLabel(overlay->transform(), "LoadingText", {0, 0}, {400, 30}, "");
    if (auto* rect = loadingText->gameObject()->GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = {0, -60};
    }
    overlay->AddComponent<ElementCanvas>(&elements.simulationOverlay, overlayCanvas, loadingText);
    overlay->AddComponent<SimulationOverlayAnimator>(
        SimulationOverlayAnimator::Parts{veilImage, planet->transform(), circleImage, loadingText});
    overlay->AddComponent<SimulationOverlayActivator>(&elements.simulationOverlay, ScreenLayer::Popup);
    // A rewarded ad's request is drawn over the popups: the popup that asked stays open for the reward.
    VeilmarkAdManager::LoadingOverlay() = [](bool show) {
        if (show)
            InGameLoading::ShowOverScreens(InGameLoadingIds::Auth, Localization::Translate("GenericFeedback/Ad/Loading"));
        else
            InGameLoading::Hide(InGameLoadingIds::Auth);
    };

    // The canvas shown while the offline simulation runs.
    GameObject* running = Root("SimulationRunning", 45);
    running->transform()->SetParent(ui->transform());
    GameObject* banner = GameObject::Create("Banner", running->transform());
    Place(banner, {0.5f, 0.5f}, {0, 0}, {420, 48});
    AddImage(banner, kPanelColor);
    AddLabel(banner->transform(), "Label", {14, -12}, {400, 28}, Localization::Translate("Menus/OfflineSimulation/Running"));
    running->AddComponent<SimulationRunningActivator>();

    // The generic popups, under the popup container.
    PopupPanel info = MakePanel("GenericInformationPopup", 1);
    info.canvas->transform()->SetParent(ui->transform());
    info.canvas->gameObject()->AddComponent<UIGenericInformationPopup>(
        &elements.information,
        UIGenericInformationPopup::Parts{info.buttons[0], info.title, info.text, info.buttonTexts[0], info.canvas},
        UIGenericInformationPopup::Role::Information);
    PopupPanel warning = MakePanel("GenericWarningPopup", 1);
    warning.canvas->transform()->SetParent(ui->transform());
    warning.canvas->gameObject()->AddComponent<UIGenericInformationPopup>(
        &elements.warning,
        UIGenericInformationPopup::Parts{warning.buttons[0], warning.title, warning.text, warning.buttonTexts[0], warning.canvas},
        UIGenericInformationPopup::Role::Warning);
    PopupPanel choice = MakePanel("GenericChoicePopup", 3);
    choice.canvas->transform()->SetParent(ui->transform());
    choice.canvas->gameObject()->AddComponent<UIGenericChoicePopup>(
        &elements.choice, UIGenericChoicePopup::Parts{choice.buttons[0], choice.buttons[1], choice.buttons[2], choice.title,
                                                      choice.text, choice.buttonTexts[0], choice.buttonTexts[1], choice.canvas});

    // The feedback toast, at the top centre.
    engine::ui::Canvas* toastCanvas = nullptr;
    GameObject* toast = Root("GenericFeedbackPopup", 40, &toastCanvas);
    toast->transform()->SetParent(ui->transform());
    auto* group = toast->AddComponent<engine::ui::CanvasGroup>();
    GameObject* toastPanel = GameObject::Create("Panel", toast->transform());
    RectTransform* toastRect = Place(toastPanel, {0.5f, 1}, {0, 0}, {520, 56});
    AddImage(toastPanel, kPanelColor, true);
    GameObject* icon = GameObject::Create("Icon", toastPanel->transform());
    Place(icon, {0, 1}, {10, -10}, {36, 36});
    auto* iconImage = AddImage(icon, kTextColor);
    engine::ui::Text* toastText = AddLabel(toastPanel->transform(), "Text", {54, -14}, {360, 30}, "");
    GameObject* toastButton = GameObject::Create("Button", toastPanel->transform());
    Place(toastButton, {1, 1}, {-10, -10}, {90, 36});
    AddImage(toastButton, kButtonColor, true);
    auto* button = toastButton->AddComponent<engine::ui::Button>();
    toast->AddComponent<GenericFeedbackPopup>(
        GenericFeedbackPopup::Parts{group, icon, iconImage, toastText, button, nullptr, toastCanvas, toastRect});

    // The buildable information popup, under the popup container.
    EquipmentPopupInfoContainer* information = BuildableInformationPopupUi::Create(ui->transform());
    // The construction speed-up popup and the fuel order confirmation (which refreshes the fuel
    // depot's content).
    BuildableServicePopupsUi::CreateSpeedUpPopup(ui->transform());
    BuildableServicePopupsUi::CreateFuelOrderPopup(ui->transform())->_fuelDepotPopup =
        dynamic_cast<FuelDepotPopupInfo*>(information->GetParts().contents.fuelDepot);

    // Last: the manager follows the containers made above once the game is ready.
    ui->AddComponent<UIManagerStarter>();
    ui->AddComponent<UICanvasesHandlerDriver>();
    // The post-information queue runs from the game's readiness on.
    ui->AddComponent<PostInformationTriggers>();
    return self;
}

void RunningGameUi::Update() {
    const bool homepage = UIManager::HomePageElement().IsVisible().Value();
    if (barCanvas_ && barCanvas_->Enabled() != homepage) barCanvas_->SetEnabled(homepage);
    // The bottom buttons slide down while a buildable's selection panel is open.
    if (barCanvas_)
        if (auto* rect = barCanvas_->gameObject()->GetComponent<RectTransform>())
            rect->anchoredPosition.y = -UIManager::BottomHomepageButtonsOffset() * static_cast<float>(engine::ui::Screen::height());
    if (hygieneButton_) {
        GameObject* button = hygieneButton_->gameObject();
        const bool shown = UIManager::HygieneModeButtonShown();
        if (button->ActiveSelf() != shown) button->SetActive(shown);
    }
}

}  // namespace airport
