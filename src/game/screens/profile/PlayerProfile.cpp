/*
 * Fills the profile window with values read from the player, level, save and simulation services,
 * and sends coupon codes to the backend. Awake wires the two name fields and the coupon button
 * once. OpenActions then pulls the current values on each opening, so the window keeps no copy of
 * them and does not follow later changes while it stays open. A coupon click starts a request that
 * ends in one of two static handlers, which work through global services and the code captured
 * with the request. Widgets are optional: a null part is skipped and the rest is still filled.
 */
#include "game/screens/profile/PlayerProfile.h"

#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/Service.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameData.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/host/AirportUtils.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/startup/InGameLoading.h"
#include "game/services/startup/PlayFabStore.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PaxDensityMapGenerator.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendTypes.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;
using platform::Localization;

const engine::Color kObtained{0, 1, 0, 1};
const engine::Color kOpaque{1, 1, 1, 1};
const engine::Color kTranslucent{1, 1, 1, 0.3f};

// Replaces each occurrence of `what`, resuming after the inserted text. A replacement that itself
// contains the mark is therefore not expanded again: putting "#NAME 2" in place of "#NAME" ends
// after one pass. `what` must not be empty, since an empty mark is found at every position.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
    return text;
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Empties a holder, last child first. The destruction has to be immediate: the loop ends only
// because ChildCount drops with each pass.
void DestroyChildren(engine::Transform* holder) {
    if (!holder) return;
    while (holder->ChildCount() > 0) engine::Object::DestroyImmediate(holder->GetChild(holder->ChildCount() - 1)->gameObject());
}

// A function's result as text: a JSON string is its value, anything else its JSON.
std::string ResultText(const std::string& functionResult) {
    // With exceptions turned off, text that is not valid JSON parses to a discarded value, which
    // is no string, so it comes back unchanged. "\"pack\"" with its quotes gives pack, and a bare
    // pack gives pack too.
    const nlohmann::json result = nlohmann::json::parse(functionResult, nullptr, false);
    return result.is_string() ? result.get<std::string>() : functionResult;
}

}  // namespace

void PlayerProfileFlightLicense::SetAsUnlocked(bool unlocked) {
    if (contourImage) contourImage->color = unlocked ? kObtained : kTranslucent;
    if (haulTypeImage) haulTypeImage->color = unlocked ? kOpaque : kTranslucent;
    if (obtainedImage) obtainedImage->SetActive(unlocked);
}

// The name handlers capture the field and call static methods, while the coupon listener captures
// the window itself. Both kinds of registration must therefore end in OnDestroy.
void PlayerProfile::Awake() {
    TypedUIWindow<WindowConfig>::Awake();
    // The names are stored at each keystroke.
    if (parts_._playerInfoNameInput) {
        engine::ui::InputField* input = parts_._playerInfoNameInput;
        tied_.Add(input->OnValueChangedAsObservable().Subscribe([input](const std::string&) { PlayerNameInputValueChanged(*input); }));
    }
    if (parts_._airportInfoNameInput) {
        engine::ui::InputField* input = parts_._airportInfoNameInput;
        tied_.Add(input->OnValueChangedAsObservable().Subscribe([input](const std::string&) { AirportNameInputValueChanged(*input); }));
    }
    // The listener's id is kept because it is the only handle for removing it later; -1 stands for
    // none.
    if (parts_._couponButton) couponListener_ = parts_._couponButton->onClick.AddListener([this] { OnClickSendCoupon(); });
}

// Undoes Awake, with the base class last. Resetting the id to -1 makes a repeated call skip the
// removal.
void PlayerProfile::OnDestroy() {
    tied_.Dispose();
    if (couponListener_ >= 0 && parts_._couponButton) parts_._couponButton->onClick.RemoveListener(couponListener_);
    couponListener_ = -1;
    TypedUIWindow<WindowConfig>::OnDestroy();
}

