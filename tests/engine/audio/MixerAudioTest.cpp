#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>
#include <numbers>
#include <thread>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/audio/MixerAudio.hpp"
#include "engine/core/MemoryLog.hpp"

namespace engine {
namespace {

AudioClip SineClip(float seconds) {
    AudioClip clip;
    const int count = static_cast<int>(seconds * clip.sampleRate);
    for (int i = 0; i < count; ++i) {
        clip.samples.push_back(static_cast<std::int16_t>(
            8000.0 * std::sin(i * 2.0 * std::numbers::pi * 440.0 / clip.sampleRate)));
    }
    return clip;
}

// SDL's dummy driver consumes audio like a device but needs no sound hardware.
class MixerAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", driver, 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        library.Register("tone", [] { return SineClip(0.5f); });
        library.Register("blip", [] { return SineClip(0.02f); });
        audio = std::make_unique<MixerAudio>(library, log, opening);
        ASSERT_EQ(audio->DeviceOpen(), opening == MixerAudio::Opening::Now);
    }
    void TearDown() override {
        audio.reset();
        SDL_Quit();
    }

    AudioOutput::Channel Channel(const std::string& clip, bool loop = false) {
        AudioOutput::Channel channel = audio->CreateChannel(clip);
        audio->SetClip(channel, clip);
        audio->SetLoop(channel, loop);
        return channel;
    }

    const char* driver = "dummy";
    MixerAudio::Opening opening = MixerAudio::Opening::Now;
    ClipLibrary library;
    MemoryLog log;
    std::unique_ptr<MixerAudio> audio;
};

