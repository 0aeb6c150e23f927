/*
 * Ties each enumeration to a compile-time table of its names, which generic code finds through the
 * EnumMembers specialization for that type. The enumerations sit in airport, but the
 * specializations stand outside it, because a specialization must be declared in a namespace that
 * encloses its template. A new enumerator therefore needs two edits here, its number and its table
 * entry.
 */
#pragma once
// The kinds of designer-made taxiway pieces and the marked links a piece may carry, with their
// numbers and names as the content pack gives them. Shared by the authored taxiway of the content
// pack and the builder's taxiway blocks.
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

// The numbers are written out because data refers to them: a new kind takes an unused number, and
// the existing ones keep theirs.
enum class TaxiwayBlockType : int32_t {
    Square = 0,
    RunwayConnector = 1,
    ApronConnector = 2,
    ThreeWay = 3,
    Corner = 4,
    RapidExitRunwayConnector = 5,
    RapidExitTaxiwayConnector = 6,
    FourWay = 7,
    RapidExitStraight = 8,
    End = 9,
};

// None is 0, so a value-initialized SpecialBlock means no marked link.
enum class SpecialBlock : int32_t { None = 0, HoldingPositionForTaxilane = 1, HoldingPositionForRunway = 2, EndOfTaxilaneOut = 3 };

}  // namespace airport

// Kept beside the enumeration so that code including it sees this table before using EnumMembers
// for the type.
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::TaxiwayBlockType> {
    using E = airport::TaxiwayBlockType;
    // Utils::GetRandomEnumValue draws from such a table by position, so an entry left out could
    // never be drawn.
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Square", E::Square},
                                                                  {"RunwayConnector", E::RunwayConnector},
                                                                  {"ApronConnector", E::ApronConnector},
                                                                  {"ThreeWay", E::ThreeWay},
                                                                  {"Corner", E::Corner},
                                                                  {"RapidExitRunwayConnector", E::RapidExitRunwayConnector},
                                                                  {"RapidExitTaxiwayConnector", E::RapidExitTaxiwayConnector},
                                                                  {"FourWay", E::FourWay},
                                                                  {"RapidExitStraight", E::RapidExitStraight},
                                                                  {"End", E::End}};
};

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::SpecialBlock> {
    using E = airport::SpecialBlock;
    // None is listed as well, so a random draw over this table can return it.
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"None", E::None},
                                                                  {"HoldingPositionForTaxilane", E::HoldingPositionForTaxilane},
                                                                  {"HoldingPositionForRunway", E::HoldingPositionForRunway},
                                                                  {"EndOfTaxilaneOut", E::EndOfTaxilaneOut}};
};
