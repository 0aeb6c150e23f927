/*
 * Builds the parameter lists of the catalogue's events and reads the values that are fetched at
 * that moment instead of being passed in by the raiser. Control enters through an event's
 * FormatParameters, which pairs names from AnalyticsParameterNames with stored fields or with
 * values from AnalyticsValues. The facade appends the mandatory parameters afterwards, so a list
 * built here must not carry them. The stream of rating answers is also held here, as one static
 * shared by the whole process.
 */
#include "game/services/analytics/AnalyticsEvents.h"

#include <cmath>

#include "base/RuntimeRegistry.h"
#include "engine/Clock.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/TextFormatUtils.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/PlayerPrefsUtils.h"

namespace airport {

namespace P = AnalyticsParameterNames;

rx::Subject<RateMyAppResult>& RateMyAppAnswers::Stream() {
    static rx::Subject<RateMyAppResult> stream;
    return stream;
}
namespace {
// Assigns a new subject into the very object Stream() returns, so references to it taken earlier
// stay valid across a reset.
const RuntimeReset kReset("services.RateMyAppAnswers", [] { RateMyAppAnswers::Stream() = rx::Subject<RateMyAppResult>(); });

const char* ResultName(RateMyAppResult result) {
    switch (result) {
        case RateMyAppResult::StoreLink: return "StoreLink";
        case RateMyAppResult::DiscordLink: return "DiscordLink";
        case RateMyAppResult::ManuallyClosed: return "ManuallyClosed";
        case RateMyAppResult::Later: return "Later";
    }
    // Reached just for a number outside the listed members, since each case returns.
    return "";
}
}  // namespace

// The fallback covers three cases alike: no source set, a source that yields no ids, and an empty
// playerId. It must not be null, as a std::string is built from it.
std::string AnalyticsValues::PlayerId(const char* fallback) {
    const auto& source = DebugUtils::PlayerIdsSource();
    const auto ids = source ? source() : std::nullopt;
    return ids && !ids->playerId.empty() ? ids->playerId : std::string(fallback);
}

bool AnalyticsValues::FirstSession() { return Tinkerholt::Preferences::PlayerPrefsUtils::GetBool("first_session", false); }

// The result is text, not a number, so that "---" can stand in the same parameter. A span of
// 1500.5 ms gives "1500" and one of 1501.5 ms gives "1502".
std::string AnalyticsValues::LoadingTime() {
    const auto started = Tinkerholt::Preferences::PlayerPrefsUtils::GetDateTime("loading_start_time");
    if (!started) return "---";
    const double milliseconds = (engine::Clock::UtcNow() - *started).TotalMilliseconds();
    // The default rounding mode sends halves to the even neighbour.
    return std::to_string(static_cast<int64_t>(std::nearbyint(milliseconds)));
}

AnalyticsEnumValue AnalyticsValues::Member(AdOrigin origin) {
    return {Tinkerholt::Extensions::EnumNames<AdOrigin>::Name(origin), static_cast<int32_t>(origin)};
}

std::vector<AnalyticsParameter> AdEvent::FormatParameters() const { return {{P::AdOrigin, AnalyticsValues::Member(_adOrigin)}}; }

// Builds the whole list anew instead of extending AdEvent's, so a parameter added to the base does
// not reach this event by itself.
std::vector<AnalyticsParameter> AdWatchedEvent::FormatParameters() const {
    return {{P::AdOrigin, AnalyticsValues::Member(_adOrigin)}, {P::RewardGranted, _rewardGranted}};
}

std::vector<AnalyticsParameter> TimeSkippedEvent::FormatParameters() const {
    return {{P::SecondsSkipped, seconds_}, {P::SkipTimeIndex, index_}, {P::SkipTimeType, type_}};
}

std::vector<AnalyticsParameter> WordOfTheDayLoadingEvent::FormatParameters() const {
    std::string ids;
    // The separator goes before each id but the first: "a" and "b" give "a,b". The parentheses
    // around the choice are needed, because + binds tighter than ?: and the id would otherwise
    // join just one branch.
    if (pageIds_)
        for (size_t i = 0; i < pageIds_->size(); ++i) ids += (i > 0 ? "," : "") + (*pageIds_)[i];
    return {{P::WordOfTheDayLoadingId, ids},
            {P::WordOfTheDayLoadingTypeErrorParam, error_},
            {P::WordOfTheDayPlayFabCountParam, playFabCount_},
            {P::WordOfTheDayGameLoadedCountParam, loadedCount_}};
}

std::vector<AnalyticsParameter> LoadingStartedEvent::FormatParameters() const {
    return {{P::PlayerId, AnalyticsValues::PlayerId("Nan")}, {P::FirstSession, AnalyticsValues::FirstSession()}};
}
// The loading time runs up to this call, so logging the event later lengthens the figure.
std::vector<AnalyticsParameter> LoadingCompletedEvent::FormatParameters() const {
    return {{P::PlayerId, AnalyticsValues::PlayerId("---")},
            {P::FirstSession, AnalyticsValues::FirstSession()},
            {P::LoadingTime, AnalyticsValues::LoadingTime()}};
}
std::vector<AnalyticsParameter> GameStartedEvent::FormatParameters() const {
    return {{P::PlayerId, AnalyticsValues::PlayerId("")}, {P::FirstSession, AnalyticsValues::FirstSession()}};
}

std::vector<AnalyticsParameter> AuthSignInSuccessEvent::FormatParameters() const { return {{P::AuthProvider, provider_}}; }
std::vector<AnalyticsParameter> AuthSignInFailedEvent::FormatParameters() const { return {{P::AuthProvider, provider_}}; }

std::vector<AnalyticsParameter> PlayfabSaveDownloadSuccessEvent::FormatParameters() const { return {{P::PlayfabSaveDownloadDurationParam, duration_}}; }
std::vector<AnalyticsParameter> PlayfabSaveDownloadFailedEvent::FormatParameters() const {
    return {{P::PlayfabSaveDownloadDurationParam, duration_}, {P::PlayfabSaveDownloadFailedReasonParam, reason_}};
}

std::vector<AnalyticsParameter> ResetSaveEvent::FormatParameters() const { return {{P::PlayerId, AnalyticsValues::PlayerId("---")}}; }
std::vector<AnalyticsParameter> ResetSaveConfirmationEvent::FormatParameters() const {
    return {{P::PlayerId, AnalyticsValues::PlayerId("---")}, {P::ShortRampAmount, sh_}, {P::MediumRampAmount, mh_}, {P::PlayerDollarsAmount, dollars_}};
}

std::vector<AnalyticsParameter> CouponCodeSentEvent::FormatParameters() const {
    return {{P::PlayerId, AnalyticsValues::PlayerId("---")}, {P::CouponCode, code_}};
}
std::vector<AnalyticsParameter> CouponCodeSuccessfulEvent::FormatParameters() const {
    return {{P::PlayerId, AnalyticsValues::PlayerId("---")}, {P::CouponCode, code_}, {P::CouponSuccessBundleId, bundleId_}};
}
std::vector<AnalyticsParameter> CouponCodeFailedEvent::FormatParameters() const {
    return {{P::PlayerId, AnalyticsValues::PlayerId("---")}, {P::CouponCode, code_}, {P::CouponFailedReason, reason_}};
}

std::vector<AnalyticsParameter> RateMyAppEvent::FormatParameters() const {
    // P::RateMyAppResult is the parameter name "result", while the unqualified RateMyAppResult is
    // the enumeration; the alias P keeps the two apart. StoreLink is sent as "store_link".
    return {{P::RateMyAppResult, TextFormatUtils::ToSnakeCase(ResultName(result_))}};
}

}  // namespace airport
