/*
 * Maps a contract status to its translated label and its colour. Both are read from tables indexed
 * by the status's integer value, and each lookup first passes a range check that throws for a
 * value outside them.
 */
#include "game/simulation/scoring/ContractStatusUtility.h"

#include <array>
#include <stdexcept>

#include "game/data/core/Colors.h"
#include "game/data/core/StringExtensions.h"
#include "game/data/lingwell/LocalizedString.h"

namespace airport {
namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

struct StatusTables {
    std::array<std::string, 8> labels;
    std::array<engine::Color, 8> colors;
};

const StatusTables& Tables() {
    static const StatusTables tables = [] {
        StatusTables t;
        // Positions must follow the integer values of ContractStatus, here and in the colours
        // below. A label is also the last part of a translation key, so renaming one changes which
        // text is looked up.
        t.labels = {"VeryPoor", "Poor", "Average", "Good", "VeryGood", "Excellent", "Perfect", "None"};
        t.colors = {Colors::WarningOrange, Colors::WarningOrange, Colors::StatusMedium, kWhite,
                    kWhite,                Colors::PositiveValue, Colors::PositiveValue, kWhite};
        return t;
    }();
    return tables;
}

size_t IndexOf(ContractStatus status) {
    // Checked while still signed, because a negative value cast to size_t would become a huge
    // index.
    const int value = static_cast<int>(status);
    if (value < 0 || value > 7) throw std::out_of_range("ContractStatus " + std::to_string(value) + " has no label or colour");
    return static_cast<size_t>(value);
}

}  // namespace

const std::string& ContractStatusUtility::LabelKeyName(ContractStatus status) { return Tables().labels.at(IndexOf(status)); }

std::string ContractStatusUtility::ToColoredString(ContractStatus status) {
    const std::string text = Lingwell::LocalizedString::FromKey("ContractStatus/" + LabelKeyName(status)).ToString();
    return StringExtensions::ToColored(text, GetColor(status));
}

engine::Color ContractStatusUtility::GetColor(ContractStatus status) { return Tables().colors.at(IndexOf(status)); }

engine::Color ContractStatusUtility::GetNegativeColor(ContractStatus status) {
    const size_t index = IndexOf(status);
    if (index > static_cast<size_t>(ContractStatus::Average)) return kWhite;
    // The index is at most that of Average here, so the unchecked access stays within the table.
    return Tables().colors[index];
}

}  // namespace airport
