/*
 * Gathers stateless helpers that mostly compute their result from the arguments alone. Duration
 * texts go from ToSmartTimeDisplay through FormatTime to LatterPart, and money texts end in
 * PrependSprite. Times passed as plain numbers are in seconds. Results also depend on outside
 * state in a few places: the current language and culture, the tutorial funnel and the shared
 * random generator.
 */
#include "game/data/core/Utils.h"

#include <algorithm>

#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "base/CultureInfo.h"
#include "base/DateTimeOffset.h"
#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "base/StringUtils.h"
#include "engine/Debug.h"
#include "platform/localization/Localization.h"
#include "game/data/core/FunnelProgressSource.h"

namespace airport {
namespace {

std::string TwoDigits(int64_t n) { return NumberFormat::Format(n, "00"); }

// The part after the leading number: empty when light or when zero and not forced.
std::string LatterPart(int64_t n, const std::string& unit, bool light, bool showBothUnits, bool showLatterPartEvenIfZero) {
    if (light || (n == 0 && !showLatterPartEvenIfZero)) return {};
    // With units "h" and "m", 2 hours 5 minutes reads "02h 05m" with both units and "02h05"
    // without.
    if (showBothUnits) return " " + TwoDigits(n) + unit;
    return TwoDigits(n);
}

struct PriceSegment {
    int64_t from;
    int64_t to;
    int32_t priceFrom;
    int32_t priceTo;
};
// Each row starts at the time and price where the one before ends, so the price never jumps.
// GetSpeedUpCost relies on the rows being in ascending order without gaps.
constexpr PriceSegment kSpeedUpPrices[] = {
    {60, 3600, 1, 10},         {3600, 10800, 10, 25},     {10800, 21600, 25, 42},
    {21600, 32400, 42, 54},    {32400, 43200, 54, 67},    {43200, 57600, 67, 76},
    {57600, 72000, 76, 84},    {72000, 86400, 84, 90},    {86400, 604800, 90, 220},
};

bool FunnelInProgress() {
    // With no source registered, no funnel counts as running.
    const rx::IReadOnlyReactiveProperty<bool>* funnel = FunnelProgressSource::Current();
    return funnel && funnel->Value();
}

}  // namespace

const DateTime& Utils::FloorDate() {
    // Built once at first use; the returned reference stays valid from then on.
    static const DateTime floor(1980, 1, 1, 0, 0, 0, DateTimeKind::Unspecified);
    return floor;
}

std::string Utils::FormatTime(TimeSpan timeSpan, bool light, bool showDays, bool showBothUnits,
                              bool showLatterPartEvenIfZero) {
    using platform::Localization;
    const int64_t days = timeSpan.Days();
    const int64_t hours = timeSpan.Hours();
    const int64_t minutes = timeSpan.Minutes();
    const int64_t seconds = timeSpan.Seconds();
    if (days > 0 && showDays) {
        return std::to_string(days) + Localization::Translate("Time/Days") +
               LatterPart(hours, Localization::Translate("Time/Hours"), light, showBothUnits, showLatterPartEvenIfZero) +
               LatterPart(minutes, Localization::Translate("Time/Minutes"), light, showBothUnits, showLatterPartEvenIfZero);
    }
    if (hours > 0 || days > 0) {
        // Days are folded into the hours when they are not shown: 1 day 2 hours reads "26h".
        return TwoDigits(hours + 24 * days) + Localization::Translate("Time/Hours") +
               LatterPart(minutes, Localization::Translate("Time/Minutes"), light, showBothUnits, showLatterPartEvenIfZero);
    }
    // Under a minute only the seconds are given, whatever the flags say.
    if (minutes < 1) return TwoDigits(seconds) + Localization::Translate("Time/Seconds");
    return TwoDigits(minutes) + Localization::Translate("Time/Minutes") +
           LatterPart(seconds, Localization::Translate("Time/Seconds"), light, showBothUnits, showLatterPartEvenIfZero);
}

std::string Utils::ToSmartTimeDisplay(TimeSpan timeSpan, bool showLatterPartEvenIfZero) {
    if (timeSpan.TotalSeconds() < 1.0 && timeSpan.Seconds() == 0) return kInstant;
    return FormatTime(timeSpan, false, true, true, showLatterPartEvenIfZero);
}

std::string Utils::DisplayCompleteDateFromSeconds(int64_t seconds) {
    return DateTimeOffset::FromUnixTimeSeconds(seconds).UtcDateTime().ToString("F", CultureInfo::CurrentCulture());
}

std::string Utils::DisplayDollarValue(double amount) { return PrependSprite(NumberFormat::Format(amount, "N"), 0); }

std::string Utils::DisplayDollarValue(int64_t amount, AbbreviationMode mode) {
    return PrependSprite(AbbreviationUtility::Format(amount, mode), 0);
}

std::string Utils::PrependSprite(std::string_view text, int spriteIndex) {
    return "<sprite=" + std::to_string(spriteIndex) + ">" + std::string(text);
}

std::string Utils::GetNameKey(VehicleType type) {
    switch (type) {
        case VehicleType::FuelTruck: return "BaseTranslation/FuelTruck";
        case VehicleType::CateringTruck: return "BaseTranslation/CateringTruck";
        // The key says InspectionTruck although the enumerator is InspectionCar, so keys cannot be
        // built from enumerator names.
        case VehicleType::InspectionCar: return "BaseTranslation/InspectionTruck";
        case VehicleType::PushBackTruck: return "BaseTranslation/PushBackTruck";
        case VehicleType::StairTruck: return "BaseTranslation/StairTruck";
        default: break;
    }
    engine::Debug::LogError(kNoTruckName);
    return {};
}

int64_t Utils::DateTimeToTimestamp(const DateTime& dateTime) {
    // The test is on the year, so all of 1980 becomes its first day. That floor has no kind and is
    // read as local time, so its timestamp depends on the machine's time zone.
    return ToLong(dateTime.Year() <= 1980 ? FloorDate() : dateTime);
}

int64_t Utils::ToLong(const DateTime& dateTime) { return DateTimeOffset(dateTime).ToUnixTimeSeconds(); }

DateTime Utils::ToDateTime(int64_t seconds, DateTimeKind kind) {
    // Only the UTC kind survives a trip back through ToLong; any other is read there as local
    // time.
    return DateTime::SpecifyKind(DateTimeOffset::FromUnixTimeSeconds(seconds).UtcDateTime(), kind);
}

double Utils::ParseFromCommaOrPoint(std::string_view text) {
    // A comma is never a thousands separator here: "1,234" gives 1.234.
    return NumberFormat::ParseDouble(StringUtils::Replace(text, ",", "."), NumberStyles::Any, CultureInfo::InvariantCulture());
}

// With 5 values both indexes are 2; with 4 they are 2 and 1, the middle pair.
int64_t Utils::Median(const std::vector<int64_t>& values) {
    if (values.empty()) throw std::invalid_argument("values: the median of an empty list");
    const size_t n = values.size();
    // Summed in 128 bits: two large 64-bit values would overflow; the halving still truncates toward zero.
    return static_cast<int64_t>((static_cast<__int128>(values[n / 2]) + values[(n - 1) / 2]) / 2);
}

int32_t Utils::GetSpeedUpCost(double timeLeft) {
    // Written as a negated comparison so that NaN, which fails every comparison, also costs
    // nothing.
    if (!(timeLeft > 0) || FunnelInProgress()) return 0;
    if (timeLeft <= 60) return 1;
    constexpr size_t kLast = std::size(kSpeedUpPrices) - 1;
    for (size_t i = 0; i < std::size(kSpeedUpPrices); ++i) {
        const PriceSegment& s = kSpeedUpPrices[i];
        const double to = static_cast<double>(s.to);
        // Takes the first row ending after timeLeft; only the last row includes its end. For 5400
        // seconds that is the second row: 10 + 15 / 7200 * 1800 = 13.75, so the price is 14.
        if (to > timeLeft || (i == kLast && to == timeLeft)) {
            const float price = static_cast<float>(s.priceFrom) +
                                static_cast<float>(s.priceTo - s.priceFrom) / static_cast<float>(s.to - s.from) *
                                    static_cast<float>(timeLeft - static_cast<double>(s.from));
            return static_cast<int32_t>(Rounding::Round(static_cast<double>(price)));
        }
    }
    // Anything longer than the last row costs its end price, 220.
    return kSpeedUpPrices[kLast].priceTo;
}

int64_t Utils::FindFirstAvailabilityInReservations(const std::vector<SimulationReservation>& reservations,
                                                   int64_t requestTime, int64_t duration) {
    // Only the reservations still running at the request count (in list order); one pass, no
    // copy: a replay asks this for every truck of every booking, over a chunk's whole list.
    const auto kept = [requestTime](const SimulationReservation& r) { return r.ToTime >= requestTime; };
    bool overlaps = false;
    for (const SimulationReservation& r : reservations)
        if (kept(r) && r.FromTime < requestTime + duration) {
            overlaps = true;
            break;
        }
    if (!overlaps) return requestTime;
    // The end is the latest one so far: a reservation inside a longer earlier one (a truck booked
    // twice for one aircraft, or a reservation made longer) does not end the busy time.
    auto next = std::find_if(reservations.begin(), reservations.end(), kept);
    // A kept reservation exists here, since the overlap found above was one.
    int64_t busyUntil = next->ToTime;
    while (next != reservations.end()) {
        busyUntil = std::max(busyUntil, next->ToTime);
        next = std::find_if(std::next(next), reservations.end(), kept);
        // The gap before the next reservation must be longer than duration. For a request at 100
        // lasting 20 with 90-110, 125-140 and 200-210 booked, the gap after 110 is too short and
        // the answer is 140.
        if (next == reservations.end() || busyUntil + duration < next->FromTime) return busyUntil;
    }
    return requestTime;  // not reached: the last kept reservation always answers
}

float Utils::BoundsContainsPercentage(const engine::Vector3& objectMin, const engine::Vector3& objectMax,
                                      const engine::Vector3& regionMin, const engine::Vector3& regionMax) {
    float result = 1.0f;
    const float objMin[3] = {objectMin.x, objectMin.y, objectMin.z};
    const float objMax[3] = {objectMax.x, objectMax.y, objectMax.z};
    const float regMin[3] = {regionMin.x, regionMin.y, regionMin.z};
    const float regMax[3] = {regionMax.x, regionMax.y, regionMax.z};
    for (int axis = 0; axis < 3; ++axis) {
        const float centre = (regMin[axis] + regMax[axis]) * 0.5f;
        // Only one side is measured per axis, chosen by where the object's lower edge lies. In a
        // region 0 to 10, an object from -1 to 3 overhangs by 1 of its 4, giving 0.75.
        const float overhang = objMin[axis] <= centre ? regMin[axis] - objMin[axis] : objMax[axis] - regMax[axis];
        const float size = objMax[axis] - objMin[axis];
        // A flat object has no size to divide by, so it counts as wholly in or wholly out on this
        // axis.
        float factor = size == 0.0f ? (overhang > 0.0f ? 0.0f : 1.0f) : 1.0f - overhang / size;
        // An object well inside has a negative overhang and one far outside exceeds its size; both
        // are brought back to 0 to 1.
        factor = std::fmin(1.0f, std::fmax(0.0f, factor));
        result *= factor;
    }
    return result;
}

bool Utils::LineSegmentsIntersection(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3,
                                     const engine::Vector3& p4, engine::Vector3& intersection) {
    // Written before the points are read, so intersection must not be the same object as any of
    // them.
    intersection = engine::Vector3(0.0f, 0.0f, 0.0f);
    const float d1x = p2.x - p1.x, d1z = p2.z - p1.z;
    const float d2x = p4.x - p3.x, d2z = p4.z - p3.z;
    const float cross = d1x * d2z - d1z * d2x;
    // The engine's approximate equality with 0.
    const float tolerance = std::fmax(1e-6f * std::fabs(cross), 8.0f * std::numeric_limits<float>::denorm_min());
    // Also keeps zero out of the divisions below. Segments lying on one line end here too, even
    // when they overlap.
    if (std::fabs(cross) < tolerance) return false;
    const float ex = p3.x - p1.x, ez = p3.z - p1.z;
    // t and u are the fractions along p1-p2 and p3-p4 where the lines meet. For (0,0)-(4,4) and
    // (0,4)-(4,0) both are 0.5, so the crossing is (2,2).
    const float t = (ex * d2z - ez * d2x) / cross;
    const float u = (ex * d1z - ez * d1x) / cross;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return false;
    intersection = engine::Vector3(p1.x + t * d1x, p1.y, p1.z + t * d1z);
    return true;
}

engine::Vector3 Utils::GetRandomPosition(const engine::Vector3& min, const engine::Vector3& max) {
    // Separate statements fix the order of the draws; as constructor arguments their order would
    // be unspecified.
    const float x = engine::Random::Range(min.x, max.x);
    const float z = engine::Random::Range(min.z, max.z);
    return engine::Vector3(x, 0.0f, z);
}

std::string Utils::AddSpacesBeforeCapitalLetter(std::string_view text) {
    // Also guards the read of text[0] below.
    if (StringUtils::Trim(text).empty()) return {};
    std::string out;
    out.reserve(text.size() + 4);
    out += text[0];
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        // Each capital in a run is split off, so "VIPArea" gives "V I P Area"; an existing space
        // is not doubled.
        if (c >= 'A' && c <= 'Z' && text[i - 1] != ' ') out += ' ';
        out += c;
    }
    return out;
}

}  // namespace airport
