// The audio layer: banks (and their refusals), instances with fades and parameters, volumes, the
// mixer, and the ring the device's thread drains.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/AudioRing.h"
#include "platform/audio/AudioSystem.h"

namespace airport::audio {
namespace audio_system_tests {

namespace fs = std::filesystem;

// The bank most tests load: a looping event of half a second on the Music VCA and a one-shot of
// 0.05 s on GUI. At 48 kHz they are 24000 and 2400 samples, numbers the tests below rely on. At
// State 4 the modulation halves the loop's level.
const char* kBank = R"({"bank": "Test", "buses": ["bus:/"], "vcas": ["Music", "GUI"],
  "parameters": [{"name": "Zoom", "min": 0, "max": 1}, {"name": "Time", "min": 0, "max": 23}],
  "events": [
    {"id": [7, 0, 0, 1], "path": "event:/Loop", "vca": "Music", "loop": true, "fadeOut": 0.5, "length": 0.5,
     "localParameters": [{"name": "State", "min": 0, "max": 6}],
     "modulations": [{"parameter": "State", "points": [[0, 1, 1], [4, 0.5, 0.5]]}],
     "layers": [{"wave": "sine", "frequency": 440, "duration": 0.5}]},
    {"id": [7, 0, 0, 2], "path": "event:/Shot", "vca": "GUI", "layers": [{"wave": "square", "frequency": 880, "duration": 0.05, "release": 0}]}
  ]})";

class AudioSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("audio-bank-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        Write("Test", kBank);
    }
    void TearDown() override { fs::remove_all(folder_); }
    // LoadBank is given only the name, so the file must carry the ".bank.json" ending. The
    // temporary stream closes at the end of the statement, before the bank is loaded.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / (name + ".bank.json")) << text; }
    AudioResult Load(const std::string& name, std::string& error) { return AudioSystem::Get().LoadBank(folder_.string(), name, error); }
    // The largest absolute sample over both channels, 0 for an empty buffer: -0.7 and 0.2 give
    // 0.7.
    static float Peak(const std::vector<float>& v) {
        float p = 0;
        for (float s : v) p = std::max(p, std::abs(s));
        return p;
    }
    fs::path folder_;
};

TEST_F(AudioSystemTest, ABankGivesItsEventsBusesVcasAndParameters) {
    AudioSystem& system = AudioSystem::Get();
    std::string error;
    ASSERT_EQ(Load("Test", error), AudioResult::Ok) << error;
    EXPECT_TRUE(system.IsBankLoaded("Test"));
    EXPECT_EQ(Load("Test", error), AudioResult::Ok);  // once only
    const AudioGuid loop = system.Lookup("event:/Loop");
    EXPECT_EQ(loop, (AudioGuid{{7, 0, 0, 1}}));
    EXPECT_TRUE(system.Lookup("event:/None").IsNull());
    ASSERT_NE(system.FindEvent(loop), nullptr);
    // The count is known as soon as the bank is loaded; the samples themselves are checked only
    // after the wait below.
    EXPECT_EQ(system.FindEvent(loop)->sampleCount, 24000u);  // half a second at 48 kHz
    system.WaitForAllSampleLoading();
    EXPECT_EQ(system.FindEvent(loop)->samples.size(), 24000u);
    float v = 0;
    // The bank lists plain names such as "Music", while the calls use the "vca:/" path. A VCA
    // starts at full volume.
    EXPECT_EQ(system.GetVcaVolume("vca:/Music", v), AudioResult::Ok);
    EXPECT_EQ(v, 1.0f);
    // EventNotFound is the answer for any unknown name here, a VCA or a parameter as well as an
    // event.
    EXPECT_EQ(system.GetVcaVolume("vca:/Ambience", v), AudioResult::EventNotFound);
    EXPECT_EQ(system.SetBusVolume("bus:/", 0.5f), AudioResult::Ok);
    ParameterDescription time;
    ASSERT_EQ(system.GetParameterDescriptionByName("Time", time), AudioResult::Ok);
    EXPECT_EQ(time.maximum, 23.0f);
    // Kept in range by the layer; an unknown name is refused.
    EXPECT_EQ(system.SetParameterByName("Zoom", 1.5f), AudioResult::Ok);
    system.GetParameterByName("Zoom", v);
    // 1.5 was accepted with Ok but kept as 1, the maximum the bank gives for Zoom.
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(system.SetParameterByName("", 1), AudioResult::EventNotFound);
    // NaN compares false with both ends of a range, so clamping could let it through; it is
    // refused instead.
    EXPECT_EQ(system.SetParameterByName("Zoom", std::nanf("")), AudioResult::InvalidParam);
}

