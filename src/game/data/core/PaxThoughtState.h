#pragma once
// What a passenger's thought bubble says about an event: searching, found, the outcome, a full
// service, a cancellation or a delay.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class PaxThoughtState { Searching = 0, Found = 1, EmotionResult = 2, PaxLimit = 3, Cancelled = 4, Delay = 5 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::PaxThoughtState> {
    using E = airport::PaxThoughtState;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Searching", E::Searching},
                                                                  {"Found", E::Found},
                                                                  {"EmotionResult", E::EmotionResult},
                                                                  {"PaxLimit", E::PaxLimit},
                                                                  {"Cancelled", E::Cancelled},
                                                                  {"Delay", E::Delay}};
};
