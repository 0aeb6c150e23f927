#pragma once
// The time of day a contract's flights are offered in.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class SlotTime : int { EAM = 0, AM = 1, AN = 2, PM = 3, ALL = 4 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::SlotTime> {
    static constexpr std::pair<std::string_view, airport::SlotTime> kMembers[] = {
        {"EAM", airport::SlotTime::EAM}, {"AM", airport::SlotTime::AM}, {"AN", airport::SlotTime::AN},
        {"PM", airport::SlotTime::PM},   {"ALL", airport::SlotTime::ALL}};
};
