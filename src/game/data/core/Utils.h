#pragma once
// The game's shared static helpers: time and money texts, Unix time conversions, the speed-up
// price, the free-slot search among reservations, the median, and geometry and random helpers.
#include <cstdint>
#include <string>
#include <string_view>
#include <iterator>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/Random.h"
#include "engine/Vector3.h"
#include "game/data/core/SimulationReservation.h"
#include "game/data/core/VehicleType.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/core/AbbreviationUtility.h"

namespace airport {

class Utils {
public:
    // 1980-01-01 00:00, unspecified kind: the earliest date DateTimeToTimestamp gives.
    static const DateTime& FloorDate();

    // A short duration text ("1d 02h 05m", "03h", "45s") with the translated unit texts.
    static std::string FormatTime(TimeSpan timeSpan, bool light, bool showDays, bool showBothUnits,
                                  bool showLatterPartEvenIfZero);
    // "Instant" under one second, else FormatTime(not light, with days, both units).
    static std::string ToSmartTimeDisplay(TimeSpan timeSpan, bool showLatterPartEvenIfZero);
    // The UTC date and time of the Unix seconds in the current culture's full pattern ("F").
    static std::string DisplayCompleteDateFromSeconds(int64_t seconds);
    static constexpr const char* kInstant = "Instant";

    // "<sprite=0>" + the amount in "N" (invariant culture: "1,234.50").
    static std::string DisplayDollarValue(double amount);
    // "<sprite=0>" + the amount abbreviated in the mode.
    static std::string DisplayDollarValue(int64_t amount, AbbreviationMode mode);
    static std::string PrependSprite(std::string_view text, int spriteIndex);
    // The localization key of a vehicle kind's name; another value logs an error and gives "".
    static std::string GetNameKey(VehicleType type);
    static constexpr const char* kNoTruckName = "No truck name for this type!";

    // Unix seconds of the date read in its own kind (UTC as UTC, any other as local time); a
    // date in or before 1980 counts as FloorDate.
    static int64_t DateTimeToTimestamp(const DateTime& dateTime);
    // The same without the floor.
    static int64_t ToLong(const DateTime& dateTime);
    // The UTC clock time of the Unix seconds, labelled with the kind (not converted).
    static DateTime ToDateTime(int64_t seconds, DateTimeKind kind);
    // The number in the text with commas read as points (invariant culture); FormatException
    // when it does not parse.
    static double ParseFromCommaOrPoint(std::string_view text);

    // (v[n/2] + v[(n-1)/2]) / 2 in integer arithmetic over a sorted, non-empty list
    // (std::invalid_argument when empty).
    static int64_t Median(const std::vector<int64_t>& values);
    // The hard-currency price of finishing timeLeft seconds (fractions count) at once (0 while a
    // tutorial funnel runs, and for no time or NaN).
    static int32_t GetSpeedUpCost(double timeLeft);
    // The earliest start at or after requestTime for a reservation of `duration` among the
    // reservations (sorted by start).
    static int64_t FindFirstAvailabilityInReservations(const std::vector<SimulationReservation>& reservations,
                                                       int64_t requestTime, int64_t duration);

    // Which fraction of an object's box lies inside a region's box (1 when fully inside).
    static float BoundsContainsPercentage(const engine::Vector3& objectMin, const engine::Vector3& objectMax,
                                          const engine::Vector3& regionMin, const engine::Vector3& regionMax);
    // Whether p1-p2 and p3-p4 cross on the ground plane (x, z), ends included; the crossing gets
    // p1's height. Nearly parallel segments do not cross. Not crossing: the zero vector and false.
    static bool LineSegmentsIntersection(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3,
                                         const engine::Vector3& p4, engine::Vector3& intersection);
    // x then z drawn uniformly between the corners with the shared generator; height 0.
    static engine::Vector3 GetRandomPosition(const engine::Vector3& min, const engine::Vector3& max);
    // A declared value of the enumeration, each equally likely, with the shared generator.
    template <class T>
    static T GetRandomEnumValue() {
        const auto& members = Tinkerholt::Extensions::EnumMembers<T>::kMembers;
        const int count = static_cast<int>(std::size(members));
        return members[engine::Random::Range(0, count)].second;
    }
    // "PaxService" gives "Pax Service"; blank text gives "".
    static std::string AddSpacesBeforeCapitalLetter(std::string_view text);
};

}  // namespace airport
