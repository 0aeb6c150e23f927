#pragma once
// Table and column names of the newer save tables.
namespace airport {

struct DatabaseTableNames {
    static constexpr const char* Currency = "currency";
    static constexpr const char* PlayerProgress = "player_progress";
    static constexpr const char* LiveEvent = "live_event";
    static constexpr const char* BuildableInventory = "buildable_inventory";
    static constexpr const char* BlueprintInventory = "blueprint_inventory";
    static constexpr const char* BuildableSkinInventory = "buildable_skin_inventory";
    static constexpr const char* AircraftInventory = "aircraft_inventory";
};

// Stack, Experience, Available and the PlayerExperience/PlayerLevel/PlayerLevelProgressRatio names
// join when the tables that use them are written (their texts are not settled yet).
struct DatabaseColumnNames {
    static constexpr const char* Id = "id";
    static constexpr const char* Type = "type";
    static constexpr const char* Value = "value";
    static constexpr const char* Count = "count";
    static constexpr const char* Activated = "activated";
    static constexpr const char* Active = "active";
    static constexpr const char* StartDateTime = "start_datetime";
    static constexpr const char* EndDateTime = "end_datetime";
    static constexpr const char* SkinId = "skin_id";
    static constexpr const char* Stashed = "stashed";
    static constexpr const char* StashedDate = "stashed_date";
    static constexpr const char* AirlineId = "airline_id";
    static constexpr const char* AircraftModelId = "aircraft_model_id";
};

}  // namespace airport