// The samples are made off the main thread: the first mix has them whole, as made in place; an
// unload while they are still being made stops the worker between sounds.
TEST_F(AudioSystemTest, SamplesMadeOffTheMainThreadAreInForTheFirstMixAndAnUnloadStopsThem) {
    AudioSystem& system = AudioSystem::Get();
    std::string error;
    ASSERT_EQ(Load("Test", error), AudioResult::Ok) << error;
    InstanceHandle loop = 0;
    ASSERT_EQ(system.CreateInstance(system.Lookup("event:/Loop"), loop), AudioResult::Ok);
    system.Start(loop);
    // The mix is stereo with the channels side by side, so a block needs two floats for each
    // frame.
    std::vector<float> out(AudioSystem::kMixBlock * 2);
    // There is no WaitForAllSampleLoading before this call: the mix itself has to make sure that
    // the samples are complete.
    system.Mix(out.data(), AudioSystem::kMixBlock);
    BankData bank;
    // Parses the same text a second time and makes its samples in place, as the reference for
    // those made off the main thread.
    ASSERT_TRUE(ParseBank(kBank, {}, {}, bank, error)) << error;
    for (EventDescription& expected : bank.events) {
        SynthesiseEvent(expected, AudioSystem::kSampleRate);
        EXPECT_EQ(system.FindEvent(expected.id)->samples, expected.samples) << expected.path;
    }
    // out[2 * i] is the left channel of frame i, compared with the event's single-channel samples.
    // The comparison is exact, which works only while the volumes are still at 1.
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(out[2 * i], bank.events[0].samples[i]) << i;  // at full gain, no ramp yet

    // A long bank unloaded at once: no wait for its minute of sound per event.
    std::string longBank = R"({"bank": "Long", "events": [)";
    // Eight events with ids 1 to 8 and a comma before each but the first; the list is closed when
    // the file is written.
    for (int i = 1; i <= 8; ++i)
        longBank += std::string(i > 1 ? "," : "") + R"({"id": [8, 0, 0, )" + std::to_string(i) + R"(], "path": "event:/Long)" +
                    std::to_string(i) + R"(", "layers": [{"wave": "sine", "vibrato": 1, "duration": 59}]})";
    Write("Long", longBank + "]}");
    ASSERT_EQ(Load("Long", error), AudioResult::Ok) << error;
    // The first two numbers are the Loop and Shot of the Test bank. Each long event has 59 s at
    // 48000 samples and 2400 more, the 0.05 s tail of a layer that gives no release. That makes
    // 22701600 floats, about 90 MB, counted with no wait for the samples to be made.
    EXPECT_EQ(system.SampleBytes(), (24000u + 2400u + 8u * 48000u * 59u + 8u * 2400u) * sizeof(float));
    // Drops both banks, so the byte count must fall to 0 and not just by the share of the long
    // one.
    system.Reset();
    EXPECT_FALSE(system.IsBankLoaded("Long"));
    EXPECT_EQ(system.SampleBytes(), 0u);
}

// The quit stops a sound being made inside it: a minute of notes and one long tone alike.
TEST_F(AudioSystemTest, ARaisedStopEndsTheSynthesisInsideALongSound) {
    BankData bank;
    std::string error;
    ASSERT_TRUE(ParseBank(R"({"bank": "Long", "events": [
        {"id": [9, 0, 0, 1], "path": "event:/Tone", "layers": [{"wave": "sine", "vibrato": 1, "duration": 59}]},
        {"id": [9, 0, 0, 2], "path": "event:/Tune", "layers": [{"wave": "saw", "notes": [[440, 20], [0, 1], [660, 20]]}]}]})",
                          {}, {}, bank, error))
        << error;
    for (EventDescription& event : bank.events) {
        // Raised before the call, so the synthesis has to give up the first time it looks at the
        // flag.
        std::atomic<bool> stop{true};
        EXPECT_FALSE(SynthesiseEvent(event, AudioSystem::kSampleRate, &stop)) << event.path;
        // Not a sample made past the first look at the flag.
        EXPECT_TRUE(std::all_of(event.samples.begin(), event.samples.end(), [](float s) { return s == 0.0f; })) << event.path;

        // Copied after the stopped run, so both full runs below start from the same state. They
        // also show that a stopped event can be made again from the start.
        EventDescription whole = event;
        stop = false;
        EXPECT_TRUE(SynthesiseEvent(event, AudioSystem::kSampleRate, &stop)) << event.path;
        EXPECT_TRUE(SynthesiseEvent(whole, AudioSystem::kSampleRate)) << event.path;
        EXPECT_EQ(event.samples, whole.samples) << event.path;  // the flag changes nothing while down
    }
}

