/*
 * Fixes a number for each buildable category and pairs it with its text name in a table that
 * specializes the EnumMembers template.
 */
#pragma once
// The categories of buildables, with their numbers as the save and the configuration use them.
#include <string_view>
#include <utility>

#include "foundation/tinkerholt/EnumNames.h"

namespace airport {

// The numbers are written out, so reordering the lines is harmless, while changing a number would
// give values already saved another meaning.
enum class BuildableCategory {
    None = 0,
    TerminalService = 1,
    DutyFree = 2,
    PaxManagement = 3,
    Decoration = 4,
    Tarmac = 5,
    Service = 6,
    Security = 7,
    Public = 8,
    Worksite = 9,
    WorksiteExterior = 10,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BuildableCategory> {
    using E = airport::BuildableCategory;
    // Nothing ties this table to the enum at compile time: a new enumerator without an entry here
    // still builds but has no name.
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},         {"TerminalService", E::TerminalService}, {"DutyFree", E::DutyFree},
        {"PaxManagement", E::PaxManagement}, {"Decoration", E::Decoration}, {"Tarmac", E::Tarmac},
        {"Service", E::Service},   {"Security", E::Security},               {"Public", E::Public},
        {"Worksite", E::Worksite}, {"WorksiteExterior", E::WorksiteExterior},
    };
};
