#pragma once
// Whether music and sound effects are on: the settings' toggles set them, the audio emitters read
// them. Kept in the preferences "MusicOn" and "SFXOn" (on when absent).
#include "rx/ReactiveProperty.h"

namespace airport {

class AudioSettings {
public:
    static rx::ReactiveProperty<bool>& IsMusicOn();
    static rx::ReactiveProperty<bool>& IsSFXOn();
    static void SetMusicOn(bool on);
    static void SetSFXOn(bool on);
};

}  // namespace airport