// A refusal has to tell the author of a bank where to look, so the message must hold both the
// file's name and the path of the field.
TEST_F(AudioSystemTest, BadBanksAreRefusedNamingFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // `expected` is only a part of the message. The events otherwise use the smallest valid
    // content, such as the empty layer {}, so the one mistake in the row is what gets reported.
    const Case cases[] = {
        {"not json", "not a bank"},
        {R"({"bank": "B", "events": [{"id": [1,2,3], "path": "event:/a", "layers": [{}]}]})", "events[0].id: not four 32-bit words"},
        {R"({"bank": "B", "events": [{"id": [0,0,0,0], "path": "event:/a", "layers": [{}]}]})", "all zero"},
        {R"({"bank": "B", "events": [{"id": [1,0,0,0], "path": "event:/a", "vca": "Radio", "layers": [{}]}]})", "events[0].vca: unknown VCA \"Radio\""},
        {R"({"bank": "B", "buses": ["master"]})", "buses"},
        {R"({"bank": "B", "events": [{"id": [1,0,0,0], "path": "event:/a", "modulations": [{"parameter": "Speed", "points": [[0,1,1]]}], "layers": [{}]}]})",
         "events[0].modulations[0].parameter: unknown parameter \"Speed\""},
        {R"({"bank": "B", "events": [{"id": [1,0,0,0], "path": "event:/a", "layers": [{"frequency": -5}]}]})", "events[0].layers[0].frequency"},
        {R"({"bank": "B", "events": [{"id": [1,0,0,0], "path": "event:/a", "length": 1e9, "layers": [{}]}]})", "events[0].length"},
        {R"({"bank": "B", "events": [{"id": [1,0,0,0], "path": "event:/a"}]})", "events[0].layers: no sound"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file, so the name looked for in the error stays the same.
        Write("Bad", c.text);
        std::string error;
        EXPECT_EQ(Load("Bad", error), AudioResult::BankNotLoaded) << c.text;
        EXPECT_NE(error.find("Bad.bank.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_FALSE(AudioSystem::Get().IsBankLoaded("B"));
    }
    std::string error;
    // No such file was written, so this is the refusal of a file that cannot be opened and not of
    // its content.
    EXPECT_EQ(Load("Missing", error), AudioResult::BankNotLoaded);
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    // A name that steps out of the bank folder is refused as well.
    EXPECT_EQ(Load("../Test", error), AudioResult::BankNotLoaded);
}

TEST_F(AudioSystemTest, InstancesPlayStopWithFadeOutAndGoOnceReleased) {
    AudioSystem& system = AudioSystem::Get();
    std::string error;
    ASSERT_EQ(Load("Test", error), AudioResult::Ok);
    InstanceHandle loop = 0;
    ASSERT_EQ(system.CreateInstance(system.Lookup("event:/Loop"), loop), AudioResult::Ok);
    // Starts at a value other than 0 to show that a failed CreateInstance overwrites the handle
    // with 0.
    InstanceHandle none = 5;
    EXPECT_EQ(system.CreateInstance(AudioGuid{{9, 9, 9, 9}}, none), AudioResult::EventNotFound);
    EXPECT_EQ(none, 0u);
    system.Start(loop);
    std::vector<float> out(AudioSystem::kMixBlock * 2);
    system.Mix(out.data(), AudioSystem::kMixBlock);
    // The level at full volume, which the halved levels below are measured against.
    const float loud = Peak(out);
    EXPECT_GT(loud, 0.5f);
    // The VCA and the master bus scale it; the local parameter's modulation too.
    system.SetVcaVolume("vca:/Music", 0.5f);
    // Mixed twice after each change: the first block may still slide from the old gain to the new
    // one, and the peak is read from the second, once it has settled.
    system.Mix(out.data(), AudioSystem::kMixBlock);
    system.Mix(out.data(), AudioSystem::kMixBlock);
    EXPECT_NEAR(Peak(out), loud * 0.5f, 0.05f);
    system.SetVcaVolume("vca:/Music", 1);
    // The VCA is back at 1, so the half measured here comes from the parameter alone. State 4 is
    // exactly the modulation's second point.
    EXPECT_EQ(system.SetInstanceParameter(loop, "State", 4), AudioResult::Ok);
    system.Mix(out.data(), AudioSystem::kMixBlock);
    system.Mix(out.data(), AudioSystem::kMixBlock);
    EXPECT_NEAR(Peak(out), loud * 0.5f, 0.05f);
    EXPECT_EQ(system.SetInstanceParameter(loop, "Speed", 1), AudioResult::EventNotFound);
    system.SetBusVolume("bus:/", 0);
    system.Mix(out.data(), AudioSystem::kMixBlock);
    system.Mix(out.data(), AudioSystem::kMixBlock);
    // Exactly 0 and not merely quiet: the master bus multiplies the whole mix.
    EXPECT_EQ(Peak(out), 0.0f);
    system.SetBusVolume("bus:/", 1);

    // Stopped with fade-out, it plays on for half a second, then goes once released.
    system.Stop(loop, StopMode::AllowFadeout);
    // Releasing an instance that still fades does not cut it off; it only lets the system drop it
    // once the fade is over.
    system.Release(loop);
    EXPECT_EQ(system.GetPlaybackState(loop), PlaybackState::Stopping);
    // 0.25 s of the 0.5 s fade is done, so the handle is still valid. The next update brings the
    // total to 0.55 s, past the end, and the released instance goes.
    system.Update(0.25);
    EXPECT_TRUE(system.IsValid(loop));
    system.Update(0.3);
    EXPECT_FALSE(system.IsValid(loop));

    // A one-shot ends on its own; a stop at once ends it now.
    InstanceHandle shot = 0;
    system.CreateInstance(system.Lookup("event:/Shot"), shot);
    system.Start(shot);
    // 0.1 s is longer than the 0.05 s of the shot. It has ended but was not released, so its
    // handle stays valid and it can be started again.
    system.Update(0.1);
    EXPECT_EQ(system.GetPlaybackState(shot), PlaybackState::Stopped);
    system.Start(shot);
    system.Stop(shot, StopMode::Immediate);
    EXPECT_EQ(system.GetPlaybackState(shot), PlaybackState::Stopped);
    system.Release(shot);
    // The shot was already stopped when it was released, so it goes at once, with no Update in
    // between.
    EXPECT_EQ(system.InstanceCount(), 0u);
    // A log of what was asked, in words. It tells the two kinds of stop apart, which the playback
    // state alone no longer does once both sounds are over.
    const auto& requests = system.Requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "stop event:/Loop with fade-out"), requests.end());
    EXPECT_NE(std::find(requests.begin(), requests.end(), "stop event:/Shot at once"), requests.end());
}

// Headless (no output, or a device that would not open) a bank's samples are never made: the
// sounds still play their course in time; whatever waits for the samples gets them whole.
TEST_F(AudioSystemTest, WithoutAnOutputNoSampleIsMadeUntilSomethingWaitsForThem) {
    AudioSystem& system = AudioSystem::Get();
    std::string error;
    ASSERT_EQ(Load("Test", error), AudioResult::Ok) << error;
    InstanceHandle shot = 0;
    ASSERT_EQ(system.CreateInstance(system.Lookup("event:/Shot"), shot), AudioResult::Ok);
    system.Start(shot);
    // The opening function returns an error text, and an empty one means success. This one leaves
    // the system without an output, as on a machine with no sound device.
    system.AttachOutput([](engine::AudioRing*, engine::AudioFormat&) { return std::string("no device here"); }, nullptr);
    // Ten frames of 1/60 s are about 0.17 s, well past the shot's end. Its course follows the time
    // given to Update and needs no samples.
    for (int frame = 0; frame < 10; ++frame) system.Update(1.0 / 60);
    EXPECT_EQ(system.GetPlaybackState(shot), PlaybackState::Stopped);  // a twentieth of a second long
    // The same pointer is used before and after the wait: the samples are filled into the event
    // already there, not into a new one.
    const EventDescription* loop = system.FindEvent(system.Lookup("event:/Loop"));
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->sampleCount, 24000u);
    EXPECT_TRUE(loop->samples.empty());
    system.WaitForAllSampleLoading();
    EXPECT_EQ(loop->samples.size(), 24000u);
}

