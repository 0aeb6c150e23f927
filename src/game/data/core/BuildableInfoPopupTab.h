#pragma once
// The pages of a placed buildable's information popup, and their names (the input script's).
#include <optional>
#include <string_view>

namespace airport {

enum class BuildableInfoPopupTab { General = 0, Upgrades = 1, Details = 2, Parking = 3 };

inline std::optional<BuildableInfoPopupTab> ParseBuildableInfoPopupTab(std::string_view name) {
    if (name == "General") return BuildableInfoPopupTab::General;
    if (name == "Upgrades") return BuildableInfoPopupTab::Upgrades;
    if (name == "Details") return BuildableInfoPopupTab::Details;
    if (name == "Parking") return BuildableInfoPopupTab::Parking;
    return std::nullopt;
}

}  // namespace airport
