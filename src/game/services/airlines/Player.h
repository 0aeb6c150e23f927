#pragma once
// The player object of the main scene: it carries the player-wide settings the designers set on
// the scene and, as it is created (before the save loads), hands each to the static service that
// needs it: the relationship rules, the level thresholds, the mission settings, the currencies
// and the contract settings, in that order. It also gives the camera rig, the placer, the
// airport-worth and planning-slot settings, the player's inventory and the backend segments.
// One instance: a second logs an error and destroys itself, handing out nothing.
#include "game/data/tinkerholt/Singleton.h"

namespace airport {

class AirlineRelationshipInfo;
class AirportWorthInfo;
class BuildablePlacer;
class ContentPack;
class ContractSettings;
class CurrencySettings;
class MissionSettings;
class PlanningSlotsConfig;
class PlayerCamera;
class PlayerInfo;
class PlayerInventory;
class PlayerLevelSettings;
class PlayerSegments;

class Player : public Tinkerholt::Singleton<Player> {
public:
    // The scene's settings, in the order they are declared on the object. The camera rig and the
    // placer are scene objects of higher tiers, held by pointer.
    struct Settings {
        const PlayerInfo* playerInfo = nullptr;
        const AirlineRelationshipInfo* relationshipInfo = nullptr;
        const PlayerLevelSettings* playerLevelSettings = nullptr;
        CurrencySettings* currencySettings = nullptr;
        MissionSettings* missionSettings = nullptr;
        const ContractSettings* contractSettings = nullptr;
        PlayerCamera* playerCamera = nullptr;
        BuildablePlacer* buildablePlacer = nullptr;
        const AirportWorthInfo* airportWorthInfo = nullptr;
        const PlanningSlotsConfig* planningSlotsConfig = nullptr;
        PlayerSegments* segments = nullptr;
    };

    explicit Player(Settings settings) : _settings(settings) {}
    // The settings of a content pack: its player, relationship, level, mission, contract and
    // planning-slot assets, and currency settings over all its currencies (kept for the process:
    // the currency service points at them). The scene objects and the segments stay unset.
    static Settings SettingsFrom(const ContentPack& content);
    // A "Player" object of the current scene carrying `settings`; its creation hands them out.
    static Player* CreateInScene(const Settings& settings);

    // Read through the one instance: 0, null or the default inventory before it exists.
    static float DefaultSatisfaction();
    static PlayerSegments* Segments();
    static const PlanningSlotsConfig* PlanningSlots();
    static const AirportWorthInfo* AirportWorth();
    // The game's one inventory (it outlives the scene object: the save listens to it).
    static PlayerInventory& Inventory();

    PlayerCamera* GetPlayerCamera() const { return _settings.playerCamera; }
    BuildablePlacer* GetBuildablePlacer() const { return _settings.buildablePlacer; }
    // The camera rig and the placer are made after the player (they need the game engine).
    void SetSceneObjects(PlayerCamera* camera, BuildablePlacer* placer);
    const Settings& GetSettings() const { return _settings; }

protected:
    void Awake() override;

private:
    Settings _settings;
};

}  // namespace airport
