// The game's sound as a player meets it: in the window the ambience and music reach the audio
// device (SDL's "disk" driver writes what it was given to a file); with no device there is one
// warning and the game plays on silently; headless nothing is opened.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace audio_app_tests {

using engine::testing::TempFolder;

// Counts overlapping matches too, because the search resumes one character after each hit: "aa" is
// found twice in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(AirportAudio, TheWindowPlaysTheAmbienceAndMusicOnTheAudioDevice) {
    TempFolder dir;
    // The variables must be set before the run, since SDL reads them when the game initialises its
    // video and audio.
    ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    ScopedEnvironment file("SDL_DISKAUDIOFILE", dir / "sound.raw");
    const auto run = RunAirport({"--data-dir", dir / "data", "--window", "--screenshot", dir / "shot.png", "--screenshot-frame", "90"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Audio] Playing on the audio device (48000 Hz"), std::string::npos) << run.err;
    std::ifstream in(dir / "sound.raw", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 48000 frames a second, 2 channels of 4-byte floats, halved for half a second: at least
    // 192000 bytes.
    ASSERT_GE(bytes.size(), 48000u * 2 * sizeof(float) / 2) << "less than half a second of sound";
    // Reading the raw bytes as floats relies on the device having been opened in that sample
    // format.
    const float* samples = reinterpret_cast<const float*>(bytes.data());
    float peak = 0;
    // The division drops an incomplete sample at the end of the file.
    for (size_t i = 0; i < bytes.size() / sizeof(float); ++i) peak = std::max(peak, std::abs(samples[i]));
    // A peak above 0.02 rules out a file of silence, and one of at most 1.0 means the mix stays
    // within full scale.
    EXPECT_GT(peak, 0.02f);
    EXPECT_LE(peak, 1.0f);
}

TEST(AirportAudio, WithoutAnAudioDeviceTheWindowWarnsOnceAndPlaysSilently) {
    TempFolder dir;
    ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    // SDL has no driver of this name, so opening audio fails on every machine, while the dummy
    // video driver still lets the window open.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    const auto run = RunAirport({"--data-dir", dir / "data", "--window", "--screenshot", dir / "shot.png", "--screenshot-frame", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.err, "[Audio] No audio device"), 1u) << run.err;
}

TEST(AirportAudio, HeadlessNothingIsOpenedAndANewGameStoresItsVolumes) {
    TempFolder dir;
    const auto run = RunAirport({"--data-dir", dir / "data", "--fast-for", "600", "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("[Audio] Playing"), std::string::npos);
    EXPECT_EQ(run.err.find("[Audio] No audio device"), std::string::npos);
    // The bank is loaded even though no device is opened, so both lines above must be absent while
    // this one is present.
    EXPECT_NE(run.err.find("[Audio] Loaded the bank"), std::string::npos) << run.err;
    const std::string prefs = TempFolder::Read(dir / "data/prefs.json");
    for (const char* key : {"vca_Music", "vca_Ambience", "vca_GUI"}) EXPECT_NE(prefs.find(key), std::string::npos) << key;
}

}  // namespace audio_app_tests
}  // namespace airport::testing
