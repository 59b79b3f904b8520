/*
 * Checks an audio output that logs plays and stops as numbered events under each channel's label,
 * and keeps a playing state and settings per channel. Tests create a channel, give it a clip and
 * settings, play or stop it, then read back the events, counts and state. The log and the live
 * state are separate: clearing the first leaves the second alone. A stop is logged when it ends a
 * playing channel, not for a silent one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/RecordingAudio.hpp"

namespace engine {
namespace {

class RecordingAudioTest : public ::testing::Test {
  protected:
    // The label is fixed when the channel is created and is what the counts go by; the clip is set
    // afterwards and may have another name.
    AudioOutput::Channel Channel(const std::string& label, const std::string& clip) {
        AudioOutput::Channel channel = audio.CreateChannel(label);
        audio.SetClip(channel, clip);
        return channel;
    }

    RecordingAudio audio;
};

TEST_F(RecordingAudioTest, RecordsPlaysAndStopsPerLabelInOrder) {
    auto coin = Channel("coin", "coin");
    auto music = Channel("music", "music");
    audio.Play(coin);
    audio.Play(music);
    audio.Stop(coin);

    // Fatal, because the loop below indexes three events.
    ASSERT_EQ(audio.Events().size(), 3u);
    const char* expected[][2] = {{"coin", "play"}, {"music", "play"}, {"coin", "stop"}};
    for (int i = 0; i < 3; ++i) {
        // Numbers start at 0 and run across labels: coin's play is 0, music's play 1, coin's stop
        // 2.
        EXPECT_EQ(audio.Events()[i].sequence, i);
        EXPECT_EQ(audio.Events()[i].label, expected[i][0]);
        EXPECT_EQ(audio.Events()[i].action, expected[i][1]);
    }
    EXPECT_EQ(audio.PlayCount("coin"), 1);
    EXPECT_EQ(audio.StopCount("coin"), 1);
    EXPECT_EQ(audio.StopCount("music"), 0);
    EXPECT_FALSE(audio.IsPlaying(coin));
    EXPECT_TRUE(audio.IsPlaying(music));
}

TEST_F(RecordingAudioTest, SecondPlayRestartsInsteadOfSoundingTwice) {
    auto coin = Channel("coin", "coin");
    audio.Play(coin);
    audio.Play(coin);

    EXPECT_EQ(audio.PlayCount("coin"), 2);
    // PlayCount counts calls to Play, PlayingCount the channels sounding now. Two plays on one
    // channel therefore give 2 and 1.
    EXPECT_EQ(audio.PlayingCount("coin"), 1);
    audio.Stop(coin);
    EXPECT_EQ(audio.PlayingCount("coin"), 0);
    // One stop, not two: the restart by the second Play logged none.
    EXPECT_EQ(audio.StopCount("coin"), 1);
}

TEST_F(RecordingAudioTest, NonLoopingClipStillCountsAsPlaying) {
    auto coin = Channel("coin", "coin");
    audio.SetLoop(coin, false);
    audio.Play(coin);
    // A test that needs a one-shot to be silent should call Stop rather than count on the clip's
    // length.
    EXPECT_TRUE(audio.IsPlaying(coin));
}

TEST_F(RecordingAudioTest, StoppingSilenceRecordsNothing) {
    struct Case {
        const char* what;
        // Returns a channel that is silent for the reason given in `what`, including handles that
        // no longer name a channel or never did.
        std::function<AudioOutput::Channel(RecordingAudio&)> prepare;
    };
    const Case cases[] = {
        {"never played", [](RecordingAudio& a) { return a.CreateChannel("jump"); }},
        {"already stopped",
         [](RecordingAudio& a) {
             auto channel = a.CreateChannel("jump");
             a.Play(channel);
             a.Stop(channel);
             return channel;
         }},
        {"destroyed",
         [](RecordingAudio& a) {
             auto channel = a.CreateChannel("jump");
             a.DestroyChannel(channel);
             return channel;
         }},
        {"never created", [](RecordingAudio&) { return AudioOutput::Channel{999}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder per case keeps one case's events and channels out of the next.
        RecordingAudio fresh;
        auto channel = c.prepare(fresh);
        // Counted after `prepare`, since the "already stopped" case has by then logged a play and
        // a stop of its own.
        const int stopsBefore = fresh.StopCount("jump");
        const std::size_t eventsBefore = fresh.Events().size();
        fresh.Stop(channel);
        EXPECT_EQ(fresh.StopCount("jump"), stopsBefore);
        EXPECT_EQ(fresh.Events().size(), eventsBefore);
        EXPECT_FALSE(fresh.IsPlaying(channel));
    }
}

TEST_F(RecordingAudioTest, DestroyingASoundingChannelRecordsItsStop) {
    auto music = Channel("music", "music");
    audio.SetLoop(music, true);
    audio.Play(music);
    audio.DestroyChannel(music);
    // Destroying a playing channel logs the stop itself, so plays and stops still balance without
    // a call to Stop.
    EXPECT_EQ(audio.StopCount("music"), 1);
    // State gives null once the channel is gone, so check it before reading a field.
    EXPECT_EQ(audio.State(music), nullptr);
}

TEST_F(RecordingAudioTest, KeepsSettingsWithinTheirRanges) {
    struct Case {
        // Volume is held to 0 to 1 and pitch to 0.1 to 3. The second case falls below both ranges
        // (-1 becomes 0, 0.01 becomes 0.1), the third above both (2 becomes 1, 9 becomes 3).
        float volume, pitch, keptVolume, keptPitch;
    };
    const Case cases[] = {
        {0.5f, 1.5f, 0.5f, 1.5f},
        {-1.0f, 0.01f, 0.0f, 0.1f},
        {2.0f, 9.0f, 1.0f, 3.0f},
    };
    auto channel = Channel("heart", "heart");
    for (const Case& c : cases) {
        audio.SetVolume(channel, c.volume);
        audio.SetPitch(channel, c.pitch);
        EXPECT_FLOAT_EQ(audio.State(channel)->volume, c.keptVolume) << c.volume;
        EXPECT_FLOAT_EQ(audio.State(channel)->pitch, c.keptPitch) << c.pitch;
    }
    audio.SetLoop(channel, true);
    EXPECT_TRUE(audio.State(channel)->loop);
    EXPECT_EQ(audio.State(channel)->clipName, "heart");
}

TEST_F(RecordingAudioTest, ClearForgetsEventsButNotWhatIsPlaying) {
    auto music = Channel("music", "music");
    audio.Play(music);
    audio.Clear();
    EXPECT_TRUE(audio.Events().empty());
    EXPECT_EQ(audio.PlayCount("music"), 0);
    EXPECT_TRUE(audio.IsPlaying(music));

    audio.Stop(music);
    ASSERT_EQ(audio.Events().size(), 1u);
    // The play took number 0 before the clear, so the stop is number 1 although it is now the
    // first event in the list.
    EXPECT_EQ(audio.Events()[0].sequence, 1);  // Numbers keep counting past a clear.
}

TEST_F(RecordingAudioTest, PauseKeepsChannelsPlaying) {
    auto music = Channel("music", "music");
    audio.Play(music);
    audio.PauseAll();
    EXPECT_TRUE(audio.Paused());
    // Pausing is a state of the whole output, apart from each channel's playing state, so a paused
    // channel still counts as playing.
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.ResumeAll();
    EXPECT_FALSE(audio.Paused());
    // The one event is the play; pausing and resuming log nothing.
    EXPECT_EQ(audio.Events().size(), 1u);
}

}  // namespace
}  // namespace engine
