#pragma once
// The skin rules: whether a skin is free, whether a buildable skin or a livery may be shown
// (available: past the live-event gate, and an airline-pass reward only once its airline is
// unlocked; a buildable skin the player owns always) and whether the player may use it (unlocked),
// and the unlock that adds a buildable skin to the inventory. Skins, models and airlines are
// compared by id; missing references are answered (no event: not running; no airline: neither
// playable nor unlocked). Main thread.
#include <string>

namespace airport {

class BuildableSkin;
class BuildableViewInfo;
class Livery;
class Skin;

class SkinExtensions {
public:
    // Neither purchasable nor an airline-pass reward.
    static bool IsFree(const Skin& skin);
    // The translation of its display-name key (empty without one).
    static std::string GetDisplayName(const Skin& skin);
    // Not event content; else its event is the main event running; else its airline is playable
    // and unlocked by the player.
    static bool PassesEventGate(const Skin& skin);
};

class BuildableSkinExtensions {
public:
    // The first view info of the content pack that lists the skin, or null.
    static const BuildableViewInfo* ViewOf(const BuildableSkin& skin);
    static bool IsDefaultSkin(const BuildableSkin& skin);
    static bool IsUnlocked(const BuildableSkin& skin);
    static bool IsAvailable(const BuildableSkin& skin);
    // Adds it to the skin inventory (an id already held is kept once).
    static void Unlock(const BuildableSkin& skin);
};

class LiveryExtensions {
public:
    // The event gate; then an airline-pass livery only while the player's record of its airline
    // is unlocked.
    static bool IsAvailable(const Livery& livery);
    // Its model's default livery; else, when the model is a default model of the livery's airline
    // or the aircraft inventory holds the pair, whether the player unlocked that airline.
    static bool IsUnlocked(const Livery& livery);
};

}  // namespace airport
