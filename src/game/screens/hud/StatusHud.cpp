/*
 * Builds a small UI tree for the status line and keeps its text current by polling the game state.
 * CreateInScene makes the canvas, the bar and the text, adds the component last, publishes it as
 * the single instance and runs one Update by hand. Update compares the polled figures with those
 * last shown and has Compose rebuild the string only when one differs.
 */
#include "game/screens/hud/StatusHud.h"

#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/CurrencyType.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameDate.h"

namespace airport {
namespace {

StatusHud* g_instance = nullptr;
const RuntimeReset kReset("ui.StatusHud", [] { g_instance = nullptr; });

const engine::Color kBarColor{0.08f, 0.1f, 0.14f, 0.85f};
const engine::Color kTextColor{0.92f, 0.94f, 0.96f, 1.0f};

}  // namespace

std::string StatusHud::Compose(int64_t dollars, const std::string& dateTime, int aircraft, int passengers) {
    // The colour tag wraps only the sprite and the balance, so the date and the counts keep the
    // text's own colour. A balance of 1234567 reads 1,234,567.
    return std::string("<color=#FFD54A>") + kMoneySprite + " " + NumberFormat::Format(dollars, "N0") + "</color>   " + dateTime +
           "   Aircraft " + std::to_string(aircraft) + "   Passengers " + std::to_string(passengers);
}

StatusHud* StatusHud::Instance() { return g_instance; }

StatusHud* StatusHud::CreateInScene() {
    engine::GameObject* root = engine::GameObject::Create("StatusHud");
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 10;
    engine::GameObject* bar = engine::GameObject::Create("Bar", root->transform());
    auto* barRect = bar->AddComponent<engine::ui::RectTransform>();
    // Both anchors lie on the parent's top edge and span its width, so a width delta of 0 means
    // full width and the top pivot makes the bar hang down from the edge.
    barRect->anchorMin = {0, 1};
    barRect->anchorMax = {1, 1};
    barRect->pivot = {0.5f, 1};
    barRect->sizeDelta = {0, kBarHeight};
    bar->AddComponent<engine::ui::Image>()->color = kBarColor;
    engine::GameObject* status = engine::GameObject::Create("Status", bar->transform());
    auto* textRect = status->AddComponent<engine::ui::RectTransform>();
    textRect->anchorMin = textRect->anchorMax = {0, 1};
    textRect->pivot = {0, 1};
    // Y grows upwards from the top-left anchor, so the offset down is negative; the height left is
    // 36 - 6 = 30.
    textRect->anchoredPosition = {kTextLeft, -kTextTop};
    textRect->sizeDelta = {1200, kBarHeight - kTextTop};
    auto* text = status->AddComponent<engine::ui::Text>();
    text->color = kTextColor;
    text->fontSize = kFontSize;
    auto* hud = root->AddComponent<StatusHud>();
    // Has to be set before the Update below, which returns at once without a text.
    hud->text_ = text;
    g_instance = hud;
    hud->Update();
    return hud;
}

void StatusHud::OnDestroy() {
    // A HUD created later may have taken the slot, and its registration must survive this one's
    // end.
    if (g_instance == this) g_instance = nullptr;
}

// The text changes only when a figure does (once a game minute at most for the clock).
void StatusHud::Update() {
    if (!text_) return;
    GameEngine* engine = GameEngine::Instance();
    const int64_t minute = GameEngine::GetTime() / 60;
    const int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    const int aircraft = engine ? engine->AircraftList().Count() : 0;
    const int passengers = engine ? engine->Passengers().Count() : 0;
    // The shown counts start at -1, which no real count equals, so the first call gets past this
    // test and writes the text.
    if (minute == shownMinute_ && dollars == shownDollars_ && aircraft == shownAircraft_ && passengers == shownPassengers_) return;
    shownMinute_ = minute;
    shownDollars_ = dollars;
    shownAircraft_ = aircraft;
    shownPassengers_ = passengers;
    GameDate* date = GameEngine::GetGameDate();
    const std::string when = date ? date->Date.Value().ToString("ddd yyyy-MM-dd HH:mm") : std::string();
    text_->SetText(Compose(dollars, when, aircraft, passengers));
}

}  // namespace airport
