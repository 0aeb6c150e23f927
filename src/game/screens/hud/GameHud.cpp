/*
 * Builds the in-game HUD in code, as one canvas holding three parts: a debug bar along the top, a
 * panel of dollar operations under the balance, and a message toast in the middle. CreateInScene
 * wires everything in one pass. After that the balance and level labels are rewritten by
 * subscriptions to the currency and the player level, while the other displays are components
 * added to their own objects. The latest HUD built is kept in a file-wide pointer that Instance()
 * returns, and that pointer is cleared when this HUD is destroyed or the runtime is reset.
 */
#include "game/screens/hud/GameHud.h"

#include <string>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/DeveloperView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/screens/hud/HudDisplays.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/hud/MicroMessages.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"

namespace airport {
namespace {

GameHud* g_instance = nullptr;
// After a reset Instance() returns null until CreateInScene runs again.
const RuntimeReset kReset("hud.GameHud", [] { g_instance = nullptr; });

const engine::Color kBarColor{0.08f, 0.1f, 0.14f, 0.85f};
const engine::Color kPanelColor{0.08f, 0.1f, 0.14f, 0.7f};

using engine::GameObject;
using engine::ui::RectTransform;

using stand_in::TopLeft;

// A light label of the HUD's size from the bar's top left, down to the bar's bottom.
engine::ui::Text* Label(engine::Transform* parent, const std::string& name, float left, float top, float width) {
    // The height is what the bar has left below top. The toast's title, at top 8, also gets
    // kBarHeight - 8, although its parent is the toast's panel.
    return stand_in::Label(name, parent, left, top, width, GameHud::kBarHeight - top, {}, static_cast<float>(GameHud::kFontSize));
}

// A label kept to a value's text: written at once and at every change.
template <class T, class F>
void Follow(engine::ui::Text* label, const rx::IReadOnlyReactiveProperty<T>& source, F text) {
    auto* display = label->gameObject()->AddComponent<ReactiveTextDisplay>();
    display->text = label;
    // The callback holds a raw pointer to the display, so the subscription is handed to that same
    // display and must not outlive it.
    display->Follow(source.Subscribe([display, text](const T& value) { display->Write(text(value)); }));
}

}  // namespace

GameHud* GameHud::Instance() { return g_instance; }

// The status bar repeats what the HUD's strip shows (the balance, the level) beside figures for
// developers: drawn only while the window's debug overlay (F1) is on. Its labels keep following
// their values meanwhile; only its group's alpha changes.
void GameHudStatusBar::LateUpdate() {
    // The group is assigned only after the component has been added, hence the null check.
    if (group) group->alpha = engine::DeveloperView::On() ? 1.0f : 0.0f;
}

// A second call makes the new HUD the current one; the earlier HUD's destruction then leaves the
// pointer alone.
GameHud* GameHud::CreateInScene(const MicroUIConfig* config) {
    GameObject* root = GameObject::Create("GameHud");
    auto* rootRect = root->AddComponent<RectTransform>();
    // Anchors in opposite corners with a zero sizeDelta make the root fill its parent at any size.
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    // Over the progression strip (11): the debug status bar, while F1 shows it, covers the strip's
    // place along the top.
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 12;
    auto* hud = root->AddComponent<GameHud>();
    g_instance = hud;

    GameObject* bar = GameObject::Create("TopBar", root->transform());
    auto* barRect = bar->AddComponent<RectTransform>();
    // Anchored to both ends of the top edge with the pivot on that edge, so the bar spans the full
    // width and its height extends downwards.
    barRect->anchorMin = {0, 1};
    barRect->anchorMax = {1, 1};
    barRect->pivot = {0.5f, 1};
    barRect->sizeDelta = {0, kBarHeight};
    bar->AddComponent<engine::ui::Image>()->color = kBarColor;
    auto* barGroup = bar->AddComponent<engine::ui::CanvasGroup>();
    // An alpha of 0 alone would still let the bar catch taps, so it lets them through whether it
    // is drawn or not.
    barGroup->blocksRaycasts = false;
    // The same rule as in LateUpdate, applied now so that the bar is right before the first
    // LateUpdate.
    barGroup->alpha = engine::DeveloperView::On() ? 1.0f : 0.0f;
    bar->AddComponent<GameHudStatusBar>()->group = barGroup;

    // The currency bar: the dollar balance behind its sprite.
    hud->balance_ = Label(bar->transform(), "Balance", kBalanceLeft, kTextTop, kBalanceWidth);
    if (Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar)) {
        // Read once and captured by value; without currency info the sprite index falls back to 0.
        const int sprite = dollar->Info() ? dollar->Info()->SpriteAtlasIndex() : 0;
        Follow(hud->balance_, dollar->CurrentValue(), [sprite](const int64_t& amount) {
            // An amount of 1234567 is written after the sprite tag as 1,234,567 in a culture that
            // groups with commas, with no decimals.
            return "<color=#FFD54A>" + SpriteAtlasExtensions::ToSpriteTag(sprite, true) + " " + NumberFormat::Format(amount, "n0", CultureInfo::CurrentCulture()) + "</color>";
        });
    }
    // The level (the experience bar's number until that bar exists).
    hud->level_ = Label(bar->transform(), "Level", kLevelLeft, kTextTop, 90);
    Follow(hud->level_, PlayerLevelManager::CurrentLevel(), [](const int& level) { return "Lv " + std::to_string(level); });
    hud->time_ = Label(bar->transform(), "Time", kTimeLeft, kTextTop, kTimeWidth);
    auto* time = hud->time_->gameObject()->AddComponent<TimeDisplay>();
    time->text = hud->time_;
    // The passengers and the satisfaction: a caption, then the display's own label.
    Label(bar->transform(), "PassengersCaption", kPassengersLeft, kTextTop, kPassengersCaptionWidth)->SetText("PAX");
    // Caption and value share 200 units: the value starts where the caption ends and takes the
    // rest. The satisfaction pair below is laid out the same way.
    hud->passengers_ = Label(bar->transform(), "Passengers", kPassengersLeft + kPassengersCaptionWidth, kTextTop, 200 - kPassengersCaptionWidth);
    hud->passengers_->gameObject()->AddComponent<PAXDisplay>();
    Label(bar->transform(), "SatisfactionCaption", kSatisfactionLeft, kTextTop, kSatisfactionCaptionWidth)->SetText("Satisfaction");
    hud->satisfaction_ =
        Label(bar->transform(), "Satisfaction", kSatisfactionLeft + kSatisfactionCaptionWidth, kTextTop, 200 - kSatisfactionCaptionWidth);
    hud->satisfaction_->gameObject()->AddComponent<SatisfactionDisplay>();