TEST_F(MixerAudioTest, PlayStartsAndStopHalts) {
    auto tone = Channel("tone", true);
    EXPECT_FALSE(audio->IsPlaying(tone));
    audio->Play(tone);
    EXPECT_TRUE(audio->IsPlaying(tone));
    audio->Stop(tone);
    EXPECT_FALSE(audio->IsPlaying(tone));
    audio->Stop(tone);  // Stopping silence is harmless.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(MixerAudioTest, SecondPlayRestartsTheSameChannel) {
    auto tone = Channel("tone", true);
    audio->Play(tone);
    audio->Play(tone);
    EXPECT_TRUE(audio->IsPlaying(tone));
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// SDL's disk driver with no delay mixes as fast as it can, into nothing: a clip ends as soon
// as its samples are mixed, whatever the clock says.
class FlatOutMixerAudioTest : public MixerAudioTest {
  protected:
    void SetUp() override {
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        driver = "disk";
        MixerAudioTest::SetUp();
    }
};

TEST_F(FlatOutMixerAudioTest, LoopingChannelOutlivesAOneShotOfTheSameClip) {
    auto once = Channel("blip", false);
    auto looping = Channel("blip", true);
    audio->Play(once);
    audio->Play(looping);
    // The mixer thread ends the one-shot after its 20 ms of samples; ctest's time limit
    // catches a one-shot that never ends.
    while (audio->IsPlaying(once)) std::this_thread::yield();
    EXPECT_TRUE(audio->IsPlaying(looping));
}

TEST_F(MixerAudioTest, PauseKeepsChannelsAndResumeGoesOn) {
    auto tone = Channel("tone", true);
    audio->Play(tone);
    // SDL_mixer marks a pause with the tick count, so a pause at tick 0 would not show.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    audio->PauseAll();
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_TRUE(audio->IsPlaying(tone));
    audio->ResumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(audio->IsPlaying(tone));
}

TEST_F(MixerAudioTest, PitchResamplesTheChunk) {
    auto reference = Channel("tone");
    const double frames = static_cast<double>(audio->ChunkFrames(reference));
    ASSERT_GT(frames, 0.0);
    for (float pitch : {0.5f, 2.0f, 3.0f}) {
        auto pitched = Channel("tone");
        audio->SetPitch(pitched, pitch);
        EXPECT_NEAR(audio->ChunkFrames(pitched), frames / pitch, 2.0) << pitch;
    }
}

TEST_F(MixerAudioTest, ChannelsShareAChunkPerClipAndPitch) {
    auto first = Channel("tone");
    auto second = Channel("tone");
    EXPECT_EQ(audio->CachedChunkCount(), 1u);
    audio->SetPitch(second, 1.5f);  // Setting pitch after the clip builds a new chunk.
    EXPECT_EQ(audio->CachedChunkCount(), 2u);
    audio->SetPitch(first, 1.5f);
    EXPECT_EQ(audio->CachedChunkCount(), 2u);
    EXPECT_EQ(audio->ChunkFrames(first), audio->ChunkFrames(second));
}

TEST_F(MixerAudioTest, UnknownClipIsSilentAndNamed) {
    auto missing = Channel("no-such-clip");
    audio->Play(missing);
    EXPECT_FALSE(audio->IsPlaying(missing));
    EXPECT_EQ(audio->ChunkFrames(missing), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'no-such-clip'"));
}

TEST_F(MixerAudioTest, ChannelsGrowBeyondTheMixerDefaultAndAreReleased) {
    constexpr int kChannels = 20;  // SDL_mixer starts with 8.
    std::vector<AudioOutput::Channel> channels;
    for (int i = 0; i < kChannels; ++i) {
        channels.push_back(Channel("tone", true));
        audio->Play(channels.back());
    }
    EXPECT_EQ(Mix_Playing(-1), kChannels);
    for (auto channel : channels) audio->DestroyChannel(channel);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(audio->IsPlaying(channels.front()));
}

// The music is made on a worker while a scene loads: setting the clip never waits for it;
// playing it does, and then sounds.
TEST_F(MixerAudioTest, AClipStillBeingMadeIsConvertedWhenFirstPlayed) {
    std::promise<void> release;
    library.Register("music", [done = release.get_future().share()] {
        done.wait();
        return SineClip(0.2f);
    });
    audio->MakeClipsInBackground();
    auto music = Channel("music", true);
    EXPECT_EQ(audio->ChunkFrames(music), 0u) << "not converted while still being made";
    release.set_value();
    audio->Play(music);
    EXPECT_TRUE(audio->IsPlaying(music));
    EXPECT_GT(audio->ChunkFrames(music), 0u);
}

// A long clip's samples are not kept beside its chunk (made again if another pitch is asked
// for); a short one, played at many pitches, is kept. Each chunk holds all of its clip.
TEST_F(MixerAudioTest, OnlyALongClipIsLetGoOfOnceConverted) {
    int longMade = 0, shortMade = 0;
    library.Register("long", [&longMade] {
        ++longMade;
        return SineClip(6.0f);
    });
    library.Register("short", [&shortMade] {
        ++shortMade;
        return SineClip(0.5f);
    });
    for (const char* clip : {"long", "short"}) {
        auto plain = Channel(clip);
        audio->Play(plain);
        auto pitched = Channel(clip);
        audio->SetPitch(pitched, 2.0f);
        audio->Play(pitched);
        EXPECT_NEAR(static_cast<double>(audio->ChunkFrames(pitched)),
                    audio->ChunkFrames(plain) / 2.0, 2.0);
    }
    EXPECT_EQ(audio->ChunkFrames(Channel("long")), 6u * 44100u);
    EXPECT_EQ(longMade, 2);
    EXPECT_EQ(shortMade, 1);
}

// A browser opens the device after the first frame: what was set up before it is heard
// once it opens, as if the device had been there all along, except one-shots already gone.
class LaterOpenedMixerAudioTest : public MixerAudioTest {
  protected:
    void SetUp() override {
        opening = MixerAudio::Opening::Later;
        MixerAudioTest::SetUp();
    }
};

TEST_F(LaterOpenedMixerAudioTest, ChannelsSetUpBeforeTheDeviceAreHeardOnceItOpens) {
    struct Case {
        const char* what;
        bool loop;
        bool played;
        bool stopped;
        bool playsOnOpening;
    };
    const Case cases[] = {
        {"a loop played", true, true, false, true},
        {"a loop played, then stopped", true, true, true, false},
        {"a loop never played", true, false, false, false},
        {"a one-shot played: it is over", false, true, false, false},
    };
    std::vector<AudioOutput::Channel> channels;
    for (const Case& c : cases) {
        channels.push_back(Channel("tone", c.loop));
        audio->SetVolume(channels.back(), 0.25f);
        if (c.played) audio->Play(channels.back());
        if (c.stopped) audio->Stop(channels.back());
        EXPECT_FALSE(audio->IsPlaying(channels.back())) << c.what;
    }
    audio->OpenDevice();
    ASSERT_TRUE(audio->DeviceOpen());
    for (std::size_t i = 0; i < channels.size(); ++i) {
        EXPECT_EQ(audio->IsPlaying(channels[i]), cases[i].playsOnOpening) << cases[i].what;
        EXPECT_GT(audio->ChunkFrames(channels[i]), 0u) << cases[i].what;
    }
    // The mixer's channels are handed out from 0, one per channel made.
    for (int mixerChannel = 0; mixerChannel < static_cast<int>(channels.size()); ++mixerChannel) {
        EXPECT_EQ(Mix_Volume(mixerChannel, -1), MIX_MAX_VOLUME / 4) << "the volume set before";
    }
    const auto later = Channel("tone", true);
    audio->Play(later);
    EXPECT_TRUE(audio->IsPlaying(later));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LaterOpenedMixerAudioTest, APauseBeforeTheDeviceHoldsItsChannels) {
    const auto tone = Channel("tone", true);
    audio->Play(tone);
    while (SDL_GetTicks() == 0) SDL_Delay(1);  // as above: a pause at tick 0 would not show
    audio->PauseAll();
    audio->OpenDevice();
    EXPECT_EQ(Mix_Paused(-1), 1);
    audio->ResumeAll();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(audio->IsPlaying(tone));
}

TEST_F(LaterOpenedMixerAudioTest, OpeningTwiceChangesNothing) {
    const auto tone = Channel("tone", true);
    audio->Play(tone);
    audio->OpenDevice();
    audio->Stop(tone);
    audio->OpenDevice();
    EXPECT_FALSE(audio->IsPlaying(tone));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(MixerAudioWithoutDeviceTest, WarnsAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    ClipLibrary library;
    int generated = 0;
    library.Register("tone", [&] {
        ++generated;
        return SineClip(0.1f);
    });
    MemoryLog log;
    {
        MixerAudio audio(library, log);
        EXPECT_FALSE(audio.DeviceOpen());
        auto tone = audio.CreateChannel("tone");
        audio.SetClip(tone, "tone");
        audio.SetVolume(tone, 0.5f);
        audio.SetPitch(tone, 2.0f);
        audio.SetLoop(tone, true);
        audio.Play(tone);
        EXPECT_FALSE(audio.IsPlaying(tone));
        audio.PauseAll();
        audio.ResumeAll();
        audio.Stop(tone);
        audio.DestroyChannel(tone);
    }
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the game runs silent"));
    EXPECT_EQ(generated, 0);  // A silent output synthesizes nothing.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
