#pragma once
// Today's local date for the parsers (internal to src/base): DateTime::Today without the throw.
#include <optional>

#include "base/DateTime.h"

namespace airport::detail {

// Midnight of today, Kind Local; none when no current-date source is installed.
std::optional<DateTime> CurrentLocalDate();

}  // namespace airport::detail
