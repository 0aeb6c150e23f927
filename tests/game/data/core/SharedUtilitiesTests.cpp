// The shared utilities' exact numerics and texts.
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <limits>

#include "base/CultureInfo.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/core/AreaMethods.h"
#include "game/data/core/Colors.h"
#include "game/data/core/EnumExtensions.h"
#include "game/data/core/EnumHelper.h"
#include "game/data/core/HaulTypeExtensions.h"
#include "game/data/core/RandomUtils.h"
#include "game/data/core/StringExtensions.h"
#include "game/data/core/TextFormatUtils.h"
#include "game/data/core/Utils.h"
#include "game/data/config/support/TestPack.h"
#include "engine/ColorUtility.h"
#include "platform/localization/Localization.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {

struct SpeedUpCase {
    int64_t timeLeft;
    int32_t price;
};

// Nothing left to wait for, or a negative time, costs nothing, while a single second already costs
// 1. Prices grow more slowly than time, 10 for one hour but 18 for two, and stop at 220 from
// 604800 seconds, which is seven days.
TEST(UtilsSpeedUpCost, FollowsThePriceTable) {
    const SpeedUpCase cases[] = {{-5, 0},     {0, 0},      {1, 1},      {60, 1},     {61, 1},       {1800, 5},
                                 {3600, 10},  {7200, 18},  {10800, 25}, {86400, 90}, {345600, 155}, {604800, 220},
                                 {604801, 220}, {10000000, 220}};
    for (const SpeedUpCase& c : cases) EXPECT_EQ(Utils::GetSpeedUpCost(c.timeLeft), c.price) << c.timeLeft;
}

// Derives from the manager to reach its in-progress flag, so a test can put a funnel in progress
// without playing one.
class FunnelRunning : public FunnelManager {
public:
    void Begin() { aFunnelIsInProgress_.SetValue(true); }
};

TEST(UtilsSpeedUpCost, IsFreeWhileATutorialFunnelRuns) {
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<FunnelRunning>();
    // The manager merely existing must not make speed-ups free; the price drops to 0 only after
    // its flag is raised.
    EXPECT_EQ(Utils::GetSpeedUpCost(3600), 10);
    funnels->Begin();
    EXPECT_EQ(Utils::GetSpeedUpCost(3600), 0);
}

// The arguments after the list are the current time and the duration needed. At 120 the first
// reservation is running, so the earliest candidate is its end, 200. A gap between two
// reservations must be longer than the duration, so 49 fits between 200 and 250 but 50 does not.
TEST(UtilsReservations, FindTheEarliestGapThatStrictlyFitsTheDuration) {
    const std::vector<SimulationReservation> reservations = {{100, 200}, {250, 400}};
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(reservations, 120, 50), 400);  // 200 + 50 < 250 fails
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(reservations, 120, 49), 200);
    // Before the first reservation an exact fit is enough: 20 + 80 reaches 100 and is accepted,
    // unlike the exact fit between two reservations above. With 81 it overlaps, and since 200 + 81
    // passes 250 as well, the answer moves on to 400.
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(reservations, 20, 80), 20);    // ends as the first starts
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(reservations, 20, 81), 400);  // no gap after 200 fits
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(reservations, 450, 10), 450);  // all in the past
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations({}, 7, 10), 7);
    // A reservation inside a longer one (a truck booked twice for one aircraft) does not end the
    // busy time: the first gap is after the longer one.
    const std::vector<SimulationReservation> nested = {{100, 1100}, {500, 600}, {520, 530}};
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(nested, 130, 100), 1100);
    const std::vector<SimulationReservation> gapAfterNested = {{100, 1100}, {500, 600}, {2000, 2100}};
    // The candidate is 1100, the end of the longest reservation so far, not 600. From there 1100 +
    // 100 stays below 2000, so the gap is accepted.
    EXPECT_EQ(Utils::FindFirstAvailabilityInReservations(gapAfterNested, 130, 100), 1100);
}

