#pragma once
// The catalogue of the game's exception classes. Each is a plain CustomException with the
// standard constructor (message, inner exception; the current stack trace is passed on), and
// carries the builders of the reason texts of the situations that raise it, so that every
// wording is written once. A report site does:
//   DebugUtils::ReportIssue(TimeIssueException(DebugUtils::CreateDebugMessage(
//       TimeIssueException::NegativeCatchUpReason(seconds))));
// and then goes on with its safe default.
//
// Values are inserted as the game prints them: integers in decimal, flags as "True"/"False";
// positions, statuses and other composite values are passed already as text.
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/core/CustomException.h"

namespace airport {

#define AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(Name) \
    explicit Name(const std::string& message, std::exception_ptr innerException = nullptr);

class AdsLeftCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(AdsLeftCustomException)
    static std::string Reason(std::string_view labelObjectName);
};

class AircraftIsInFrontAndInTheSamePathCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(AircraftIsInFrontAndInTheSamePathCustomException)
    static std::string Reason(std::string_view errorMessage, int taxiwayStepIndex, std::string_view currentLink,
                              const std::vector<std::string>& pathLinkIds);
};

// An aircraft that cannot use the airside: it was made while the simulation had no runway or no
// taxiway network, or the route planned for it has no start link. It stays approaching.
class AircraftWithoutAirsideCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(AircraftWithoutAirsideCustomException)
    static std::string NoRunwayReason(std::string_view flightId);
    static std::string NoTaxiwayReason(std::string_view flightId);
    static std::string NoStartLinkReason(std::string_view flightId);
};

class AircraftListDuplicateCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(AircraftListDuplicateCustomException)
    static std::string MultipleRemovedReason(int64_t expectedCount, int64_t actualCount);
    static constexpr std::string_view kAlreadyInListReason = "Aircraft already in list";
};

class AnalyticsException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(AnalyticsException)
    static constexpr std::string_view kReason = "Error sending Analytics";
};

class BackToTheFutureCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(BackToTheFutureCustomException)
    static std::string EarlierGameDateReason(int64_t newGameDate, int64_t storedGameDate);
    static std::string BeforeLatestTakeOffReason(int64_t gameDate, int64_t latestTakeOff);
};

class BuildableWearViewCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(BuildableWearViewCustomException)
    static std::string ViewNullReason(std::string_view buildableUid);
    static std::string WearViewsNullReason(std::string_view buildableUid);
    static std::string WearRendererNullReason(std::string_view buildableUid, std::string_view wearViewName);
};

class ContractNotCompletedException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(ContractNotCompletedException)
    static std::string Reason(std::string_view contractId);
};

class ContractNotFoundException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(ContractNotFoundException)
    static constexpr std::string_view kSaveFailedReason = "Failed to save contract to database!";
    static std::string NotFoundReason(std::string_view contractId);
};

class CouldNotSaveFlightPerformanceException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(CouldNotSaveFlightPerformanceException)
    static constexpr std::string_view kFormat =
        "Could not save flight performance {0}, is cancelled: {1}, finished during simulation: {2}";
    static std::string Reason(std::string_view flightId, bool isCancelled, bool finishedDuringSimulation);
};

class DequeueEmptyVehicleException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(DequeueEmptyVehicleException)
    static constexpr std::string_view kNullAircraftReason = "Trying to set current aircraft as null";
    static std::string CurrentAircraftReason(std::string_view flightId);
    static constexpr std::string_view kNoAircraftReason = "No aircraft";
};

class DuplicateFlightException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(DuplicateFlightException)
    static std::string DuplicateRowsReason(std::string_view rampId, std::string_view contractId, std::string_view start,
                                           std::string_view origin, std::string_view destination);
    static std::string NotInRampReason(std::string_view flightId);
    static std::string MultipleGeneralAviationFlightsReason(std::string_view rampId);
};

// Exists for the catalogue's completeness; nothing raises it.
class EmptyUpgradeException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(EmptyUpgradeException)
};

class FacebookAuthException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(FacebookAuthException)
    static std::string UnknownErrorReason(std::string_view errorMessage);
    static std::string FailedReason(std::string_view signInError, std::string_view rawResult);
};

class FirebaseTestException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(FirebaseTestException)
    static constexpr std::string_view kReason = "Test exception from debug panel";
};

class FunnelAlreadyAddedException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(FunnelAlreadyAddedException)
    static std::string Reason(std::string_view funnelId);
};

// A window opened through the UI manager before its screen registered it.
class MissingWindowException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(MissingWindowException)
    static std::string Reason(std::string_view windowName) { return "No " + std::string(windowName) + " window to open: its screen does not exist yet"; }
};

class MissingShopBundleException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(MissingShopBundleException)
    static std::string CouponReason(std::string_view bundleId) { return "The coupon granted the bundle " + std::string(bundleId) + ", which no shop bundle has as its id"; }
};