void PlayerProfile::OpenActions() {
    RefreshPlayerInfo();
    RefreshAirportInfo();
    // A code typed during an earlier opening does not carry over to this one.
    if (parts_._couponInput) parts_._couponInput->SetText(std::string());
    // The row can be null, in which case nothing is marked as used.
    if (UsedFeatureRow* row = PlayerData::GetFeatureRow(kFeatureId)) row->SetUsed();
}

void PlayerProfile::PlayerNameInputValueChanged(const engine::ui::InputField& input) { PlayerData::SetUserName(input.text()); }
void PlayerProfile::AirportNameInputValueChanged(const engine::ui::InputField& input) { PlayerData::SetAirportName(input.text()); }

void PlayerProfile::RefreshPlayerInfo() {
    // Set without notifying: showing the stored name is no keystroke.
    if (parts_._playerInfoNameInput) parts_._playerInfoNameInput->SetTextWithoutNotify(PlayerData::UserName());
    const int32_t level = PlayerLevelManager::CurrentLevel().Value();
    SetText(parts_._playerInfoLevelBadge, std::to_string(level));
    SetText(parts_._playerInfoUniqueId, kUniqueIdText);
    SetText(parts_._playerInfoLevel, ReplaceAll(Localization::Translate("Menus/Profile/Level"), "#LEVEL", std::to_string(level)));
    // Experience is a running total, so the level's starting value is subtracted from both
    // numbers. With a level starting at 1,000, the next at 1,500 and a total of 1,200, the text
    // reads 200 / 500.
    const int64_t base = PlayerLevelManager::GetXpFromLevel(level);
    SetText(parts_._playerInfoXp, FormatNumberWithSeparator(PlayerLevelManager::CurrentExperience() - base) + " / " +
                                      FormatNumberWithSeparator(PlayerLevelManager::GetNextLevelRequiredExperience() - base) + kXpSpriteTag);
    if (parts_._playerInfoXpSlider) parts_._playerInfoXpSlider->SetValue(PlayerLevelManager::GetCurrentLevelProgressRatio());
    // The short-haul licence is always held and the long-haul one never shown held.
    if (parts_._shortHaulLicense) parts_._shortHaulLicense->SetAsUnlocked(true);
    if (parts_._longHaulLicense) parts_._longHaulLicense->SetAsUnlocked(false);
    // One eligibility result drives both the medium-haul licence and the hauls text, so the two
    // cannot disagree.
    const bool medium = AirportUtils::IsEligible(HaulType::MediumHaul);
    if (parts_._mediumHaulLicense) parts_._mediumHaulLicense->SetAsUnlocked(medium);
    SetText(parts_._playerInfoHauls, Localization::Translate(medium ? "Menus/Profile/MH" : "Menus/Profile/SH"));
    RefreshNextLevelUnlocks(level);
}

void PlayerProfile::RefreshNextLevelUnlocks(int32_t level) {
    // Cleared before the checks below, so items from an earlier opening go away even when nothing
    // new can be built.
    DestroyChildren(parts_._playerInfoNextLevelUnlocksHolder);
    if (!parts_._playerInfoNextLevelUnlocksHolder || !parts_._nextLevelUnlockObject) return;
    GameEngine* gameEngine = GameEngine::Instance();
    // Without a running game engine there is no buildable manager, and the list stays empty.
    const GameEngineBuildableManager* buildables = gameEngine ? gameEngine->BuildableManager() : nullptr;
    if (!buildables) return;
    int index = 0;
    // Asks for the level after the current one: at level 4 the list shows what level 5 unlocks.
    for (BuildableConfiguration* unlocked : buildables->GetBuildableUnlocked(level + 1, true)) {
        PlayerProfileNextLevelUnlock* item = parts_._nextLevelUnlockObject(parts_._playerInfoNextLevelUnlocksHolder, index++);
        if (item && item->nextLevelUnlockImage) item->nextLevelUnlockImage->sprite = BuildableRewardUI::MiniatureOf(*unlocked);
    }
}

