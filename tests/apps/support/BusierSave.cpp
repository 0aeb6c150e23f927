/*
 * Prepares input for later game runs by editing a save through SQL and a pack's speed file on
 * disk.
 */
#include "apps/support/BusierSave.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/save/support/SaveFiles.h"

namespace airport::testing {

std::string AddContractFlights(const std::string& save, const std::string& idPrefix, int flights) {
    const std::string contract = ReadSql(save, "SELECT contract_id FROM flight ORDER BY start_datetime LIMIT 1;");
    const std::string ramp = ReadSql(save, "SELECT ramp_uid FROM flight ORDER BY start_datetime LIMIT 1;");
    // strtol turns text without a number into 0, so the check below refuses a save without flights
    // by any of the three values.
    const long first = std::strtol(ReadSql(save, "SELECT MIN(start_datetime) FROM flight;").c_str(), nullptr, 10);
    if (contract.empty() || ramp.empty() || first <= 0) return "the new game planned no flight";
    std::string sql = "UPDATE date SET irl_date = 4102444800; UPDATE general_aviation_ramp SET closed = 'True';";
    constexpr long kApart = 5400;
    // The slot at i = 16 is skipped, since 16 × 5400 = 86400 seconds, so the ids run from 15 to
    // 17.
    for (int i = 1; i <= flights; ++i)
        if (i * kApart != 86400)
            sql += "INSERT INTO flight VALUES ('" + idPrefix + std::to_string(i) + "', '" + contract + "', '" + ramp + "', " +
                   std::to_string(first + i * kApart) + ", 0, 0, 'False', 'Geneva', 'Amsterdam', 0, 0, 0, 'False', 0);";
    RunSql(save, sql);
    return {};
}

void CapGameSpeedsAtNormal(const std::string& content) {
    // Opening the stream empties an existing file, but creates no folder: the pack's config folder
    // must be there.
    std::ofstream(std::filesystem::path(content) / "config/GameEngineSpeedValues.json")
        << R"({"$type": "GameEngineSpeedValues", "id": "game_engine_speed_values", "speedValues": [0, 1, 10, 60]})";
}

}  // namespace airport::testing
