#pragma once
// The player's volumes: one preference a VCA ("vca_" + its name, 0..1, 1 when absent), pushed into
// the VCAs at game ready; the settings screen's music and sound toggles; the master bus; and the
// reset of the three preferences when the player's preferences are deleted (once a scene).
#include <string>

#include "game/data/core/GameReadyComponent.h"

namespace airport {

class AudioSettings : public GameReadyComponent {
public:
    static constexpr const char* VCAKeyPrefix = "vca_";
    static constexpr float DefaultVolume = 1.0f;

    static bool IsMusicOn();
    static bool IsSFXOn();  // the Ambience VCA's preference only
    // The stored volume; 1.0 when absent (and when the stored value is not a number).
    static float GetVolume(const std::string& vcaName);
    static std::string GetVCA(const std::string& vcaName) { return std::string("vca:/") + vcaName; }
    static std::string GetVCAKey(const std::string& vcaName) { return VCAKeyPrefix + vcaName; }
    // Clamps to 0..1, sets the VCA and stores it.
    static void SetVolume(const std::string& vcaName, float volume);
    // The master bus, unclamped and not stored.
    static void SetMasterVolume(float volume);
    // The stored volumes into the VCAs: Music, GUI, Ambience.
    static void Initialize();

    void ToggleMusic();
    // Ambience, then GUI, each flipped from its own value.
    void ToggleSFX();
    // Writes 1.0 to the three preferences (the VCAs are left as they are).
    void Reset();

protected:
    void Awake() override;
    void OnGameReady() override;

private:
    static float CurrentVolume(const std::string& vcaName);
};

}  // namespace airport