void PlayerProfile::RefreshAirportInfo() {
    // With no save open, the flight counts show as 0 while the other figures are still filled from
    // their own services.
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    const int64_t commercial = save ? save->FlightsCommercialCount() : 0;
    const int64_t ga = save ? save->FlightsGeneralAviationCount() : 0;
    if (parts_._airportInfoNameInput) parts_._airportInfoNameInput->SetTextWithoutNotify(PlayerData::AirportName());
    // The total is the sum of the two counts shown below it, so the three lines always add up.
    SetText(parts_._airportInfoTotalFlights, FormatNumberWithSeparator(commercial + ga));
    SetText(parts_._airportInfoCommercialFlights, FormatNumberWithSeparator(commercial));
    SetText(parts_._airportInfoGaFlights, FormatNumberWithSeparator(ga));
    SetText(parts_._airportInfoTotalPassengers, FormatNumberWithSeparator(PlayerData::TotalPaxCount().Value()));
    SetText(parts_._airportInfoPaxSaturationLimit, FormatNumberWithSeparator(PaxDensityMapGenerator::GetPaxSaturation()));
    SetText(parts_._airportInfoOutsideConstructionsLimit, std::to_string(BuilderEngine::TotalOutsideWorkers()));
    SetText(parts_._airportInfoInsideConstrutionsLimit, std::to_string(BuilderEngine::TotalInsideWorkers()));
    SetText(parts_._airportInfoAirlinesSatisfaction, AirlinesSatisfactionText(PlayerAirlinesData::GlobalSatisfaction().Value()));
    SetText(parts_._airportInfoPaxSatisfaction, PaxSatisfactionText(PlayerData::BoardedPaxCount().Value(), PlayerData::TheoreticalBoardedPaxCount()));
    RefreshServices();
}

void PlayerProfile::RefreshServices() {
    DestroyChildren(parts_._airportInfoServicesHolder);
    if (!parts_._airportInfoServicesHolder || !parts_._operationalServiceObject) return;
    // Advances only for services that are shown, so skipped ones leave no gap in the item
    // positions.
    int index = 0;
    for (const Service* service : GameData::AllServices()) {
        if (!service || !PlayerServiceData::IsServiceAvailable(service->Id())) continue;
        PlayerProfileOperationalService* item = parts_._operationalServiceObject(parts_._airportInfoServicesHolder, index++);
        // Fetched for its warning on a missing icon; the image names the sprite.
        ResourcesFolderLoader::FetchSpriteById(service->AssociatedIcon());
        if (item && item->operationalServiceImage) item->operationalServiceImage->sprite = service->AssociatedIcon();
    }
}

std::string PlayerProfile::AirlinesSatisfactionText(float satisfaction) {
    // nearbyint rounds in the current mode, to nearest with halves to even.
    const double rounded = std::nearbyint(static_cast<double>(satisfaction));
    // Cast to a whole number first, because to_string on a double would print six decimals. 72.5
    // gives "72 %" and 73.5 gives "74 %".
    return std::to_string(static_cast<long long>(rounded)) + " %";
}

std::string PlayerProfile::PaxSatisfactionText(int64_t boarded, int64_t theoreticalBoarded) {
    // Also keeps the division below from a zero divisor.
    if (theoreticalBoarded <= 0) return "-";
    // Divided as doubles and narrowed only at the end, since a float cannot hold large passenger
    // counts exactly. 45 boarded of 60 gives 0.75, which is then formatted as a percentage.
    return Tinkerholt::Extensions::Numbers::ToPercentageDisplay(static_cast<float>(static_cast<double>(boarded) / static_cast<double>(theoreticalBoarded)));
}

// The match is exact, including case. An empty result tells the caller that there is no key to
// translate.
std::string PlayerProfile::CouponErrorKey(const std::string& reason) {
    if (reason == "CodeAlreadyUsed") return "Menus/Profile/Coupons/ErrorAlreadyUsed";
    if (reason == "InvalidCode") return "Menus/Profile/Coupons/ErrorInvalidCode";
    if (reason == "CodeExpired") return "Menus/Profile/Coupons/ErrorCodeExpired";
    if (reason == "NotEligible") return "Menus/Profile/Coupons/ErrorNotEligible";
    return {};
}

