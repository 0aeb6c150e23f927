/*
 * Fixes the stored text, the displayed text and the failure behaviour of the preference wrappers
 * and of small helpers for times, numbers, strings, collections, weak references and logs. The
 * preference tests usually write through one accessor and read through another, often PlayerPrefs
 * itself, because the stored form is what they have to agree on. PlayerPrefs, the current culture
 * and the engine clock are shared static state, and checks of a default value need their key to be
 * absent beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/AndroidUtils.h"
#include "game/data/core/VeilmarkPlayerPrefs.h"
#include "game/data/tinkerholt/DurationFormatter.h"
#include "game/data/tinkerholt/EngineWeakReference.h"
#include "game/data/tinkerholt/IEnumerables.h"
#include "game/data/tinkerholt/Lists.h"
#include "game/data/tinkerholt/LogUtils.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/PlayerPref.h"
#include "game/data/tinkerholt/PlayerPrefsUtils.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/data/tinkerholt/Times.h"
#include "game/data/core/AdOrigin.h"

namespace airport {
namespace {

using engine::LogCapture;
using engine::LogType;
using engine::PlayerPrefs;
using Tinkerholt::Preferences::PlayerPref;
using Tinkerholt::Preferences::PlayerPrefsUtils;
namespace Times = Tinkerholt::Extensions::Times;
namespace Numbers = Tinkerholt::Extensions::Numbers;
namespace Strings = Tinkerholt::Extensions::Strings;
namespace Lists = Tinkerholt::Extensions::Lists;
namespace IEnumerables = Tinkerholt::Extensions::IEnumerables;

TEST(PlayerPrefTest, WrappersReadDefaultsWriteThroughAndAgreeOnAKey) {
    auto a = PlayerPref<>::Int("coins", 5);
    // Same key, different default: the default belongs to the wrapper, the value to the store.
    // Once a has written 12, b must return that and not its own 9.
    auto b = PlayerPref<>::Int("coins", 9);
    EXPECT_EQ(a.Value(), 5);
    a.SetValue(12);
    EXPECT_EQ(b.Value(), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    // Clearing removes the key itself; it does not write the default back.
    b.Clear();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

    auto name = PlayerPref<>::String("name", "none");
    EXPECT_EQ(name.Value(), "none");
    name.SetValue("Ada");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    auto volume = PlayerPref<>::Float("volume", 0.8f);
    // 0.25 has an exact binary form, so comparing with == is sound here.
    volume.SetValue(0.25f);
    EXPECT_EQ(volume.Value(), 0.25f);
}

TEST(PlayerPrefTest, BooleansAreOneAndZeroAndAnythingElseReadsFalse) {
    auto flag = PlayerPref<>::Bool("flag", true);
    EXPECT_TRUE(flag.Value());
    flag.SetValue(false);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 0);
    flag.SetValue(true);
    EXPECT_EQ(PlayerPrefs::GetInt("flag"), 1);
    // SetValue writes 1 or 0, so a 2 has to come from elsewhere. It reads as false even though the
    // default is true, because the default covers only an absent key.
    PlayerPrefs::SetInt("flag", 2);
    EXPECT_FALSE(flag.Value());
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("flag", true));
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("absent", true));
}

TEST(PlayerPrefTest, DatesAreInvariantMonthFirstTextWithoutKind) {
    const DateTime december(2026, 12, 18, 8, 52, 54, DateTimeKind::Utc);
    PlayerPrefsUtils::SetDateTime("when", december);
    EXPECT_EQ(PlayerPrefs::GetString("when"), "12/18/2026 08:52:54");
    // The current culture does not matter for the stored text.
    CultureInfo::SetCurrentCulture("fr-FR");
    // Read by French rules, 12/18 would be day 12 of month 18 and could not be parsed, so reading
    // has to ignore the current culture as well.
    auto back = PlayerPrefsUtils::GetDateTime("when");
    ASSERT_TRUE(back.has_value());
    // These compare equal although one is Utc and the other Unspecified: equality looks at the
    // date and time, not at the kind, which the stored text does not carry.
    EXPECT_EQ(*back, december);
    EXPECT_EQ(back->Month(), 12);
    EXPECT_EQ(back->Kind(), DateTimeKind::Unspecified);
    EXPECT_FALSE(PlayerPrefsUtils::GetDateTime("absent").has_value());

    auto wrapper = PlayerPref<>::DateTime("when2");
    EXPECT_FALSE(wrapper.Value().has_value());
    wrapper.SetValue(december);
    EXPECT_EQ(wrapper.Value(), december);
}

TEST(PlayerPrefTest, UnreadableDateReadsAsAbsentWithAWarning) {
    PlayerPrefs::SetString("when", "not a date");
    // The capture has to exist before the read whose warning it records.
    LogCapture log;
    EXPECT_FALSE(PlayerPrefsUtils::GetDateTime("when").has_value());
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
    const DateTime fallback(2020, 1, 1);
    // Text that cannot be parsed is treated like a missing key, so the wrapper gives its default.
    EXPECT_EQ(PlayerPref<>::DateTime("when", fallback).Value(), fallback);
}

TEST(VeilmarkPlayerPrefsTest, KeysOfBuildersAndAds) {
    EXPECT_EQ(VeilmarkPlayerPrefs::GetBuilderSkinPlayerPrefKey("checkin_desk"), "builder_skin_checkin_desk");
    // The origin's name is lower-cased with no separator between its words. These keys name values
    // in players' stores, so a change in the form would leave saved counts and times unread.
    EXPECT_EQ(VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(AdOrigin::BuildableConstructionSpeedUp),
              "adplayed_count_buildableconstructionspeedup");
    EXPECT_EQ(VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(AdOrigin::SkipTime), "adrefresh_time_skiptime");
}

TEST(VeilmarkPlayerPrefsTest, DeleteAllSignalsFirstThenWipesTheGamesKeysOnly) {
    const std::vector<std::string> wiped = {"rate_my_app",        "FuelOrder",        "fuel_ad_current_count",
                                            "fuel_ad_next_refresh", "buildable_ad_current_count",
                                            "buildable_ad_next_refresh", "adplayed_count_fuelspeedup",
                                            "adrefresh_time_contractshoprefresh", "CurrentFunnel", "CurrentBlock",
                                            "Decoration", "WorksiteExterior", "None"};
    for (const auto& key : wiped) PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::SetInt("orange_elephants", 40);  // carried over a reset of the save
    bool sawKeysAtSignal = false;
    int signals = 0;
    // The callback records whether a key still exists while the signal is being sent, since after
    // DeleteAll returns the order can no longer be seen. Subscribers may therefore still read the
    // old values.
    VeilmarkPlayerPrefs::OnClearPlayerPrefs().Subscribe([&](const rx::Unit&) {
        ++signals;
        sawKeysAtSignal = PlayerPrefs::HasKey("rate_my_app");
    });
    VeilmarkPlayerPrefs::DeleteAll();
    EXPECT_EQ(signals, 1);
    EXPECT_TRUE(sawKeysAtSignal);
    for (const auto& key : wiped) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(PlayerPrefs::GetInt("orange_elephants"), 40);
}

TEST(TimesTest, DurationDisplays) {
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second. Without the day part the day is dropped,
    // not folded into 25 hours.
    EXPECT_EQ(Times::DisplayTimeFromSeconds(90061, false), "01h01m01");
    EXPECT_EQ(Times::DisplayTimeFromSeconds(90061, true), "01d01h01m01");
    EXPECT_EQ(Times::DisplayTimeFromSecondsWithoutSeconds(90061, true), "01d01h01");
    // 1500 minutes are 25 hours, and here too the full day disappears, leaving 01h00.
    EXPECT_EQ(Times::DisplayTimeFromMinutesWithoutSeconds(1500, false), "01h00");
    // A month counts as 28 days, so it must not be used for calendar arithmetic.
    EXPECT_EQ(Times::OneMonthInSeconds, 28 * Times::OneDayInSeconds);
}

TEST(TimesTest, DeviceUnixTimestampComesFromTheEngineClock) {
    // 1 March 2026 is day 20,513 after 1 January 1970. Times 86,400 that is 1,772,323,200, and the
    // 10 seconds give the expected value.
    engine::Clock::SetManual(DateTime(2026, 3, 1, 0, 0, 10, DateTimeKind::Utc));
    EXPECT_EQ(Times::GetCurrentIrlTimestamp(), 1772323210);
}

TEST(DurationFormatterTest, OptionalSectionsAreDroppedWhenAllZero) {
    using Tinkerholt::DurationFormatter;
    struct Case {
        const char* format;
        TimeSpan span;
        const char* expected;
    };
    // The spans are days, hours, minutes, seconds. A bracketed section goes away with its literal
    // text when its value is zero, and each one is judged alone: 3 h 0 min 9 s loses only the
    // middle section and becomes 03h09s. Quotes and backslashes mark literal characters.
    const Case cases[] = {
        {"[d'd ']hh'h'mm", TimeSpan(0, 1, 5, 0), "01h05"},
        {"[d'd ']hh'h'mm", TimeSpan(2, 1, 5, 0), "2d 01h05"},
        {"[hh'h']mm'm'", TimeSpan(0, 0, 7, 0), "07m"},
        {"[hh'h'][mm'm'][ss's']", TimeSpan(0, 3, 0, 9), "03h09s"},
        {"hh\\:mm", TimeSpan(0, 4, 2, 0), "04:02"},
        {"[dd\\d]hh", TimeSpan(0, 5, 0, 0), "05"},
    };
    for (const auto& c : cases) EXPECT_EQ(DurationFormatter::Format(c.format, c.span), c.expected) << c.format;
    // Every specifier turns into zeros of its own width while the literals stay as they are.
    EXPECT_EQ(DurationFormatter::ZeroForm("dd'd '\\:mm"), "00d :00");
    // The value arrives as std::any, and one that holds no TimeSpan is refused with an exception
    // instead of being formatted.
    EXPECT_THROW(DurationFormatter::Format("hh", std::any(42)), std::invalid_argument);
    // The space sits inside the hour section, so it vanishes with the hours and leaves no leading
    // blank.
    EXPECT_EQ(Times::ToDurationString(TimeSpan(0, 0, 30, 0), "[hh'h ']mm'min'"), "30min");
}

TEST(NumbersTest, FormattingAndRounding) {
    EXPECT_EQ(Numbers::FormatNumberWithSeparator(int32_t{1234567}), "1,234,567");
    // This value does not fit in 32 bits, so it checks the 64-bit version as well as the sign.
    EXPECT_EQ(Numbers::FormatNumberWithSeparator(int64_t{-9876543210}), "-9,876,543,210");
    EXPECT_EQ(Numbers::FormatNumberWithSeparator(int32_t{999}), "999");
    // Group separators follow the current culture. That setting is shared, so it would carry over
    // into the checks below if it were left in place.
    CultureInfo::SetCurrentCulture("de-DE");
    EXPECT_EQ(Numbers::FormatNumberWithSeparator(int32_t{1234567}), "1.234.567");
    CultureInfo::SetCurrentCulture("");

    EXPECT_EQ(Numbers::ToPercentageDisplay(0.256f), "26 %");
    EXPECT_EQ(Numbers::ToPercentageDisplay(1.0f), "100 %");
    EXPECT_EQ(Numbers::ToPercentageDisplay(0.125f), "13 %");  // halves away from zero
    EXPECT_EQ(Numbers::ReallyRoundToInt(2.5f), 3);
    EXPECT_EQ(Numbers::ReallyRoundToInt(-2.5f), -3);
    EXPECT_EQ(Numbers::ReallyRoundToInt(2.4999999f), 3);  // 2.5 as seven significant digits
    EXPECT_EQ(Numbers::ReallyRoundToInt(2.4f), 2);
    // 5 is halfway through 0..10, so the result is halfway through 100..200.
    EXPECT_FLOAT_EQ(Numbers::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_DOUBLE_EQ(Numbers::Remap(20.0, 0.0, 10.0, 0.0, 1.0), 2.0);  // no clamping
}

// The rounding's quick way gives what the decimal of seven significant digits gives, for every
// magnitude and most of all next to the halves (where the two could part).
TEST(NumbersTest, ReallyRoundToIntIsTheRoundedSevenDigitDecimalEverywhere) {
    // The slow reference: %.6e prints one digit before the point and six after it, seven
    // significant digits in all. The float just below 2.5, about 2.49999976, prints as 2.500000
    // and so rounds to 3, where rounding the float directly would give 2. Negative values are
    // rounded by magnitude, so -2.5 gives -3.
    const auto byDecimal = [](float f) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(f));
        const double decimal = std::strtod(buffer, nullptr);
        return static_cast<int32_t>(decimal < 0 ? -std::floor(-decimal + 0.5) : std::floor(decimal + 0.5));
    };
    // A fixed seed keeps the values the same from run to run, so a failure can be repeated.
    std::mt19937 random(51);
    std::vector<float> values;
    for (int i = 0; i < 200000; ++i) {
        // Drawing the exponent evenly gives small and large magnitudes an equal share; drawing the
        // value itself would yield almost nothing but huge numbers. The top, 10^8.5 or about 316
        // million, still fits an int32_t.
        const float magnitude = std::pow(10.0f, std::uniform_real_distribution<float>(-8.0f, 8.5f)(random));
        values.push_back(random() % 2 ? magnitude : -magnitude);
    }
    for (float half : {0.5f, 1.5f, 2.5f, 10.5f, 99.5f, 12345.5f, 99999.5f, 123456.5f, 999999.5f, 4194303.5f}) {
        float below = half, above = half;
        // Walks 40 neighbouring floats to each side of the half. Next to 0.5 the decimal already
        // turns into 0.5 for the first float below it but not for the second, so the walk covers
        // both sides of that change.
        for (int step = 0; step < 40; ++step) {
            below = std::nextafter(below, 0.0f);
            above = std::nextafter(above, 1e9f);
            for (float v : {below, above, half}) values.insert(values.end(), {v, -v});
        }
    }
    // Edges: both zeros, a subnormal, the step to seven whole digits, and values near the int32_t
    // limit. 16777215 has eight digits, so its seven-digit decimal, and with it the expected
    // result, is 16777220.
    for (float v : {0.0f, -0.0f, 1e-40f, 999999.4f, 1000000.0f, 16777215.0f, 2.0e9f, -2.0e9f}) values.push_back(v);
    // Stops at the first mismatch instead of reporting thousands. Twelve digits are enough to tell
    // neighbouring floats apart in the message.
    for (const float v : values) ASSERT_EQ(Numbers::ReallyRoundToInt(v), byDecimal(v)) << std::setprecision(12) << v;
}

TEST(StringsTest, EmptinessAndEnums) {
    // Text made up only of spaces counts as empty too.
    EXPECT_TRUE(Strings::IsNullOrEmpty("   "));
    EXPECT_TRUE(Strings::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(Strings::IsNullOrEmpty(std::optional<std::string>{}));
    EXPECT_TRUE(Strings::IsNotNullOrEmpty(" a "));
    EXPECT_EQ(Strings::ToEnum<AdOrigin>("SkipTime"), AdOrigin::SkipTime);
    EXPECT_EQ(Strings::ToEnum<AdOrigin>("skiptime", true), AdOrigin::SkipTime);
    // Matching is case-sensitive unless the flag is set, and an unknown name throws even with the
    // flag.
    EXPECT_THROW(Strings::ToEnum<AdOrigin>("skiptime"), std::invalid_argument);
    EXPECT_THROW(Strings::ToEnum<AdOrigin>("Nope", true), std::invalid_argument);
}

TEST(CollectionsTest, SequenceAndListOperations) {
    std::vector<int> v{1, 2, 3, 2};
    EXPECT_EQ(IEnumerables::IndexOf(v, [](int x) { return x == 2; }), 1);
    EXPECT_EQ(IEnumerables::IndexOf(v, [](int x) { return x == 9; }), -1);
    EXPECT_TRUE(IEnumerables::None(v, [](int x) { return x > 5; }));
    // A null collection is accepted by IsNullOrEmpty, while None rejects it and names the
    // offending parameter.
    const std::vector<int>* absent = nullptr;
    EXPECT_TRUE(IEnumerables::IsNullOrEmpty(absent));
    try {
        IEnumerables::None(absent, [](int) { return true; });
        FAIL();
    } catch (const Tinkerholt::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "source");
    }
    try {
        // An empty std::function plays the part of a missing predicate and must be refused before
        // it is called.
        IEnumerables::None(v, std::function<bool(int)>{});
        FAIL();
    } catch (const Tinkerholt::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "predicate");
    }

    // Only the first match is replaced: the 2 at index 1 becomes 7 and the one at the end stays.
    // With no match, as in the next call, the item is appended.
    Lists::AddOrReplace(v, [](int x) { return x == 2; }, 7);
    EXPECT_EQ(v, (std::vector<int>{1, 7, 3, 2}));
    Lists::AddOrReplace(v, [](int x) { return x == 42; }, 8);
    EXPECT_EQ(v.back(), 8);
    Lists::RemoveFirst(v, [](int x) { return x == 3; });
    EXPECT_EQ(v, (std::vector<int>{1, 7, 2, 8}));
    std::vector<int>* none = nullptr;
    EXPECT_THROW(Lists::AddRange(none, v), Tinkerholt::ArgumentNullException);
    Lists::AddRange(&v, std::vector<int>{9});
    EXPECT_EQ(v.back(), 9);
    EXPECT_EQ(Tinkerholt::Extensions::Arrays::Append(std::vector<int>{1}, 2), (std::vector<int>{1, 2}));

    try {
        Lists::Random(std::vector<int>{});
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    std::vector<int> one{5};
    // With a single item there is nothing to swap, and the list must come through unchanged.
    Lists::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    Lists::Shuffle(many);
    // The shuffled order cannot be predicted, so sorting checks instead that no item was lost or
    // duplicated.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(EngineWeakReferenceTest, DestroyedTargetIsDead) {
    engine::GameObject* object = engine::GameObject::Create("Target");
    Tinkerholt::EngineWeakReference<engine::GameObject> ref(object);
    engine::GameObject* target = nullptr;
    EXPECT_TRUE(ref.TryGetTarget(target));
    EXPECT_EQ(target, object);
    // Asking for a type the object does not have gives a null target, not a wrongly cast pointer.
    EXPECT_EQ(Tinkerholt::EngineWeakReference<engine::Component>(object).Target(), nullptr);  // not a Component
    // The weak reference does not keep its target alive. From here on the old pointer must not be
    // used, and the reference has to report the loss itself.
    engine::Object::DestroyImmediate(object);
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(ref.TryGetTarget(target));
}

TEST(LogUtilsTest, ColouredLineAndNoAndroidActivity) {
    LogCapture log;
    // The colour is written as a rich-text tag around the message, so the captured line includes
    // the markup.
    Tinkerholt::LogUtils::LogColor("Saved", Tinkerholt::LogUtils::kRed);
    EXPECT_EQ(log.Messages(LogType::Log), std::vector<std::string>{"<color=#CC2222>Saved</color>"});
    EXPECT_EQ(AndroidUtils::CurrentActivity(), nullptr);
}

}  // namespace
}  // namespace airport