// An even count averages the two middle values and cuts off the fraction: 2 and 3 give 2, and -3
// and -2 give -2, where rounding down would give -3. An odd count returns the middle value itself,
// and an empty list throws because it has no median.
TEST(UtilsMedian, HalvesInIntegerArithmeticTowardZero) {
    EXPECT_EQ(Utils::Median({1, 2, 3, 4}), 2);
    EXPECT_EQ(Utils::Median({-3, -2}), -2);
    EXPECT_EQ(Utils::Median({5}), 5);
    EXPECT_EQ(Utils::Median({1, 2, 9}), 2);
    EXPECT_THROW(Utils::Median({}), std::invalid_argument);
}

// The plain sum of two middle values near the limits does not fit in 64 bits, so the average must
// be formed without it and still round toward zero. For kMin and kMax the sum is -1, and half of
// that gives 0.
TEST(UtilsMedian, MiddleValuesNearTheLimitsDoNotOverflow) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(Utils::Median({kMax - 1, kMax}), kMax - 1);  // (2^64 - 3) / 2 toward zero
    EXPECT_EQ(Utils::Median({kMax, kMax}), kMax);
    EXPECT_EQ(Utils::Median({kMin, kMin + 1}), kMin + 1);  // toward zero, so up for negatives
    EXPECT_EQ(Utils::Median({kMin, kMax}), 0);
}

class UtilsTexts : public ::testing::Test {
protected:
    // Loads a small table of its own, so the expected texts do not change when the content pack is
    // edited. The language is selected after its table has been loaded.
    void SetUp() override {
        platform::Localization::LoadFromJson(
            "English", R"({"Time": {"Days": "d", "Hours": "h", "Minutes": "m", "Seconds": "s"},
                          "Config": {"Buildables": {"CheckInDesk": "Check-in"}, "AircraftTypes": {"SH": "SH", "LongHaul": "Long haul"}}})");
        platform::Localization::SetLanguage("English");
    }
};

// The four flags in turn keep only the leading unit, allow days, write spaces and the later unit
// marks, and keep a zero latter part. Without days, 1 day and 2 hours become 26h. Without spaces
// the later units are bare two-digit numbers, hence 1d0205. Hours, minutes and seconds are padded
// to two digits, days are not.
TEST_F(UtilsTexts, FormatTimeWritesTheLeadingUnitAndTheLatterPart) {
    const TimeSpan d1h2m5(1, 2, 5, 0);
    EXPECT_EQ(Utils::FormatTime(d1h2m5, false, true, true, false), "1d 02h 05m");
    EXPECT_EQ(Utils::FormatTime(d1h2m5, true, true, true, false), "1d");
    EXPECT_EQ(Utils::FormatTime(d1h2m5, false, false, true, false), "26h 05m");
    EXPECT_EQ(Utils::FormatTime(d1h2m5, false, true, false, false), "1d0205");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(3, 0, 0), false, true, true, false), "03h");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(3, 0, 0), false, true, true, true), "03h 00m");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(0, 0, 45), false, true, true, false), "45s");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(0, 7, 3), false, true, true, false), "07m 03s");
    // Less than a second is shown as a word, since it would otherwise read as zero seconds.
    EXPECT_EQ(Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(0.5), false), "Instant");
    EXPECT_EQ(Utils::ToSmartTimeDisplay(TimeSpan(0, 2, 0), true), "02m 00s");
}

// The pack's units follow the number directly: they are short marks ("23h 59m"), not words that
// would run into it.
TEST_F(UtilsTexts, ThePacksTimeUnitsReadAfterTheirNumbers) {
    std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
    const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as an empty string without an error, so this stops the
    // test before the texts below fail for a misleading reason.
    ASSERT_FALSE(json.empty());
    // Replaces the fixture's small English table with the one from the pack, so the checks below
    // read the real unit marks.
    platform::Localization::LoadFromJson("English", json);
    platform::Localization::SetLanguage("English");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(23, 59, 0), false, true, true, false), "23h 59m");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(0, 0, 58), false, true, true, false), "58s");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(0, 1, 0), false, true, true, true), "01m 00s");
    // With four numbers TimeSpan starts at days, with three at hours, so this is 2 days and 3
    // hours. The last flag keeps the zero minutes.
    EXPECT_EQ(Utils::FormatTime(TimeSpan(2, 3, 0, 0), false, true, true, true), "2d 03h 00m");
}

