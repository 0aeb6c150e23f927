/*
 * Keeps the hand-written list of save tables that migrations add; nothing derives it from them, so
 * a new table-creating migration needs its name entered here too.
 */
#include "game/save/usersave/SaveSchema.h"

namespace airport {

const std::vector<std::string>& SaveSchema::TablesCreatedByMigrations() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> tables{
        "worksite", "temporary_workers", "vehicle_depot", "inspection_building", "vehicle", "global_upgrade", "airline_pass_reward",
        "store_history", "buildable_inventory", "blueprint_inventory", "buildable_skin_inventory", "flight_performance_service_satisfaction",
        "pax_service", "flight_performance_pax_thought", "flight_performance_pax_spending", "flight_performance_pax_needs", "skip_time",
        "daily_rewards", "player_progress", "live_event", "aircraft_inventory", "plane_hangar", "christmas_calendar", "totals",
        "upgrades_done",
    };
    return tables;
}

}  // namespace airport