// "Redeem failed: InvalidCode" gives InvalidCode, and a message without spaces is returned whole.
// A trailing space gives an empty word, and punctuation stays attached, so neither would match a
// known reason.
std::string PlayerProfile::LastWord(const std::string& message) {
    const size_t space = message.rfind(' ');
    return space == std::string::npos ? message : message.substr(space + 1);
}

void PlayerProfile::OnClickSendCoupon() {
    if (!parts_._couponInput) return;
    const std::string code = parts_._couponInput->text();
    // Leaves before the loading display is shown, as no answer would come to hide it.
    if (code.empty()) return;
    Analytics::LogEvent(CouponCodeSentEvent(code));
    // Both answer handlers hide this display under the same id, so the id must stay the same in
    // all three places.
    InGameLoading::Show(InGameLoadingIds::Coupon, std::string());
    // The code travels as a JSON value: nothing is built from its text.
    const std::string arguments = nlohmann::json{{kCouponParameter, code}}.dump();
    // A steady clock keeps the measured duration right when the system time is changed during the
    // request.
    const auto started = std::chrono::steady_clock::now();
    // The answers touch no window: it may be gone by then.
    platform::BackendClient::ExecuteFunction(
        kCouponFunction, arguments,
        [code, started](const std::string& result) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
            OnCouponRedeemed(code, result, static_cast<int64_t>(elapsed));
        },
        [code](const platform::BackendError& error) { OnCouponFailed(code, error); });
}

void PlayerProfile::OnCouponRedeemed(const std::string& code, const std::string& functionResult, int64_t milliseconds) {
    InGameLoading::Hide(InGameLoadingIds::Coupon);
    // Runs before the bundle lookup, so the inventory step does not depend on the bundle being
    // known.
    PlayFabStore::ApplyPlayerInventoryItems();
    const std::string bundleId = ResultText(functionResult);
    if (const auto bundle = BundlesList::Find(bundleId)) {
        // The bundle's name is escaped before it enters the translated sentence, so markup
        // characters in it are not read as rich text.
        UIManager::OpenStorePurchaseDonePopup(StorePurchaseDonePopupRequest{
            Localization::Translate("UI/LevelUp/Congratulations"),
            ReplaceAll(Localization::Translate("IAP/PurchaseDone/ShopPurchase"), "#NAME", ShopUtils::EscapeRichText(bundle->Name)), bundle->ImageUrl,
            bundle->Type, bundle->Items, std::nullopt, false, nullptr});
    } else {
        // The granted items stand; there is no bundle to show them by.
        DebugUtils::ReportIssue(MissingShopBundleException(DebugUtils::CreateDebugMessage(MissingShopBundleException::CouponReason(bundleId))));
    }
    // Logged whether or not the bundle was found, since the redemption itself succeeded.
    Analytics::LogEvent(CouponCodeSuccessfulEvent(code, bundleId));
    engine::Debug::Log(std::string("[PlayFab] ") + kCouponFunction + " ran in " + std::to_string(milliseconds) + " ms: " + functionResult);
}

void PlayerProfile::OnCouponFailed(const std::string& code, const platform::BackendError& error) {
    InGameLoading::Hide(InGameLoadingIds::Coupon);
    // The backend's reason is read from the end of its message, so the wording before it can
    // change without affecting the lookup.
    const std::string reason = LastWord(error.errorMessage);
    const std::string key = CouponErrorKey(reason);
    UIManager::OpenGenericFeedbackPopup(key.empty() ? std::string() : Localization::Translate(key));
    // Analytics gets the extracted word even when it has no translation key; the full message goes
    // to the log below.
    Analytics::LogEvent(CouponCodeFailedEvent(code, reason));
    engine::Debug::Log(std::string("[PlayFab] ") + kCouponFunction + " failed: " + error.errorMessage);
}

}  // namespace airport
