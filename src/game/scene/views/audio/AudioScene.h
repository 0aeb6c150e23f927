#pragma once
// The scenes' audio objects, laid out in code until scene files place them: the loading scene's
// controller with its cue; the main scene's AudioManager with its banks, cue, music and
// ambience, the volume settings, the global parameters and the ad mute. The events are the
// content pack's (data/audio/), looked up by path once the banks are in.
namespace airport {

class AudioScene {
public:
    static constexpr const char* kMasterBank = "Master";
    static constexpr const char* kGameBank = "Game";
    static constexpr const char* kLoadingCue = "event:/UI/LoadingStart";
    static constexpr const char* kSceneCue = "event:/UI/SceneStart";
    static constexpr const char* kMusic = "event:/Music/Main";
    static constexpr const char* kAmbience = "event:/Ambience/Airport";
    static constexpr int kPassengerParamUpperLimit = 200;

    static void CreateInLoadingScene();
    static void CreateInMainScene();
};

}  // namespace airport