class NewGridIndexOutOfBoundException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(NewGridIndexOutOfBoundException)
    static std::string OutsideGridReason(std::string_view buildableId, std::string_view position, bool rotated);
    static std::string PlaceabilityReason(std::string_view gridKind, std::string_view position, bool rotated, int width,
                                          int depth);
};

class NoAnalyticsFoundForOperation : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(NoAnalyticsFoundForOperation)
    static std::string Reason(std::string_view categoryName);
};

class PathfindingIndexOutOfBoundsException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(PathfindingIndexOutOfBoundsException)
    static std::string RefreshAgentReason(std::string_view pathStatus, std::string_view agentPosition,
                                          std::string_view destination);
    static std::string NoCornerReason(std::string_view pathStatus, std::string_view origin, std::string_view destination);
};

class PushbackHookPointCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(PushbackHookPointCustomException)
    static std::string Reason(std::string_view rampId, std::string_view flightId);
};

class RampWithNoDeskCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(RampWithNoDeskCustomException)
    static std::string Reason(std::string_view flightId);
};

class SetBuildableZoneVisibilityCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(SetBuildableZoneVisibilityCustomException)
    static std::string Reason(std::string_view buildableUid, std::string_view zoneType);
};

class ShowAdUnknownErrorException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(ShowAdUnknownErrorException)
    // With details (loading failures): message + " - details: " + the ad network's details.
    static std::string Reason(std::string_view errorMessage, std::optional<std::string_view> details = std::nullopt);
};

// The offline taxiway traffic could not price a delay (no settings, a value off the scale); no
// delay is applied.
class TaxiwayTrafficCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(TaxiwayTrafficCustomException)
};

class TimeIssueException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(TimeIssueException)
    static std::string NegativeCatchUpReason(int64_t seconds);
    static constexpr std::string_view kAfterPauseFormat = "SimulationAfterPause gives a negative time of {0}";
    static std::string NegativeAfterPauseReason(int64_t seconds);
};

class TryToGoToNextLinkInCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(TryToGoToNextLinkInCustomException)
    static std::string Reason(std::string_view rampId, std::string_view flightId);
};

class UnknownGameInitException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(UnknownGameInitException)
    static std::string Reason(std::string_view errorTypeFullName);
};

class UpdateRunwayStartAndEndPositionsInGameCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(UpdateRunwayStartAndEndPositionsInGameCustomException)
    static std::string Reason(std::string_view rampEntryPoint,
                              std::optional<std::string_view> closestRunwayEndLink = std::nullopt);
};

class UpdateVehicleStatusCustomException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(UpdateVehicleStatusCustomException)
    // The optional parts are appended as far as they are known, in this order.
    static std::string Reason(std::string_view truck, std::string_view stateText,
                              std::optional<std::string_view> engineVehicle = std::nullopt,
                              std::optional<std::string_view> status = std::nullopt,
                              std::optional<std::string_view> assignedServiceEquipment = std::nullopt);
};

class WordOfDayParseErrorException : public CustomException {
public:
    AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR(WordOfDayParseErrorException)
    static std::string Reason(std::string_view parseErrorMessage, std::string_view helpLink);
};

// Built from the skin id; the caller passes the caught error and its stack trace.
class BuildableSkinPickerMissingEquippedException : public CustomException {
public:
    BuildableSkinPickerMissingEquippedException(std::string_view skinId, std::exception_ptr innerException,
                                                std::string stackTrace);
    static constexpr std::string_view kFormat =
        "The buildable's currently equipped skin is not available in skin picker ({0})";
    // The composed debug message for the skin id, the same text the constructor uses.
    static std::string FormatMessage(std::string_view skinId);
};

// The caller passes the caught error's stack trace.
class FlightPerformanceException : public CustomException {
public:
    FlightPerformanceException(const std::string& message, std::exception_ptr innerException, std::string stackTrace);
    static std::string Reason(std::string_view flightId);
};

#undef AIRPORT_CUSTOM_EXCEPTION_CONSTRUCTOR

// The remote content update's failures. They are not reported: they travel as the errors of the
// content streams, keep the underlying error as their inner exception, and have fixed messages.
class CDNCatalogFetchFailedException : public std::runtime_error {
public:
    static constexpr const char* kMessage = "CDN catalog fetch failed";
    explicit CDNCatalogFetchFailedException(std::exception_ptr innerException);
    std::exception_ptr InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};
class CDNCatalogUpdateFailedException : public std::runtime_error {
public:
    static constexpr const char* kMessage = "CDN catalog update failed";
    explicit CDNCatalogUpdateFailedException(std::exception_ptr innerException);
    std::exception_ptr InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};
class CDNContentDownloadFailedException : public std::runtime_error {
public:
    static constexpr const char* kMessage = "CDN content download failed";
    explicit CDNContentDownloadFailedException(std::exception_ptr innerException);
    std::exception_ptr InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};
class CDNDownloadSizeFetchFailedException : public std::runtime_error {
public:
    static constexpr const char* kMessage = "CDN download size fetch failed";
    explicit CDNDownloadSizeFetchFailedException(std::exception_ptr innerException);
    std::exception_ptr InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace airport
