/*
 * Builds the message texts of the game's exception types and defines their constructors. The
 * Reason functions and their variants turn ids, numbers and flags into a text from their arguments
 * alone, in the form the constructors take as their message. They do not check the condition they
 * describe; that is the caller's part. Most types get their constructor from one macro, which
 * records the current stack trace, while a few at the end take a trace from the caller. The CDN
 * types stand apart: they derive directly from std::runtime_error and keep the inner exception
 * itself.
 */
#include "game/data/core/CustomExceptions.h"

#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"

namespace airport {
namespace {

// The Text overloads give std::string values, so that a literal can be joined to them with +,
// which does not work between a literal and a string_view.
std::string Text(std::string_view value) { return std::string(value); }
// A plain int must be widened with int64_t{...} before the call, because its conversions to
// int64_t and to bool rank equally and the call would be ambiguous. A bare character pointer would
// choose the bool overload, so text should arrive as a string or a string_view.
std::string Text(int64_t value) { return std::to_string(value); }
// As the game prints a boolean.
std::string Text(bool value) { return value ? "True" : "False"; }

// Replaces "{0}", "{1}", ... of a composite format with the given texts.
std::string FormatWith(std::string_view format, const std::vector<std::string>& values) {
    // Works on a copy, one index at a time, and replaces repeated tokens too. A token without a
    // matching value stays in the text, and a value without a token is ignored.
    std::string out(format);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string token = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted value, so a value that contains its own token
        // cannot loop forever. With "{0}-{0}" and the value "ab", the first pass gives "ab-{0}",
        // the search resumes at position 2, finds the token at 3, and the result is "ab-ab".
        for (auto at = out.find(token); at != std::string::npos; at = out.find(token, at + values[i].size()))
            out.replace(at, token.size(), values[i]);
    }
    return out;
}

}  // namespace

// Defines the two-argument constructor of one type. The trace is taken inside that constructor, so
// it describes the place where the exception is made, even if it is reported later or never
// thrown.
#define AIRPORT_DEFINE_CUSTOM_EXCEPTION(Name)                                    \
    Name::Name(const std::string& message, std::exception_ptr innerException) \
        : CustomException(message, innerException, StackTraces::Current()) {}

