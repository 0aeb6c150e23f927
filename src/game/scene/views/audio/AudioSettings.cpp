#include "game/scene/views/audio/AudioSettings.h"

#include "base/RuntimeRegistry.h"
#include "engine/PlayerPrefs.h"

namespace airport {
namespace {

constexpr const char* kMusicKey = "MusicOn";
constexpr const char* kSfxKey = "SFXOn";

struct Flags {
    bool loaded = false;
    rx::ReactiveProperty<bool> music{true};
    rx::ReactiveProperty<bool> sfx{true};
};
Flags& F() {
    static Flags flags;
    if (!flags.loaded) {
        flags.loaded = true;
        flags.music.SetValue(engine::PlayerPrefs::GetInt(kMusicKey, 1) != 0);
        flags.sfx.SetValue(engine::PlayerPrefs::GetInt(kSfxKey, 1) != 0);
    }
    return flags;
}
const RuntimeReset kReset("scene.AudioSettings", [] { F() = Flags(); });

}  // namespace

rx::ReactiveProperty<bool>& AudioSettings::IsMusicOn() { return F().music; }
rx::ReactiveProperty<bool>& AudioSettings::IsSFXOn() { return F().sfx; }
void AudioSettings::SetMusicOn(bool on) {
    F().music.SetValue(on);
    engine::PlayerPrefs::SetInt(kMusicKey, on ? 1 : 0);
}
void AudioSettings::SetSFXOn(bool on) {
    F().sfx.SetValue(on);
    engine::PlayerPrefs::SetInt(kSfxKey, on ? 1 : 0);
}

}  // namespace airport
