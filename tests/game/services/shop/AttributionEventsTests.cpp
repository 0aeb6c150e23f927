// The attribution events the game's state sends once it is ready: levels above 2, hard currency
// spent outside a tutorial funnel (measured afresh from the funnel's end), the tutorial's end funnel
// once a run, and airline unlocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/AttributionEventTokens.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/AdjustEventLogs.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"
#include "platform/attribution/Attribution.h"

namespace airport {
namespace {

// Records each attribution event as one text line, the token followed by its " name=value" pairs,
// so the test can compare everything sent as a single ordered list. The test sets up the currency,
// the tokens, the recorder, the funnel manager and the event component, and only then tags the
// game as ready. From there it changes the level, the balance, the funnels and the airlines, which
// are shared static state or managers, and the events reach the recorder through
// platform::Attribution.
class RecordingSdk final : public platform::IAttributionSdk {
public:
    void Start(const platform::AttributionConfig&) override {}
    void TrackEvent(const platform::AttributionEvent& event) override {
        std::string line = event.Token();
        for (const auto& [name, value] : event.CallbackParameters()) line += " " + name + "=" + value;
        sent.push_back(line);
    }
    std::vector<std::string> sent;
};

TEST(AttributionEvents, LevelsHardCurrencyOutsideFunnelsTheTutorialOnceAndAirlines) {
    auto gem = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    // The balance starts at 200, and the first amount sent is measured from it.
    gem->Set("hard_currency", CurrencyType::HardCurrency, 200);
    auto settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    settings->Set({gem.get()}, {});
    CurrencyManager::Initialize(settings.get());
    AttributionEventTokens tokens;
    // The tokens all differ, so the expected list shows which kind of event was sent and not just
    // how many.
    tokens.Set("k7wpm2", "t4xzre", "m9pqwa", "r2sodk", "w8lnfz", "wtn7ep", "k8rzoy");
    AdjustEventLogs::UseTokens(&tokens);
    auto sdk = std::make_shared<RecordingSdk>();
    platform::Attribution::SetSdk(sdk);
    platform::Attribution::Start(platform::AttributionConfig("app", platform::AttributionEnvironment::Production));
    FunnelManager* funnels = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
    // The level is set before the component exists, so the changes to 2 and 3 below are the ones
    // it has to judge.
    PlayerLevelManager::CurrentLevel().SetValue(1);
    engine::GameObject::Create("AdjustEventLogs")->AddComponent<AdjustEventLogs>();
    GameInitializationStatus::TagGameAsReady();

    PlayerLevelManager::CurrentLevel().SetValue(2);
    EXPECT_TRUE(sdk->sent.empty()) << "level 2 is silent";
    PlayerLevelManager::CurrentLevel().SetValue(3);
    // 200 down to 150 sends amount=50. The gain to 170 is silent but raises the balance that later
    // spending starts from.
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 150);
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 170);  // a gain sends nothing

    auto info = engine::ScriptableObject::CreateInstance<FTUEFunnelInfo>();
    auto funnel = std::make_shared<Funnel>(*info, *funnels);
    funnels->TagFunnelAsStarted(*funnel);
    // The 70 spent here, 170 down to 100, must not turn up later either: the next event says 10
    // (100 down to 90), not 80.
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 100);  // spent during a funnel: never sent
    funnels->TagCurrentFunnelAsCompleted();
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 90);  // measured from the balance at the funnel's end

    // The same id is added twice on purpose of the count: the expected list holds its event once.
    funnels->CompletedFunnelIds().Add(FunnelManager::TutorialEndFunnelId);
    funnels->CompletedFunnelIds().Add(FunnelManager::TutorialEndFunnelId);
    PlayerAirlinesData::OnAirlineUnlocked().OnNext(std::make_shared<PlayerAirlineRow>("airline_sky", true, 0));

    // Comparing whole vectors checks the order as well, and fails on an extra event such as one
    // for level 2, the gain or the funnel spending.
    EXPECT_EQ(sdk->sent, (std::vector<std::string>{"t4xzre level=3", "m9pqwa amount=50", "m9pqwa amount=10", "k7wpm2 player_id=", "r2sodk airline_id=airline_sky"}));
    // Attribution keeps the SDK statically, so the recorder is taken out before the test ends.
    platform::Attribution::SetSdk(nullptr);
}

}  // namespace
}  // namespace airport