TEST_F(AudioSystemTest, NoDeviceWarnsOnceAndPlaysSilently) {
    AudioSystem& system = AudioSystem::Get();
    EXPECT_EQ(system.AttachOutput([](engine::AudioRing*, engine::AudioFormat&) { return std::string("no device here"); }, nullptr),
              "no device here");
    EXPECT_FALSE(system.HasOutput());
    system.Update(0.1);
    // Without a device nothing drains the ring, so Update must not put frames in it.
    EXPECT_EQ(system.Ring().Available(), 0u);
}

TEST_F(AudioSystemTest, TheMixerFeedsTheDeviceThreadInOrderThroughTheRing) {
    AudioSystem& system = AudioSystem::Get();
    std::string error;
    ASSERT_EQ(Load("Test", error), AudioResult::Ok);
    InstanceHandle loop = 0;
    system.CreateInstance(system.Lookup("event:/Loop"), loop);
    system.Start(loop);
    // A device thread draining the ring as SDL's callback does, while the main thread mixes.
    std::atomic<bool> open{false}, stop{false};
    // `real` adds up the frames taken from the ring. `nonSilent` counts the reads that held some
    // sound, at most one for each read.
    std::atomic<size_t> real{0}, nonSilent{0};
    // Declared outside both functions, as one starts the thread and the other joins it, and after
    // the atomics, which have to outlive it.
    std::thread device;
    ASSERT_EQ(system.AttachOutput(
                  [&](engine::AudioRing* ring, engine::AudioFormat& format) {
                      format.deviceBufferFrames = 256;
                      open = true;
                      device = std::thread([ring, &stop, &real, &nonSilent] {
                          std::vector<float> buffer(256 * 2);
                          while (!stop) {
                              const size_t n = ring->Read(buffer.data(), 256);
                              real += n;
                              // n counts frames, so the stereo buffer holds n * 2 valid values.
                              // The silence padded after them is not looked at.
                              for (size_t i = 0; i < n * 2; ++i)
                                  if (buffer[i] != 0) {
                                      ++nonSilent;
                                      break;
                                  }
                              std::this_thread::sleep_for(std::chrono::microseconds(200));
                          }
                      });
                      return std::string();
                  },
                  [&] {
                      // The flag must go up before the join, or the loop would never end and the
                      // join would wait forever.
                      stop = true;
                      // A thread that was never started cannot be joined, hence the check.
                      if (device.joinable()) device.join();
                  }),
              "");
    EXPECT_TRUE(open);
    // About 3.3 s of game time, run through in far less real time. The short sleep gives the
    // device thread its turn to drain the ring.
    for (int frame = 0; frame < 200; ++frame) {
        system.Update(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Runs the closing function, which ends the thread. It has to come before the locals are
    // destroyed, as a std::thread still joinable then ends the program; after it the two counts no
    // longer change.
    system.DetachOutput();
    EXPECT_GT(real.load(), 0u);
    EXPECT_GT(nonSilent.load(), 0u);
}

TEST(AudioRing, KeepsFramesInOrderAcrossTheWrapAndPadsAnUnderrunWithSilence) {
    // The size is in frames: room for five, each a pair of floats.
    engine::AudioRing ring(5);
    std::vector<float> in{1, 1, 2, 2, 3, 3, 4, 4};
    EXPECT_EQ(ring.Write(in.data(), 4), 4u);
    std::vector<float> out(6);
    // Three of the four frames are read, so frame 4 stays behind and must come out first in the
    // last read.
    EXPECT_EQ(ring.Read(out.data(), 3), 3u);
    EXPECT_EQ(out, (std::vector<float>{1, 1, 2, 2, 3, 3}));
    std::vector<float> more{5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
    // One of the five places is still taken. Frames 5 to 8 fit, passing the end of the buffer on
    // the way, and frame 9 is turned away without overwriting anything.
    EXPECT_EQ(ring.Write(more.data(), 5), 4u);  // room for four
    // Filled with -1 so that the zeros at the end can only be silence written by Read.
    std::vector<float> all(12, -1);
    EXPECT_EQ(ring.Read(all.data(), 6), 5u);
    EXPECT_EQ(all, (std::vector<float>{4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 0, 0}));
    // Only the last read came up short, by one frame; the earlier one was served in full and does
    // not count.
    EXPECT_EQ(ring.Underruns(), 1u);
}

}  // namespace audio_system_tests
}  // namespace airport::audio