TEST_F(UtilsTexts, MoneyAndSpriteTexts) {
    EXPECT_EQ(Utils::DisplayDollarValue(1234.5), "<sprite=0>1,234.50");
    // Amounts in the millions are shortened even with the mode None; the mode decides between the
    // word Million and the letter M. Below a million, as in the next line, None writes the number
    // in full with separators.
    EXPECT_EQ(Utils::DisplayDollarValue(int64_t{1234567}, AbbreviationMode::None), "<sprite=0>1.23<size=+0> Million");
    EXPECT_EQ(Utils::DisplayDollarValue(int64_t{234567}, AbbreviationMode::None), "<sprite=0>234,567");
    EXPECT_EQ(Utils::DisplayDollarValue(int64_t{1534567}, AbbreviationMode::Short), "<sprite=0>1.53<size=+0>M");
    EXPECT_EQ(Utils::PrependSprite("x", 2), "<sprite=2>x");
    // The key does not follow the enum name: InspectionCar is filed under InspectionTruck.
    // Building keys from enum names would miss this entry.
    EXPECT_EQ(Utils::GetNameKey(VehicleType::InspectionCar), "BaseTranslation/InspectionTruck");
    engine::LogCapture log;
    // A type without a name gives back an empty key and an error in the log rather than an
    // exception, in contrast to GetTypeForAnalytics below, which throws for a value it does not
    // know.
    EXPECT_EQ(Utils::GetNameKey(VehicleType::None), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No truck name for this type!"));
    EXPECT_EQ(AreaMethods::GetLocalizedName(Area::CheckIn), "Check-in");
    EXPECT_EQ(HaulTypeExtensions::ToShortString(HaulType::ShortHaul), "SH");
    EXPECT_EQ(HaulTypeExtensions::HaulTypeToString(HaulType::LongHaul), "Long haul");
    EXPECT_EQ(HaulTypeExtensions::HaulTypeToString(HaulType::GeneralAviation), "");
    EXPECT_EQ(HaulTypeExtensions::RampTypeIconToString(HaulType::MediumHaul), "Icons/SP_icon_Ramp_MH");
    EXPECT_EQ(HaulTypeExtensions::GetTypeForAnalytics(HaulType::GeneralAviation), "GA");
    EXPECT_THROW(HaulTypeExtensions::GetTypeForAnalytics(static_cast<HaulType>(9)), std::out_of_range);
    EXPECT_EQ(Utils::DisplayCompleteDateFromSeconds(0), "Thursday, 01 January 1970 00:00:00");
}

TEST(UtilsDates, TimestampsReadTheKindAndFloorAt1980) {
    EXPECT_EQ(Utils::DateTimeToTimestamp(DateTime(2025, 6, 2, 8, 0, 0, DateTimeKind::Utc)), 1748851200);
    // DateTimeToTimestamp raises earlier dates to the start of 1980. ToLong has no such floor: in
    // the next check it returns the true timestamp for the same 1975 date.
    EXPECT_EQ(Utils::DateTimeToTimestamp(DateTime(1975, 6, 1, 0, 0, 0, DateTimeKind::Utc)),
              Utils::ToLong(DateTime(1980, 1, 1)));  // the floor is read as local time
    EXPECT_EQ(Utils::ToLong(DateTime(1975, 6, 1, 0, 0, 0, DateTimeKind::Utc)), 170812800);
    // The kind is attached as a label without converting the time: 1748851200 is 08:00 in UTC, and
    // the hour stays 8 although the result is marked as local.
    const DateTime labelled = Utils::ToDateTime(1748851200, DateTimeKind::Local);
    EXPECT_EQ(labelled.Kind(), DateTimeKind::Local);
    EXPECT_EQ(labelled.Hour(), 8);
    // Comma and point both work as the decimal mark, so stored text parses the same whichever was
    // used. Surrounding spaces are ignored, and text that is no number throws.
    EXPECT_DOUBLE_EQ(Utils::ParseFromCommaOrPoint("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(Utils::ParseFromCommaOrPoint(" -3.25 "), -3.25);
    EXPECT_ANY_THROW(Utils::ParseFromCommaOrPoint("abc"));
}

TEST(UtilsGeometry, SegmentsCrossOnTheGroundPlaneEndsIncluded) {
    engine::Vector3 at;
    // Only x and z decide the crossing. The first segment lies at height 5 and the second at 0,
    // yet they meet at (1, 1) on the ground plane, and the height of the result comes from the
    // first segment.
    EXPECT_TRUE(Utils::LineSegmentsIntersection({0, 5, 0}, {2, 5, 2}, {0, 0, 2}, {2, 0, 0}, at));
    EXPECT_FLOAT_EQ(at.x, 1.0f);
    EXPECT_FLOAT_EQ(at.y, 5.0f);
    EXPECT_FLOAT_EQ(at.z, 1.0f);
    EXPECT_TRUE(Utils::LineSegmentsIntersection({0, 0, 0}, {2, 0, 0}, {2, 0, -1}, {2, 0, 1}, at));  // touching ends
    EXPECT_FALSE(Utils::LineSegmentsIntersection({0, 0, 0}, {1, 0, 0}, {2, 0, -1}, {2, 0, 1}, at));
    // The earlier hit had left x at 2, so the 0 shows that a miss resets the output. Callers
    // cannot keep a previous crossing in the same variable.
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FALSE(Utils::LineSegmentsIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, at));  // parallel
    EXPECT_FLOAT_EQ(Utils::BoundsContainsPercentage({0, 0, 0}, {1, 1, 1}, {-5, -5, -5}, {5, 5, 5}), 1.0f);
    // The box spans x from 4 to 6 and the limit ends at 5, so half of it lies inside. The result
    // is a share of the first box, not of the second.
    EXPECT_FLOAT_EQ(Utils::BoundsContainsPercentage({4, 0, 0}, {6, 1, 1}, {-5, -5, -5}, {5, 5, 5}), 0.5f);
}

TEST(UtilsRandom, DrawsStayInTheirRanges) {
    // Equal bounds are allowed and return that bound, although the upper end is otherwise
    // excluded.
    EXPECT_EQ(RandomUtils::LongRange(5, 5), 5);
    // The draws are random, so the loop checks the limits many times over instead of exact values.
    for (int i = 0; i < 200; ++i) {
        const int64_t v = RandomUtils::LongRange(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        const engine::Vector3 p = Utils::GetRandomPosition({-1, 3, 10}, {1, 3, 20});
        EXPECT_GE(p.x, -1.0f);
        EXPECT_LE(p.x, 1.0f);
        EXPECT_GE(p.z, 10.0f);
        EXPECT_LE(p.z, 20.0f);
        // Both corners have a height of 3, but the position is put on the ground at 0; only x and
        // z are drawn from the box.
        EXPECT_EQ(p.y, 0.0f);
        const HaulType h = Utils::GetRandomEnumValue<HaulType>();
        EXPECT_LE(static_cast<int>(h), 3);
    }
}

TEST(UtilsStrings, RichTextSnakeCaseAndSanitizing) {
    EXPECT_EQ(StringExtensions::StripRichTextTags("a <b>bold</b> word"), "a bold word");
    // A tag that is opened but not closed swallows the rest of the text, so a stray less-than sign
    // in plain text loses everything after it.
    EXPECT_EQ(StringExtensions::StripRichTextTags("keep <lost part"), "keep ");
    EXPECT_EQ(StringExtensions::Sanitize("a, b._c"), "abc");
    EXPECT_EQ(StringExtensions::ToColored("x", Colors::HighlightYellow), "<color=#FFE400FF>x</color>");
    // A single letter comes back as it is, capital included, while longer names are put in lower
    // case with an underscore before later capitals.
    EXPECT_EQ(TextFormatUtils::ToSnakeCase("G"), "G");
    EXPECT_EQ(TextFormatUtils::ToSnakeCase("GameStarted"), "game_started");
    EXPECT_EQ(TextFormatUtils::ToSnakeCase("BuildableConstructed"), "buildable_constructed");
    EXPECT_EQ(Utils::AddSpacesBeforeCapitalLetter("PaxService"), "Pax Service");
    // A capital that already follows a space gets no second one, so applying the function twice
    // does no harm. Text made only of spaces becomes empty.
    EXPECT_EQ(Utils::AddSpacesBeforeCapitalLetter("Pax Service"), "Pax Service");
    EXPECT_EQ(Utils::AddSpacesBeforeCapitalLetter("  "), "");
    EXPECT_TRUE(StringExtensions::ToConditionalDateTimeUtc("2025-06-02T08:00:00Z").has_value());
    EXPECT_FALSE(StringExtensions::ToConditionalDateTimeUtc("not a date").has_value());
}

// Compares through the hex text, written as red, green, blue and alpha, so a wrong alpha fails as
// well. That matters for entries such as PlanningRampOk, which has the same colour as OkGreen and
// differs only in its last pair, 4B instead of FF.
TEST(UtilsColours, MatchTheirHexValues) {
    const std::pair<engine::Color, const char*> palette[] = {
        {Colors::TimeSlotEam, "304D7DFF"},   {Colors::TimeSlotAm, "00A1B8FF"},        {Colors::TimeSlotAn, "F59C17FF"},
        {Colors::TimeSlotPm, "F04F00FF"},    {Colors::TimeSlotAll, "9C4FD6FF"},       {Colors::HighlightYellow, "FFE400FF"},
        {Colors::PositiveValue, "3CFF2DFF"}, {Colors::NeutralValue, "F59C17FF"},      {Colors::NegativeValue, "FF0C0CFF"},
        {Colors::BlueText, "B0B1E6FF"},      {Colors::BlueBackground, "23283CFF"},    {Colors::OkGreen, "2CC41EFF"},
        {Colors::WarningOrange, "FFA800FF"}, {Colors::PlanningRampOk, "2CC41E4B"},    {Colors::PlanningRampNotOk, "DF00014B"},
        {Colors::PlanningRampNotCompatible, "5E5E5EAF"}, {Colors::StatusMedium, "E0D40FFF"},
        {Colors::YellowColor, "FFD400FF"},   {Colors::SelectedColor, "FFE400FF"},     {Colors::YellowText, "FFE400FF"},
        {Colors::DarkBlueText, "1B1B37FF"},
    };
    for (const auto& [colour, hex] : palette) EXPECT_EQ(engine::ColorUtility::ToHtmlStringRGBA(colour), hex);
    EXPECT_FLOAT_EQ(Colors::GreyedOutAlpha, 0.3f);
}

// AB is the union of A and B (1 + 2 = 3) with a name of its own, and C shares no bit with it, so
// the flag test can tell contained members from others.
enum class TestFlags { None = 0, A = 1, B = 2, AB = 3, C = 4 };

}  // namespace
}  // namespace airport

// A specialization has to be declared in a namespace that encloses its template, which airport
// does not, so the namespaces are closed above and reopened below. It must also come before the
// first use of the enum's members.
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::TestFlags> {
    using E = airport::TestFlags;
    // Lists the names and values by hand, since the language offers no way to walk through an
    // enum. A member added to TestFlags has to be added here too.
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None}, {"A", E::A}, {"B", E::B}, {"AB", E::AB}, {"C", E::C}};
};

namespace airport {
namespace {

TEST(UtilsEnums, FlagsAndCategories) {
    // A member is included when all its bits are set in the value. For AB, which is 3, that holds
    // for A, B and AB itself, and for None because it asks for no bits; C needs 4 and is left out.
    EXPECT_EQ(EnumExtensions::GetFlags(TestFlags::AB),
              (std::vector<TestFlags>{TestFlags::None, TestFlags::A, TestFlags::B, TestFlags::AB}));
    EXPECT_TRUE(EnumHelper::IsInteriorCategory(BuildableCategory::DutyFree));
    EXPECT_FALSE(EnumHelper::IsExteriorCategory(BuildableCategory::DutyFree));
    EXPECT_TRUE(EnumHelper::IsExteriorCategory(BuildableCategory::WorksiteExterior));
    // None belongs to neither side, so a category that is not interior cannot be taken for an
    // exterior one.
    EXPECT_FALSE(EnumHelper::IsInteriorCategory(BuildableCategory::None));
    EXPECT_FALSE(EnumHelper::IsExteriorCategory(BuildableCategory::None));
}

}  // namespace
}  // namespace airport
