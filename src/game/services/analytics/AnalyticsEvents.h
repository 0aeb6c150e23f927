/*
 * Gives raisers small value objects to build and hand to Analytics::LogEvent, which learns the
 * name, the backend choice and the parameters through the virtuals of AnalyticsEvent. An event
 * keeps its own copies of the values passed to its constructor, so it does not depend on the
 * raiser's variables afterwards. Events without parameters and events with a single text are
 * generated by two macros; the others are written out, with their parameter lists built in
 * AnalyticsEvents.cpp. An event class that does not override SendToPlayFab is due on the backend.
 */
#pragma once
// The catalogue of the analytics events that have a class, with the constant tables of event and
// parameter names. Each class takes the values its raiser has; the rest (the player id, the first
// session flag, the loading time) is read when the event is logged. The events that read game
// state of a higher tier live in that tier (ExpenseOverflowEvent in progression, the equipment and
// service events with the analytics initializer in the scene).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/core/AdOrigin.h"
#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/RateMyAppAnswers.h"

namespace airport {

namespace AnalyticsEventNames {
// These texts are what the receiving services see, so a constant can be renamed freely, but
// changing its text makes a different event there. The two need not match: what the code calls a
// buildable is sent as an "element".
inline constexpr const char* BuildableValidated = "element_activated";
inline constexpr const char* BuildableUpgraded = "element_upgraded";
inline constexpr const char* CateringBuildingUpgrade = "catering_building_upgrade";
inline constexpr const char* FuelDepotUpgrade = "fuel_depot_upgrade";
inline constexpr const char* InspectionServiceNotation = "inspection_service_notation";
inline constexpr const char* CateringServiceNotation = "catering_service_notation";
inline constexpr const char* FuelServiceNotation = "fuel_service_notation";
inline constexpr const char* PushbackAssigned = "pushback_assigned";
inline constexpr const char* RateMyApp = "rate_my_app";
inline constexpr const char* IAPFetchFailed = "iap_fetch_failed";
inline constexpr const char* ShopTransaction = "shop_transaction";
inline constexpr const char* MissionCompleted = "mission_id_completed";
inline constexpr const char* NotEnoughCurrency = "not_enough_currency";
inline constexpr const char* FunnelExpense = "funnel_expense";
inline constexpr const char* AirlineUnlocked = "airline_id_unlocked";
inline constexpr const char* AdWatched = "ad_watched";
inline constexpr const char* NotEligibleForAds = "not_eligible_for_ads";
inline constexpr const char* AdButtonClicked = "ad_button_clicked";
inline constexpr const char* AdDisplayed = "ad_displayed";
inline constexpr const char* AdClicked = "ad_clicked";
inline constexpr const char* TimeSkipped = "time_skipped";
inline constexpr const char* PushNotificationOpened = "push_notification_opened";
inline constexpr const char* LoadingStarted = "loading_started";
inline constexpr const char* LoadingCompleted = "loading_completed";
inline constexpr const char* AppStarted = "app_started";
inline constexpr const char* SignInSuccess = "sign_in_success";
inline constexpr const char* SignInFailed = "sign_in_failed";
inline constexpr const char* SignInConflictKeepLocal = "sign_in_conflict_keep_local";
inline constexpr const char* SignInConflictRetrieveAccount = "sign_in_conflict_retrieve_account";
inline constexpr const char* PlayfabSaveDownloadSuccess = "playfab_save_download_success";
inline constexpr const char* PlayfabSaveDownloadFailed = "playfab_save_download_failed";
inline constexpr const char* GameStarted = "game_started";
// This constant and the next share their names with event classes of namespace airport. They must
// be written with the AnalyticsEventNames qualifier, because inside such a class the bare name
// means the class itself.
inline constexpr const char* CreditsDisplayedEvent = "credits_displayed";
inline constexpr const char* CreditsScrolledToEndEvent = "credits_scrolled_to_end";
inline constexpr const char* CouponCodeSent = "coupon_code_sent";
inline constexpr const char* CouponCodeSuccessful = "coupon_code_successful";
inline constexpr const char* CouponCodeFailed = "coupon_code_failed";
inline constexpr const char* ResetSave = "reset_save";
inline constexpr const char* ResetSaveConfirm = "reset_save_confirmation";
inline constexpr const char* WordOfTheDayLoading = "word_of_the_day_loading";
inline constexpr const char* PlaneHangarOpened = "plane_hangar_opened";
inline constexpr const char* BigDailyMissionRewardCollected = "big_daily_mission_reward_collected";
}  // namespace AnalyticsEventNames

namespace AnalyticsParameterNames {
// This text and the next equal Analytics::kPlayerLevel and Analytics::kGameVersion, which the
// facade appends to a catalogue event. An event that listed them itself would give a name twice,
// and Analytics::PlayerEventBody refuses that with std::invalid_argument.
inline constexpr const char* PlayerLevel = "player_level";
inline constexpr const char* GameVersion = "game_version";
inline constexpr const char* PurchaseCost = "purchase_cost";
inline constexpr const char* CurrencyId = "currency_id";
inline constexpr const char* BuildableId = "element_id";
inline constexpr const char* CateringBuildingAmount = "catering_building_amount";
inline constexpr const char* FuelElementAmount = "fuel_element_amount";
inline constexpr const char* InspectionBuildingAmount = "inspection_building_amount";
inline constexpr const char* InspectionCompletion = "inspection_completion";
inline constexpr const char* InspectionNeeded = "inspection_needed";
inline constexpr const char* CateringCompletion = "catering_completion";
inline constexpr const char* CateringNeeded = "catering_needed";
inline constexpr const char* FuelCompletion = "fuel_completion";
inline constexpr const char* FuelNeeded = "fuel_needed";
inline constexpr const char* UpgradeId = "upgrade_id";
inline constexpr const char* UpgradeLevel = "upgrade_level";
inline constexpr const char* InspectionCarLevel = "inspection_car_level";
inline constexpr const char* CateringTruckLevel = "catering_truck_level";
inline constexpr const char* FuelTruckLevel = "fuel_truck_level";
inline constexpr const char* AssignedVehicleAmount = "assigned_vehicle_amount";
inline constexpr const char* SpeedUp = "speed_up";
inline constexpr const char* RampAmount = "ramp_amount";
// The upper-case prefix is part of the text sent, unlike the lower-case style of the neighbouring
// names.
inline constexpr const char* ShortRampAmount = "SH_ramp_amount";
inline constexpr const char* MediumRampAmount = "MH_ramp_amount";
inline constexpr const char* LongRampAmount = "LH_ramp_amount";
inline constexpr const char* InspectionContractsSigned = "inspection_contracts_signed";
inline constexpr const char* CateringContractsSigned = "catering_contracts_signed";
inline constexpr const char* FuelContractsSigned = "fuel_contracts_signed";
// Has the same name as the enumeration RateMyAppResult, as AdOrigin below has with its own.
// Keeping these constants in their namespace, and naming them through it, avoids the clash; a
// using-directive in airport would make the bare names ambiguous.
inline constexpr const char* RateMyAppResult = "result";
inline constexpr const char* PurchasedProduct = "purchased_product";
inline constexpr const char* ShopError = "shop_error";
inline constexpr const char* MissionId = "mission_id";
inline constexpr const char* FunnelId = "funnel_id";
inline constexpr const char* FinancialOperationId = "financial_op_id";
inline constexpr const char* AirlineId = "airline_id";
inline constexpr const char* AdOrigin = "ad_origin";
inline constexpr const char* RewardGranted = "reward_granted";
inline constexpr const char* SecondsSkipped = "seconds_skipped";
inline constexpr const char* SkipTimeIndex = "skip_time_index";
inline constexpr const char* SkipTimeType = "skip_time_type";
inline constexpr const char* AuthProvider = "provider";
// The text carries no unit; the events that use it take their durations in milliseconds.
inline constexpr const char* PlayfabSaveDownloadDurationParam = "duration";
inline constexpr const char* PlayfabSaveDownloadFailedReasonParam = "reason";
inline constexpr const char* PlayerId = "player_id";
inline constexpr const char* FirstSession = "first_session";
inline constexpr const char* LoadingTime = "loading_time";
inline constexpr const char* CouponCode = "code";
inline constexpr const char* CouponSuccessBundleId = "bundle_id";
// Same text as PlayfabSaveDownloadFailedReasonParam. That works while the two belong to different
// events, but one event cannot carry both, since a repeated name is refused when the backend body
// is written.
inline constexpr const char* CouponFailedReason = "reason";
// Differs from the facade's "player_dollars", so an event with this parameter can also carry the
// appended balance without repeating a name.
inline constexpr const char* PlayerDollarsAmount = "player_dollars_amount";
inline constexpr const char* WordOfTheDayLoadingId = "word_of_the_day_id";
inline constexpr const char* WordOfTheDayLoadingTypeErrorParam = "type_loading_error";
inline constexpr const char* WordOfTheDayPlayFabCountParam = "playfab_count";
inline constexpr const char* WordOfTheDayGameLoadedCountParam = "game_loaded_count";
}  // namespace AnalyticsParameterNames

// The values the events read when they are logged.
namespace AnalyticsValues {
// The backend player id, or the fallback while there is none.
std::string PlayerId(const char* fallback);
// The preference "first_session" (false when absent).
bool FirstSession();
// Milliseconds since the stored "loading_start_time", rounded half to even; "---" without one.
std::string LoadingTime();
// An event's name for a member of one of the catalogue's enumerations.
AnalyticsEnumValue Member(AdOrigin origin);
}  // namespace AnalyticsValues

// An event with a fixed name and no parameters of its own.
class NamedAnalyticsEvent : public AnalyticsEvent {
public:
    // The name must not be null, since EventName() builds a std::string from it. The default for
    // sendToPlayFab matches AnalyticsEvent::SendToPlayFab, so leaving it out changes nothing
    // compared with the base class.
    explicit NamedAnalyticsEvent(const char* name, bool sendToPlayFab = true) : name_(name), sendToPlayFab_(sendToPlayFab) {}
    std::string EventName() const override { return name_; }
    bool SendToPlayFab() const override { return sendToPlayFab_; }

private:
    // Not owned and not copied: the text must outlive the event. The string constants of
    // AnalyticsEventNames do, as literals last for the whole program; the c_str() of a temporary
    // string would not.
    const char* name_;
    bool sendToPlayFab_;
};

// Defines a class with a default constructor that fixes both the name and the backend choice, so a
// raiser writes just the type, as in AppStartedEvent(). The closing semicolon is part of the
// macro, which is why the uses below have none, and the #undef after them keeps the macro from
// leaking into files that include this header.
#define AIRPORT_PLAIN_ANALYTICS_EVENT(Class, Name, Backend) \
    class Class : public NamedAnalyticsEvent {              \
    public:                                                 \
        Class() : NamedAnalyticsEvent(Name, Backend) {}     \
    };
// The last argument is the event's backend choice. AppStartedEvent alone passes false here, so it
// goes to the backend just when the configuration sends everything there; the others are due there
// and wait for the backend login if need be.
AIRPORT_PLAIN_ANALYTICS_EVENT(PushNotificationOpenedEvent, AnalyticsEventNames::PushNotificationOpened, true)
AIRPORT_PLAIN_ANALYTICS_EVENT(AppStartedEvent, AnalyticsEventNames::AppStarted, false)
AIRPORT_PLAIN_ANALYTICS_EVENT(SignInConflictKeepLocalEvent, AnalyticsEventNames::SignInConflictKeepLocal, true)
AIRPORT_PLAIN_ANALYTICS_EVENT(AuthSignInConflictRetrieveAccountEvent, AnalyticsEventNames::SignInConflictRetrieveAccount, true)
AIRPORT_PLAIN_ANALYTICS_EVENT(CreditsDisplayedEvent, AnalyticsEventNames::CreditsDisplayedEvent, true)
AIRPORT_PLAIN_ANALYTICS_EVENT(CreditsScrolledToEndEvent, AnalyticsEventNames::CreditsScrolledToEndEvent, true)
AIRPORT_PLAIN_ANALYTICS_EVENT(BigDailyMissionRewardCollected, AnalyticsEventNames::BigDailyMissionRewardCollected, true)
AIRPORT_PLAIN_ANALYTICS_EVENT(PlaneHangarOpenedEvent, AnalyticsEventNames::PlaneHangarOpened, true)
#undef AIRPORT_PLAIN_ANALYTICS_EVENT

// The five ad events: the ad origin, by member name.
class AdEvent : public AnalyticsEvent {
public:
    explicit AdEvent(AdOrigin adOrigin) : _adOrigin(adOrigin) {}
    std::vector<AnalyticsParameter> FormatParameters() const override;

protected:
    // Protected because AdWatchedEvent reads it to build its own, longer list.
    AdOrigin _adOrigin;
};
// This class and the next three differ in name alone: they inherit the constructor, which stays
// explicit, and the one-entry list of AdEvent. A new ad event with no further values needs nothing
// more than an EventName() override.
class AdButtonClicked : public AdEvent {
public:
    using AdEvent::AdEvent;
    std::string EventName() const override { return AnalyticsEventNames::AdButtonClicked; }
};
class AdDisplayedEvent : public AdEvent {
public:
    using AdEvent::AdEvent;
    std::string EventName() const override { return AnalyticsEventNames::AdDisplayed; }
};
class AdClickedEvent : public AdEvent {
public:
    using AdEvent::AdEvent;
    std::string EventName() const override { return AnalyticsEventNames::AdClicked; }
};
class NotEligibleForAdsEvent : public AdEvent {
public:
    using AdEvent::AdEvent;
    std::string EventName() const override { return AnalyticsEventNames::NotEligibleForAds; }
};
class AdWatchedEvent : public AdEvent {
public:
    // The constructor of AdEvent is not inherited here, so a raiser cannot leave out whether the
    // reward was granted.
    AdWatchedEvent(AdOrigin adOrigin, bool rewardGranted) : AdEvent(adOrigin), _rewardGranted(rewardGranted) {}
    std::string EventName() const override { return AnalyticsEventNames::AdWatched; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    // Kept as a bool up to the parameter, so the analytics service gets "True" or "False" as its
    // text.
    bool _rewardGranted;
};

// Reports a time skip with the raiser's three values unchanged; nothing here checks the index or
// the type against a list. TimeSkippedEvent(3600, 1, "x") sends seconds_skipped 3600,
// skip_time_index 1 and skip_time_type "x".
class TimeSkippedEvent : public AnalyticsEvent {
public:
    TimeSkippedEvent(int64_t secondsSkipped, int32_t index, std::string type) : seconds_(secondsSkipped), index_(index), type_(std::move(type)) {}
    std::string EventName() const override { return AnalyticsEventNames::TimeSkipped; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    // The field's type decides which alternative of AnalyticsValue is used, so the seconds stay
    // 64-bit all the way while the index is sent as a 32-bit number.
    int64_t seconds_;
    int32_t index_;
    std::string type_;
};

// The page ids are joined with ","; without a list (a loading error) the parameter is "".
class WordOfTheDayLoadingEvent : public AnalyticsEvent {
public:
    // The counts are sent as given and not derived from the ids. Ids "a" and "b" with counts 5 and
    // 2 send word_of_the_day_id "a,b", playfab_count 5 and game_loaded_count 2. The two counts are
    // adjacent and of one type, so swapping them still compiles: the backend's count comes first.
    WordOfTheDayLoadingEvent(std::optional<std::vector<std::string>> pageIds, std::string loadingError, int32_t playFabCount, int32_t gameLoadedCount)
        : pageIds_(std::move(pageIds)), error_(std::move(loadingError)), playFabCount_(playFabCount), loadedCount_(gameLoadedCount) {}
    std::string EventName() const override { return AnalyticsEventNames::WordOfTheDayLoading; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    // No list and an empty list are sent as the same text, so the id parameter cannot tell them
    // apart.
    std::optional<std::vector<std::string>> pageIds_;
    std::string error_;
    int32_t playFabCount_;
    int32_t loadedCount_;
};

// Takes nothing from the raiser. The player id is read when the event is logged, not when it is
// delivered, so an event logged before an id is known keeps the fallback "Nan" even if it goes out
// later.
class LoadingStartedEvent : public AnalyticsEvent {
public:
    std::string EventName() const override { return AnalyticsEventNames::LoadingStarted; }
    // Leaves the event to the analytics service, unless the configuration's flag sends every event
    // to the backend.
    bool SendToPlayFab() const override { return false; }
    std::vector<AnalyticsParameter> FormatParameters() const override;
};
// Closes the span opened by the preference "loading_start_time", which has to be stored beforehand
// for a time to be sent. Log it at the moment loading ends, since the time is taken then and not
// when the object is built.
class LoadingCompletedEvent : public AnalyticsEvent {
public:
    std::string EventName() const override { return AnalyticsEventNames::LoadingCompleted; }
    bool SendToPlayFab() const override { return false; }
    std::vector<AnalyticsParameter> FormatParameters() const override;
};
// Unlike the two loading events it keeps the base's SendToPlayFab, so it is due on the backend and
// waits there for a login.
class GameStartedEvent : public AnalyticsEvent {
public:
    std::string EventName() const override { return AnalyticsEventNames::GameStarted; }
    std::vector<AnalyticsParameter> FormatParameters() const override;
};

// "provider": "Facebook" or "Google".
class AuthSignInSuccessEvent : public AnalyticsEvent {
public:
    // The text is passed on unchecked, so the raiser must spell the provider the same way here and
    // in AuthSignInFailedEvent for the two to be comparable.
    explicit AuthSignInSuccessEvent(std::string provider) : provider_(std::move(provider)) {}
    std::string EventName() const override { return AnalyticsEventNames::SignInSuccess; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    std::string provider_;
};
// Mirrors the success event with the provider alone; no reason for the failure is carried.
class AuthSignInFailedEvent : public AnalyticsEvent {
public:
    explicit AuthSignInFailedEvent(std::string provider) : provider_(std::move(provider)) {}
    std::string EventName() const override { return AnalyticsEventNames::SignInFailed; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    std::string provider_;
};

// The raiser measures the download and passes the result; no clock is read here. The 32-bit
// millisecond count holds up to 2147483647, a little under 25 days.
class PlayfabSaveDownloadSuccessEvent : public AnalyticsEvent {
public:
    explicit PlayfabSaveDownloadSuccessEvent(int32_t durationMilliseconds) : duration_(durationMilliseconds) {}
    std::string EventName() const override { return AnalyticsEventNames::PlayfabSaveDownloadSuccess; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    int32_t duration_;
};
// Sends its duration under the same parameter name as the success event, so the times of both
// outcomes can be compared, and adds the reason as the raiser words it.
class PlayfabSaveDownloadFailedEvent : public AnalyticsEvent {
public:
    PlayfabSaveDownloadFailedEvent(int32_t durationMilliseconds, std::string reason) : duration_(durationMilliseconds), reason_(std::move(reason)) {}
    std::string EventName() const override { return AnalyticsEventNames::PlayfabSaveDownloadFailed; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    int32_t duration_;
    std::string reason_;
};

class ResetSaveEvent : public AnalyticsEvent {
public:
    std::string EventName() const override { return AnalyticsEventNames::ResetSave; }
    std::vector<AnalyticsParameter> FormatParameters() const override;
};
// The ramp counts and the dollars are fixed when the object is built, so they still show what the
// raiser saw if the save changes before the event is logged. The player id, in contrast, is read
// at logging.
class ResetSaveConfirmationEvent : public AnalyticsEvent {
public:
    // The two ramp counts have the same type, so the compiler does not catch a swap: short haul
    // comes first.
    ResetSaveConfirmationEvent(int32_t shortHaulRamps, int32_t mediumHaulRamps, int64_t dollars) : sh_(shortHaulRamps), mh_(mediumHaulRamps), dollars_(dollars) {}
    std::string EventName() const override { return AnalyticsEventNames::ResetSaveConfirm; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    int32_t sh_;
    int32_t mh_;
    // 64-bit like the balances of Analytics::BalanceSource, so a large balance is not cut.
    int64_t dollars_;
};

// The three coupon events share the player id and the code, which lets a sent code be matched with
// its success or failure.
class CouponCodeSentEvent : public AnalyticsEvent {
public:
    explicit CouponCodeSentEvent(std::string code) : code_(std::move(code)) {}
    std::string EventName() const override { return AnalyticsEventNames::CouponCodeSent; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    std::string code_;
};
class CouponCodeSuccessfulEvent : public AnalyticsEvent {
public:
    // Both arguments are texts, so their order matters: the code first, then the bundle, as in the
    // failure event, where the reason comes second.
    CouponCodeSuccessfulEvent(std::string code, std::string bundleId) : code_(std::move(code)), bundleId_(std::move(bundleId)) {}
    std::string EventName() const override { return AnalyticsEventNames::CouponCodeSuccessful; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    std::string code_;
    std::string bundleId_;
};
class CouponCodeFailedEvent : public AnalyticsEvent {
public:
    CouponCodeFailedEvent(std::string code, std::string reason) : code_(std::move(code)), reason_(std::move(reason)) {}
    std::string EventName() const override { return AnalyticsEventNames::CouponCodeFailed; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    std::string code_;
    std::string reason_;
};

// Defines an event whose one parameter is the text given to its constructor. SendToPlayFab is not
// overridden, so these events are due on the backend. The function bodies sit inside the class and
// are therefore implicitly inline, so including this header in several source files causes no
// duplicate definitions.
#define AIRPORT_ONE_TEXT_ANALYTICS_EVENT(Class, Name, Parameter)                                   \
    class Class : public AnalyticsEvent {                                                          \
    public:                                                                                        \
        explicit Class(std::string value) : value_(std::move(value)) {}                            \
        std::string EventName() const override { return Name; }                                    \
        std::vector<AnalyticsParameter> FormatParameters() const override { return {{Parameter, value_}}; } \
                                                                                                   \
    private:                                                                                       \
        std::string value_;                                                                        \
    };
// The arguments are the class, the event name and the parameter name. ShopTransactionEvent("x")
// thus sends "shop_transaction" with purchased_product "x"; the text is neither checked nor
// changed.
AIRPORT_ONE_TEXT_ANALYTICS_EVENT(ShopTransactionEvent, AnalyticsEventNames::ShopTransaction, AnalyticsParameterNames::PurchasedProduct)
AIRPORT_ONE_TEXT_ANALYTICS_EVENT(IAPFetchFailedEvent, AnalyticsEventNames::IAPFetchFailed, AnalyticsParameterNames::ShopError)
AIRPORT_ONE_TEXT_ANALYTICS_EVENT(NotEnoughCurrencyEvent, AnalyticsEventNames::NotEnoughCurrency, AnalyticsParameterNames::CurrencyId)
AIRPORT_ONE_TEXT_ANALYTICS_EVENT(MissionCompletedEvent, AnalyticsEventNames::MissionCompleted, AnalyticsParameterNames::MissionId)
#undef AIRPORT_ONE_TEXT_ANALYTICS_EVENT

// "result": the answer's member name in snake case.
class RateMyAppEvent : public AnalyticsEvent {
public:
    explicit RateMyAppEvent(RateMyAppResult result) : result_(result) {}
    std::string EventName() const override { return AnalyticsEventNames::RateMyApp; }
    std::vector<AnalyticsParameter> FormatParameters() const override;

private:
    // Held as the enumeration and turned into text at logging. A member added to RateMyAppResult
    // also needs a case in ResultName in AnalyticsEvents.cpp, or its name is not sent.
    RateMyAppResult result_;
};

}  // namespace airport
