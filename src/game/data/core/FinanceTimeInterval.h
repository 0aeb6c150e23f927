#pragma once
// The reporting periods of the finance screens and their lengths in game seconds; a month is 28
// game days, not a calendar month.
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class FinanceTimeInterval { Day = 0, Week = 1, Month = 2 };

struct FinanceTimeIntervalExtensions {
    // std::out_of_range for a value outside Day, Week and Month.
    static int64_t GetLongValue(FinanceTimeInterval interval) {
        switch (interval) {
            case FinanceTimeInterval::Day: return 86'400;
            case FinanceTimeInterval::Week: return 604'800;
            case FinanceTimeInterval::Month: return 2'419'200;
        }
        throw std::out_of_range("interval: not a finance time interval");
    }
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::FinanceTimeInterval> {
    using E = airport::FinanceTimeInterval;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Day", E::Day}, {"Week", E::Week}, {"Month", E::Month}};
};
