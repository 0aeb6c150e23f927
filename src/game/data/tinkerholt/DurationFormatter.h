#pragma once
// Formats a time span with optional sections: text in square brackets is dropped when all of its
// fields are zero. "[d'd ']hh'h'mm" gives "01h05" for 65 minutes and "2d 01h05" with two days.
// Outside the brackets, each run is a custom time-span format (dd, hh, mm, ss, 'literal', \x).
#include <any>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace Tinkerholt {

class DurationFormatter {
public:
    static constexpr const char* kRequiresTimeSpan = "DurationFormatter requires a TimeSpan.";

    static std::string Format(std::string_view format, const airport::TimeSpan& span);
    // As a custom formatter of any argument: std::invalid_argument(kRequiresTimeSpan) unless it holds
    // a TimeSpan.
    static std::string Format(std::string_view format, const std::any& argument);
    // The zero form of an optional section: one '0' per raw character; quoted text and escaped
    // characters stand for themselves.
    static std::string ZeroForm(std::string_view section);
};

}  // namespace Tinkerholt