    // The dollars' micro information, under the balance.
    GameObject* panel = GameObject::Create("DollarMicroInformation", root->transform());
    // Six rows high, matching the rows container inside it.
    TopLeft(panel, kBalanceLeft, kPanelTop, kBalanceWidth, kRowHeight * 6);
    auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0;
    GameObject* rows = GameObject::Create("Rows", panel->transform());
    TopLeft(rows, 0, 0, kBalanceWidth, kRowHeight * 6);
    panel->SetActive(false);  // enabled below, once its settings are in
    auto* micro = panel->AddComponent<MicroInformationUI>();
    Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    // The panel is still built when there is no dollar currency; its currency is then null.
    micro->currency = dollar ? dollar->Info() : nullptr;
    micro->config = config;
    micro->canvasGroup = group;
    micro->operationsLayout = rows->transform();
    micro->rowHeight = kRowHeight;
    // A factory rather than a stored object: each call builds a new row under the given parent.
    // The row is 2 units lower than rowHeight, which leaves a gap between rows placed rowHeight
    // apart.
    micro->operationPrefab = [](engine::Transform* parent) {
        GameObject* row = GameObject::Create("Operation", parent);
        TopLeft(row, 0, 0, kBalanceWidth, kRowHeight - 2);
        row->AddComponent<engine::ui::Image>()->color = kPanelColor;
        auto* operation = row->AddComponent<MicroInformationOperationUI>();
        GameObject* amount = GameObject::Create("Amount", row->transform());
        TopLeft(amount, 8, 3, kBalanceWidth - 16, kRowHeight - 6);
        operation->amount = amount->AddComponent<engine::ui::Text>();
        operation->amount->fontSize = 16;
        operation->amount->raycastTarget = false;
        return operation;
    };
    panel->SetActive(true);
    hud->dollarPanel_ = micro;

    // The micro message toast, under the bar in the middle.
    GameObject* toastRoot = GameObject::Create("MicroMessage", root->transform());
    auto* toastRect = toastRoot->AddComponent<RectTransform>();
    toastRect->anchorMin = toastRect->anchorMax = {0.5f, 1};
    toastRect->pivot = {0.5f, 1};
    // Offsets from a top anchor are negative downwards, so the toast starts 12 units below the
    // bar's lower edge.
    toastRect->anchoredPosition = {0, -(kBarHeight + 12)};
    toastRect->sizeDelta = {360, 110};
    auto* toastGroup = toastRoot->AddComponent<engine::ui::CanvasGroup>();
    toastGroup->alpha = 0;
    toastGroup->blocksRaycasts = false;
    GameObject* slide = GameObject::Create("Panel", toastRoot->transform());
    // The panel is a child of its own: the toast gets this rectangle to move, while the fading
    // group stays on the root and covers everything inside.
    auto* slideRect = TopLeft(slide, 0, 0, 360, 110);
    slide->AddComponent<engine::ui::Image>()->color = kBarColor;
    auto* toast = toastRoot->AddComponent<MicroMessageUI>();
    toast->canvasGroup = toastGroup;
    toast->microMessageRectTransform = slideRect;
    toast->config = config;
    toast->title = Label(slide->transform(), "Title", 12, 8, 336);
    GameObject* icon = GameObject::Create("Icon", slide->transform());
    TopLeft(icon, 12, 40, 40, 40);
    toast->icon = icon->AddComponent<engine::ui::Image>();
    GameObject* lines = GameObject::Create("Currencies", slide->transform());
    // Starts 12 units right of the icon, which ends at 12 + 40 = 52. The 64 units of height hold
    // two 22-unit lines with room to spare.
    TopLeft(lines, 64, 40, 280, 64);
    toast->currenciesLayout = lines->transform();
    // Builds one line per call, as wide as the 280-unit container above.
    toast->currenciesPrefab = [](engine::Transform* parent) {
        GameObject* line = GameObject::Create("Currency", parent);
        TopLeft(line, 0, 0, 280, 22);
        auto* currency = line->AddComponent<MicroMessageCurrency>();
        currency->currencyText = line->AddComponent<engine::ui::Text>();
        currency->currencyText->fontSize = 16;
        return currency;
    };
    hud->toast_ = toast;
    return hud;
}

void GameHud::OnDestroy() {
    // Clears the pointer only if it still names this HUD, so destroying an old one late does not
    // drop its successor.
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace airport
