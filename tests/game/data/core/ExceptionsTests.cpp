/*
 * Pins the exact texts the game's exceptions carry and the side effects of building and reporting
 * them. Building a CustomException type composes one message from the given text, the inner
 * exception and a stack trace, and writes one engine error line. DebugUtils wraps a reason
 * together with the signed-in identity, and hands a finished exception to the crash reporter.
 * Where a LogCapture is opened therefore decides what a test sees: opened before construction it
 * holds the error line, opened after it holds just what follows. The content update exceptions
 * stand apart, with fixed messages and no log line.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/services/startup/PlayFabManager.h"

namespace airport {
namespace {

using engine::LogCapture;
using engine::LogType;
using platform::CrashReporter;

// The layout is given text, blank line, inner text, blank line, stack trace. With no inner
// exception the middle part is empty, so the two separators of two newlines meet and make four in
// a row.
TEST(CustomExceptionTest, MessageWithoutInnerIsMessageTwoSeparatorsAndStackTrace) {
    // Must be opened before the exception is built, because the constructor itself writes the
    // error line counted below.
    LogCapture log;
    TimeIssueException exception("given message");
    const std::string message = exception.what();
    // rfind with start position 0 can match at the very beginning and nowhere else, so comparing
    // with 0 is a "starts with" test. The trace that follows varies with the build and is not
    // compared.
    ASSERT_EQ(message.rfind("given message\n\n\n\n", 0), 0u) << message;
    EXPECT_EQ(exception.Message(), message);
    // The stack trace passed on to the base is the one appended to the message.
    EXPECT_FALSE(exception.StackTrace().empty());
    // The two spaces and "at" open a frame line. Finding them shows that a trace was appended
    // without tying the test to certain frames.
    EXPECT_NE(message.find("  at "), std::string::npos);
    // Exactly one error line, with the given message alone.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Error);
    // The log line carries the bare text while what() carries the composed one, so code that reads
    // the log must not expect a trace there.
    EXPECT_EQ(log.Entries()[0].message, "given message");
}

// An inner exception contributes its qualified type name, a colon and its own text:
// "std::runtime_error" and "disk full" give "std::runtime_error: disk full".
TEST(CustomExceptionTest, InnerExceptionTextSitsBetweenTheSeparators) {
    const auto inner = std::make_exception_ptr(std::runtime_error("disk full"));
    ContractNotFoundException exception("outer", inner);
    const std::string message = exception.what();
    EXPECT_EQ(message.rfind("outer\n\nstd::runtime_error: disk full\n\n", 0), 0u) << message;
}

// When the inner exception is also one of the game's, its own text is already followed by a trace,
// so the outer message holds more after "first" than a plain inner error would give.
TEST(CustomExceptionTest, InnerCustomExceptionContributesItsStackTrace) {
    const auto inner = std::make_exception_ptr(AnalyticsException("first"));
    AnalyticsException outer("second", inner);
    const std::string message = outer.what();
    EXPECT_EQ(message.rfind("second\n\nairport::AnalyticsException: first\n\n", 0), 0u) << message;
    // The search starts behind the inner text, so a match must lie in what follows "first" and not
    // in the part already checked.
    EXPECT_NE(message.find("  at ", std::string("second\n\nairport::AnalyticsException: first").size()), std::string::npos);
}

TEST(CustomExceptionTest, CallerSuppliedStackTraceIsKept) {
    // The nullptr becomes an empty exception_ptr, meaning no inner exception. The third argument
    // then takes the place of a trace made at construction.
    FlightPerformanceException exception("m", nullptr, "given trace");
    EXPECT_EQ(exception.StackTrace(), "given trace");
}

// Without a login both identifiers are empty but their labels stay, which is why the expected text
// has two spaces before the slash and one at its end.
TEST(DebugUtilsTest, DebugMessageBeforeLoginHasEmptyIdentifiers) {
    EXPECT_EQ(DebugUtils::CreateDebugMessage("Something odd"),
              "---- Debug sent ----\nReason: Something odd\nPlayFabId:  / EntityId: ");
}

TEST(DebugUtilsTest, DebugMessageCarriesTheSignedInIdentity) {
    // CreateDebugMessage gets no reference to this component. It finds the signed-in identity by
    // itself once UpdateLoginInfo has stored it, so the order is component, login, message.
    auto* backend = engine::GameObject::Create("Backend")->AddComponent<PlayFabManager>();
    platform::BackendLoginResult login;
    login.playerId = "A1B2C3";
    // The first member is the id that the message shows. The second does not appear in the
    // message.
    login.entity = {"E-77", "title_player_account"};
    backend->UpdateLoginInfo(login);
    EXPECT_EQ(DebugUtils::CreateDebugMessage("r"), "---- Debug sent ----\nReason: r\nPlayFabId: A1B2C3 / EntityId: E-77");
}

TEST(DebugUtilsTest, ReportIssueSendsOneNonFatalReportAndLogsNothingMore) {
    // Built before the capture opens, since construction logs an error line. The capture then
    // holds what ReportIssue writes, which must be nothing. The reason is wrapped twice: first in
    // the debug message, then in the exception's own layout.
    const TimeIssueException exception(DebugUtils::CreateDebugMessage(TimeIssueException::NegativeCatchUpReason(-5)));
    LogCapture log;
    // Reporting must not throw the exception on to the caller, so the game can carry on after an
    // issue.
    EXPECT_NO_THROW(DebugUtils::ReportIssue(exception));
    EXPECT_TRUE(log.Entries().empty());
    // Stops the test here if the count is wrong, because the next lines index the first report.
    ASSERT_EQ(CrashReporter::Reports().size(), 1u);
    EXPECT_EQ(CrashReporter::Reports()[0].type, "airport::TimeIssueException");
    // The report holds the whole composed text, with debug message and stack trace, not the short
    // reason.
    EXPECT_EQ(CrashReporter::Reports()[0].message, exception.what());
    EXPECT_TRUE(DebugUtils::InternalLogs().empty());
}

TEST(CustomExceptionsTest, ReasonTexts) {
    struct Case {
        std::string built;
        std::string expected;
    };
    // Each row sets the text a builder returns beside the expected one, compared character by
    // character. Some rules show in the rows: booleans print as True and False, each taxiway link
    // gets a leading dash ("L1" and "L2" give "-L1-L2"), and an absent optional drops its label
    // along with its value.
    const Case cases[] = {
        {AdsLeftCustomException::Reason("AdsLabel"), "_adsLeftAmountText is null with GameObject AdsLabel"},
        {AircraftIsInFrontAndInTheSamePathCustomException::Reason("bad", 3, "L7", {"L1", "L2"}),
         "bad _taxiwayStepIndex: 3, current taxiway link: L7, taxiway links: -L1-L2"},
        {AircraftListDuplicateCustomException::MultipleRemovedReason(1, 2),
         "Multiple aircrafts removed from AircraftList, expected 1, aircrafts, actually 2"},
        {std::string(AircraftListDuplicateCustomException::kAlreadyInListReason), "Aircraft already in list"},
        {BackToTheFutureCustomException::EarlierGameDateReason(100, 200),
         "Trying to set a game date 100 inferior to the current game date 200"},
        {BackToTheFutureCustomException::BeforeLatestTakeOffReason(5, 9), "Game date is 5 but highest flight takeoff date is 9"},
        {BuildableWearViewCustomException::WearRendererNullReason("u1", "Wear0"),
         "WearMeshRenderer or material is null for buildable u1 on wearView Wear0"},
        {ContractNotCompletedException::Reason("c9"), "(Patch) Contract should be completed but isn't, id: c9"},
        {ContractNotFoundException::NotFoundReason("c1"), "Contract not found: c1"},
        {CouldNotSaveFlightPerformanceException::Reason("F12", true, false),
         "Could not save flight performance F12, is cancelled: True, finished during simulation: False"},
        {DuplicateFlightException::DuplicateRowsReason("R1", "C1", "3600", "AMS", "CDG"),
         "Duplicate flight rows on ramp R1, contract C1 starting at 3600, from AMS to CDG"},
        {DuplicateFlightException::MultipleGeneralAviationFlightsReason("GA2"),
         "Trying to add multiple GA flights at the same time to the same ramp!! Ramp GA2"},
        {FacebookAuthException::FailedReason("cancelled", "{raw}"), "Facebook auth failed: cancelled\n{raw}"},
        {FunnelAlreadyAddedException::Reason("ftue_1"), "Funnel ftue_1 already completed!"},
        {NewGridIndexOutOfBoundException::PlaceabilityReason("Interior", "(1.00, 0.00, 2.00)", false, 3, 4),
         "Buildable is outside the Interior grid. Its position is (1.00, 0.00, 2.00) and is it rotated? False. "
         "Width / Depth  = 3 / 4"},
        {ShowAdUnknownErrorException::Reason("no fill"), "no fill"},
        {ShowAdUnknownErrorException::Reason("no fill", "code 3"), "no fill - details: code 3"},
        {TimeIssueException::NegativeCatchUpReason(-42), "Trying to do simulation with negative time of -42"},
        {TimeIssueException::NegativeAfterPauseReason(-7), "SimulationAfterPause gives a negative time of -7"},
        {UnknownGameInitException::Reason("std::bad_alloc"), "Exception of type std::bad_alloc was unknown"},
        {UpdateRunwayStartAndEndPositionsInGameCustomException::Reason("P"),
         "UpdateRunwayStartAndEndPositionsInGame, EngineRamp entry point: P"},
        {UpdateRunwayStartAndEndPositionsInGameCustomException::Reason("P", "L3"),
         "UpdateRunwayStartAndEndPositionsInGame, EngineRamp entry point: P, closest runway end link: L3"},
        {UpdateVehicleStatusCustomException::Reason("T1", "Idle", std::nullopt, std::nullopt, std::nullopt),
         "Nullref on UpdateActionStatus, truck: T1, stateText: Idle"},
        {UpdateVehicleStatusCustomException::Reason("T1", "Idle", "V1", "Busy"),
         "Nullref on UpdateActionStatus, truck: T1, stateText: Idle, IEngineVehicle: V1, Status: Busy"},
        {WordOfDayParseErrorException::Reason("bad token", "http://help"), "Error parsing bad token / http://help"},
        {FlightPerformanceException::Reason("F1"),
         "[FlightPerformanceException] An error occured while processing flight performance for flight ID F1"},
    };
    // EXPECT rather than ASSERT, so one wrong text does not hide the rows after it.
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

// This type takes a skin id instead of a finished message and wraps the reason in the debug
// message itself, so callers must not wrap it again.
TEST(CustomExceptionsTest, SkinPickerExceptionComposesItsOwnDebugMessage) {
    const std::string expected = DebugUtils::CreateDebugMessage(
        "The buildable's currently equipped skin is not available in skin picker (skin_red)");
    EXPECT_EQ(BuildableSkinPickerMissingEquippedException::FormatMessage("skin_red"), expected);
    BuildableSkinPickerMissingEquippedException exception("skin_red", nullptr, "trace");
    // The separators after the debug message show that the usual layout is still applied on top of
    // it.
    EXPECT_EQ(std::string(exception.what()).rfind(expected + "\n\n", 0), 0u);
    EXPECT_EQ(exception.StackTrace(), "trace");
}

TEST(CustomExceptionsTest, ContentUpdateExceptionsKeepFixedMessagesAndTheirInnerError) {
    const auto inner = std::make_exception_ptr(std::runtime_error("HTTP 503 from bucket"));
    CDNCatalogFetchFailedException fetch(inner);
    CDNCatalogUpdateFailedException update(inner);
    CDNContentDownloadFailedException download(inner);
    CDNDownloadSizeFetchFailedException size(inner);
    // what() returns a C string, so STREQ is needed to compare characters instead of pointers. It
    // also checks the full length: neither inner text nor trace is appended.
    EXPECT_STREQ(fetch.what(), "CDN catalog fetch failed");
    EXPECT_STREQ(update.what(), "CDN catalog update failed");
    EXPECT_STREQ(download.what(), "CDN content download failed");
    EXPECT_STREQ(size.what(), "CDN download size fetch failed");
    // Two exception_ptr values are equal when they refer to the same exception object, so this
    // checks that the cause is passed on itself and not rebuilt from its text.
    EXPECT_EQ(fetch.InnerException(), inner);
    // They are not ours: no engine log line at construction.
    LogCapture log;
    // A null inner error is accepted. The capture is opened after the four exceptions above, so it
    // watches this construction alone.
    CDNCatalogFetchFailedException again(nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(CustomExceptionsTest, EmptyUpgradeExceptionIsACustomException) {
    EmptyUpgradeException exception("unused");
    // Binding to the base reference compiles only while the type derives publicly from
    // CustomException, and reading what() through it checks that a handler for the base gets the
    // same text.
    const CustomException& base = exception;
    EXPECT_EQ(std::string(base.what()).rfind("unused", 0), 0u);
}

}  // namespace
}  // namespace airport