// A type listed here must declare exactly this constructor in the header. Types that receive their
// stack trace from the caller, or that do not derive from CustomException, are written out at the
// end instead.
AIRPORT_DEFINE_CUSTOM_EXCEPTION(AdsLeftCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(AircraftIsInFrontAndInTheSamePathCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(AircraftWithoutAirsideCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(AircraftListDuplicateCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(AnalyticsException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(BackToTheFutureCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(BuildableWearViewCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(ContractNotCompletedException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(ContractNotFoundException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(CouldNotSaveFlightPerformanceException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(DequeueEmptyVehicleException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(DuplicateFlightException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(EmptyUpgradeException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(FacebookAuthException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(FirebaseTestException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(FunnelAlreadyAddedException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(NewGridIndexOutOfBoundException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(NoAnalyticsFoundForOperation)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(PathfindingIndexOutOfBoundsException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(PushbackHookPointCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(RampWithNoDeskCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(SetBuildableZoneVisibilityCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(ShowAdUnknownErrorException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(TaxiwayTrafficCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(TimeIssueException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(TryToGoToNextLinkInCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(UnknownGameInitException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(UpdateRunwayStartAndEndPositionsInGameCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(UpdateVehicleStatusCustomException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(WordOfDayParseErrorException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(MissingWindowException)
AIRPORT_DEFINE_CUSTOM_EXCEPTION(MissingShopBundleException)

#undef AIRPORT_DEFINE_CUSTOM_EXCEPTION

std::string AdsLeftCustomException::Reason(std::string_view labelObjectName) {
    // The object's name is the one variable part, and it tells which label in the scene lacks its
    // text component.
    return "_adsLeftAmountText is null with GameObject " + Text(labelObjectName);
}

std::string AircraftIsInFrontAndInTheSamePathCustomException::Reason(std::string_view errorMessage, int taxiwayStepIndex,
                                                                     std::string_view currentLink,
                                                                     const std::vector<std::string>& pathLinkIds) {
    std::string text = Text(errorMessage) + " _taxiwayStepIndex: " + Text(int64_t{taxiwayStepIndex}) +
                       ", current taxiway link: " + Text(currentLink) + ", taxiway links: ";
    // Each id gets a leading dash, the first included: links "A" and "B" read "taxiway links:
    // -A-B". An empty path leaves nothing after the colon.
    for (const auto& id : pathLinkIds) text += "-" + id;
    return text;
}

std::string AircraftListDuplicateCustomException::MultipleRemovedReason(int64_t expectedCount, int64_t actualCount) {
    // With 1 expected and 2 removed, the text reads "expected 1, aircrafts, actually 2".
    return "Multiple aircrafts removed from AircraftList, expected " + Text(expectedCount) + ", aircrafts, actually " +
           Text(actualCount);
}

std::string BackToTheFutureCustomException::EarlierGameDateReason(int64_t newGameDate, int64_t storedGameDate) {
    // Both dates are printed as the raw integers passed in, without calendar formatting, so they
    // can be compared directly with other logged values.
    return "Trying to set a game date " + Text(newGameDate) + " inferior to the current game date " + Text(storedGameDate);
}
std::string BackToTheFutureCustomException::BeforeLatestTakeOffReason(int64_t gameDate, int64_t latestTakeOff) {
    return "Game date is " + Text(gameDate) + " but highest flight takeoff date is " + Text(latestTakeOff);
}

std::string BuildableWearViewCustomException::ViewNullReason(std::string_view buildableUid) {
    // This and the next two texts follow the chain from the view to its wear views to a renderer,
    // so the wording shows which link was null.
    return "View is null for buildable " + Text(buildableUid);
}
std::string BuildableWearViewCustomException::WearViewsNullReason(std::string_view buildableUid) {
    return "View.WearViews is null for buildable " + Text(buildableUid);
}
std::string BuildableWearViewCustomException::WearRendererNullReason(std::string_view buildableUid,
                                                                    std::string_view wearViewName) {
    return "WearMeshRenderer or material is null for buildable " + Text(buildableUid) + " on wearView " + Text(wearViewName);
}

std::string ContractNotCompletedException::Reason(std::string_view contractId) {
    return "(Patch) Contract should be completed but isn't, id: " + Text(contractId);
}

std::string ContractNotFoundException::NotFoundReason(std::string_view contractId) {
    return "Contract not found: " + Text(contractId);
}

std::string CouldNotSaveFlightPerformanceException::Reason(std::string_view flightId, bool isCancelled,
                                                           bool finishedDuringSimulation) {
    // The order of the list is the contract with kFormat: {0} is the flight id, {1} the cancelled
    // flag and {2} whether it finished during the simulation. Reordering either side alone would
    // swap the flags without a compile error, as all three are strings by then.
    return FormatWith(kFormat, {Text(flightId), Text(isCancelled), Text(finishedDuringSimulation)});
}

std::string DequeueEmptyVehicleException::CurrentAircraftReason(std::string_view flightId) {
    return "Current aircraft ID: " + Text(flightId);
}

std::string DuplicateFlightException::DuplicateRowsReason(std::string_view rampId, std::string_view contractId,
                                                          std::string_view start, std::string_view origin,
                                                          std::string_view destination) {
    // The start arrives as text, so its formatting is decided by the caller. Ramp, contract, start
    // and both ends of the route are all printed, which lets the duplicated rows be found.
    return "Duplicate flight rows on ramp " + Text(rampId) + ", contract " + Text(contractId) + " starting at " +
           Text(start) + ", from " + Text(origin) + " to " + Text(destination);
}
std::string DuplicateFlightException::NotInRampReason(std::string_view flightId) {
    // Concerns a removal, although the type is named after duplicates: a search by exception type
    // alone mixes this case with the other two.
    return "RemoveFlightFromPlanning but flight not found in ramp! Flight " + Text(flightId);
}
std::string DuplicateFlightException::MultipleGeneralAviationFlightsReason(std::string_view rampId) {
    return "Trying to add multiple GA flights at the same time to the same ramp!! Ramp " + Text(rampId);
}

std::string FacebookAuthException::UnknownErrorReason(std::string_view errorMessage) {
    return "Facebook auth failed with unknown exception: " + Text(errorMessage);
}
std::string FacebookAuthException::FailedReason(std::string_view signInError, std::string_view rawResult) {
    // The raw result goes on a line of its own, so a long reply does not hide the short error
    // before it.
    return "Facebook auth failed: " + Text(signInError) + "\n" + Text(rawResult);
}

std::string FunnelAlreadyAddedException::Reason(std::string_view funnelId) {
    return "Funnel " + Text(funnelId) + " already completed!";
}

std::string NewGridIndexOutOfBoundException::OutsideGridReason(std::string_view buildableId, std::string_view position,
                                                               bool rotated) {
    // The flag is printed as a word, so a rotated buildable ends the text with "and is it rotated?
    // True".
    return "Buildable " + Text(buildableId) + " is outside the grid. Its position is " + Text(position) +
           " and is it rotated? " + Text(rotated);
}
std::string NewGridIndexOutOfBoundException::PlaceabilityReason(std::string_view gridKind, std::string_view position,
                                                                bool rotated, int width, int depth) {
    // Names the kind of grid and the footprint instead of a buildable id. A width of 3 and a depth
    // of 2 end the text with "3 / 2".
    return "Buildable is outside the " + Text(gridKind) + " grid. Its position is " + Text(position) +
           " and is it rotated? " + Text(rotated) + ". Width / Depth  = " + Text(int64_t{width}) + " / " +
           Text(int64_t{depth});
}

std::string NoAnalyticsFoundForOperation::Reason(std::string_view categoryName) { return "Operation " + Text(categoryName); }

std::string PathfindingIndexOutOfBoundsException::RefreshAgentReason(std::string_view pathStatus,
                                                                      std::string_view agentPosition,
                                                                      std::string_view destination) {
    // Status and positions come in as finished text, so this code needs no navigation or vector
    // types.
    return "RefreshAgent, nextPathStatus: " + Text(pathStatus) + ", agent position: " + Text(agentPosition) +
           ", destination: " + Text(destination);
}
std::string PathfindingIndexOutOfBoundsException::NoCornerReason(std::string_view pathStatus, std::string_view origin,
                                                                  std::string_view destination) {
    // Tells a path that exists but has no corners from the agent refresh above; both share one
    // exception type, so the opening words separate them.
    return "Trying to get an existing path with no corner. PathStatus: " + Text(pathStatus) + ", origin: " + Text(origin) +
           ", destination: " + Text(destination);
}

std::string PushbackHookPointCustomException::Reason(std::string_view rampId, std::string_view flightId) {
    return "EngineRamp's pushback hook point is null, ramp " + Text(rampId) + ", aircraft " + Text(flightId);
}

std::string RampWithNoDeskCustomException::Reason(std::string_view flightId) {
    return "Flight " + Text(flightId) + " tried to land but its ramp has no boarding desk!";
}

std::string SetBuildableZoneVisibilityCustomException::Reason(std::string_view buildableUid, std::string_view zoneType) {
    return "Exception on SetBuildableZoneVisibility with buildable " + Text(buildableUid) + " on zone type " +
           Text(zoneType);
}

std::string ShowAdUnknownErrorException::Reason(std::string_view errorMessage, std::optional<std::string_view> details) {
    // Absent details add nothing, whereas details that are present but empty still add the " -
    // details: " label. A reader can thus tell "not given" from "given as empty".
    std::string text = Text(errorMessage);
    if (details) text += " - details: " + Text(*details);
    return text;
}

std::string TimeIssueException::NegativeCatchUpReason(int64_t seconds) {
    // The seconds are printed with their sign, so -5 ends the text with "-5".
    return "Trying to do simulation with negative time of " + Text(seconds);
}
std::string TimeIssueException::NegativeAfterPauseReason(int64_t seconds) {
    // The pause variant takes its wording from kAfterPauseFormat, where {0} is the number of
    // seconds.
    return FormatWith(kAfterPauseFormat, {Text(seconds)});
}

std::string AircraftWithoutAirsideCustomException::NoRunwayReason(std::string_view flightId) {
    // This and the next two texts give separate causes for the same outcome, an aircraft left
    // approaching: no runway, no taxiway network, or a route without a start link. The state
    // itself is not set here.
    return "Aircraft of flight " + Text(flightId) + " made with no runway in the simulation: it stays approaching";
}

std::string AircraftWithoutAirsideCustomException::NoTaxiwayReason(std::string_view flightId) {
    return "Aircraft of flight " + Text(flightId) + " made with no taxiway network in the simulation: it stays approaching";
}

std::string AircraftWithoutAirsideCustomException::NoStartLinkReason(std::string_view flightId) {
    return "The route of flight " + Text(flightId) + " has no start link: the aircraft stays approaching";
}

std::string TryToGoToNextLinkInCustomException::Reason(std::string_view rampId, std::string_view flightId) {
    return "EntryPoint is null. Ramp: " + Text(rampId) + ", flight ID: " + Text(flightId);
}

std::string UnknownGameInitException::Reason(std::string_view errorTypeFullName) {
    return "Exception of type " + Text(errorTypeFullName) + " was unknown";
}

std::string UpdateRunwayStartAndEndPositionsInGameCustomException::Reason(
    std::string_view rampEntryPoint, std::optional<std::string_view> closestRunwayEndLink) {
    // The entry point is always printed; the end link appears only when the caller has one, so a
    // missing label means that no link was passed.
    std::string text = "UpdateRunwayStartAndEndPositionsInGame, EngineRamp entry point: " + Text(rampEntryPoint);
    if (closestRunwayEndLink) text += ", closest runway end link: " + Text(*closestRunwayEndLink);
    return text;
}

std::string UpdateVehicleStatusCustomException::Reason(std::string_view truck, std::string_view stateText,
                                                       std::optional<std::string_view> engineVehicle,
                                                       std::optional<std::string_view> status,
                                                       std::optional<std::string_view> assignedServiceEquipment) {
    // Truck and state text are always present. The three optional parts are tested independently,
    // so any mix of them can appear, in this fixed order, and a label that is absent shows which
    // value was not available.
    std::string text = "Nullref on UpdateActionStatus, truck: " + Text(truck) + ", stateText: " + Text(stateText);
    if (engineVehicle) text += ", IEngineVehicle: " + Text(*engineVehicle);
    if (status) text += ", Status: " + Text(*status);
    if (assignedServiceEquipment) text += ", assigned service equipment: " + Text(*assignedServiceEquipment);
    return text;
}

std::string WordOfDayParseErrorException::Reason(std::string_view parseErrorMessage, std::string_view helpLink) {
    return "Error parsing " + Text(parseErrorMessage) + " / " + Text(helpLink);
}

// FormatMessage is called while the base is still being initialised, so it may rely on its
// argument alone and not on members of the object. The trace is the caller's, moved into the base
// rather than taken here.
BuildableSkinPickerMissingEquippedException::BuildableSkinPickerMissingEquippedException(
    std::string_view skinId, std::exception_ptr innerException, std::string stackTrace)
    : CustomException(FormatMessage(skinId), innerException, std::move(stackTrace)) {}

std::string BuildableSkinPickerMissingEquippedException::FormatMessage(std::string_view skinId) {
    // The skin id is put into kFormat first, and the finished sentence is then handed to
    // DebugUtils.
    return DebugUtils::CreateDebugMessage(FormatWith(kFormat, {Text(skinId)}));
}

// The message passes through unchanged, and the stack trace is the caller's. A trace taken at the
// original failure can therefore be kept.
FlightPerformanceException::FlightPerformanceException(const std::string& message, std::exception_ptr innerException,
                                                       std::string stackTrace)
    : CustomException(message, innerException, std::move(stackTrace)) {}

std::string FlightPerformanceException::Reason(std::string_view flightId) {
    return "[FlightPerformanceException] An error occured while processing flight performance for flight ID " +
           Text(flightId);
}

// The four CDN types skip CustomException, so making one writes no log line and adds no stack
// trace, and a handler for CustomException does not catch it. what() is the fixed kMessage, and
// the cause is kept in inner_ as a live exception instead of being flattened into text.
CDNCatalogFetchFailedException::CDNCatalogFetchFailedException(std::exception_ptr innerException)
    : std::runtime_error(kMessage), inner_(innerException) {}
CDNCatalogUpdateFailedException::CDNCatalogUpdateFailedException(std::exception_ptr innerException)
    : std::runtime_error(kMessage), inner_(innerException) {}
CDNContentDownloadFailedException::CDNContentDownloadFailedException(std::exception_ptr innerException)
    : std::runtime_error(kMessage), inner_(innerException) {}
// As with its siblings, a null inner exception is accepted here, since the pointer is stored
// without being looked into.
CDNDownloadSizeFetchFailedException::CDNDownloadSizeFetchFailedException(std::exception_ptr innerException)
    : std::runtime_error(kMessage), inner_(innerException) {}

}  // namespace airport
