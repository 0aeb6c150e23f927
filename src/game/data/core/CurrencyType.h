#pragma once
// The kinds of currency, with their numbers as the configuration and the save use them. Euro and
// Ad name the price kinds of real-money purchases and rewarded ads: a balance asked for by one of
// them is the hard currency's.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class CurrencyType {
    None = 0,
    Dollar = 1,
    HardCurrency = 2,
    Euro = 3,
    AirlineToken = 4,
    ConstructToken = 5,
    Event = 6,
    Ad = 7,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::CurrencyType> {
    using E = airport::CurrencyType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},
        {"Dollar", E::Dollar},
        {"HardCurrency", E::HardCurrency},
        {"Euro", E::Euro},
        {"AirlineToken", E::AirlineToken},
        {"ConstructToken", E::ConstructToken},
        {"Event", E::Event},
        {"Ad", E::Ad},
    };
};
