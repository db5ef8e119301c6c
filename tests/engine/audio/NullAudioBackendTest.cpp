// The null backend of headless runs: a long run keeps its recent events and exact counts, and its
// record stops growing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/NullAudioBackend.h"

using namespace engine;

namespace {

VoiceStart start(const std::string& clip) {
    VoiceStart s;
    s.clipName = clip;
    return s;
}

} // namespace

TEST(NullAudioBackend, ALongRunKeepsTheRecentEventsInOrderAndCountsThemAll) {
    double now = 0;
    NullAudioBackend b([&] { return now; });
    const size_t plays = NullAudioBackend::kRecentEvents + 10; // each a play and a stop
    for (size_t i = 0; i < plays; ++i) {
        now = static_cast<double>(i);
        const auto voice = static_cast<VoiceId>(i + 1);
        b.play(voice, start(i % 2 ? "step-on-a-creaking-wooden-floor" : "door"));
        b.stop(voice);
    }
    b.setListener({1, 2, 3}, {0, 0, 1}, {0, 1, 0});

    const auto events = b.events();
    ASSERT_EQ(events.size(), NullAudioBackend::kRecentEvents);
    EXPECT_EQ(events.back().kind, AudioEvent::Kind::Listener);
    EXPECT_EQ(events.back().position, Vec3(1, 2, 3));
    // Oldest first: the stop of the last play before the listener, its play before that.
    EXPECT_EQ(events[events.size() - 2].kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(events[events.size() - 2].clip, "step-on-a-creaking-wooden-floor");
    EXPECT_EQ(events[events.size() - 3].kind, AudioEvent::Kind::Play);
    EXPECT_EQ(events[events.size() - 3].time, static_cast<double>(plays - 1));
    for (size_t i = 1; i < events.size(); ++i) {
        EXPECT_LE(events[i - 1].time, events[i].time);
    }

    EXPECT_EQ(b.count(AudioEvent::Kind::Play), plays);
    EXPECT_EQ(b.count(AudioEvent::Kind::Stop, "door"), plays / 2);
    EXPECT_EQ(b.count(AudioEvent::Kind::Play, "nothing"), 0u);
    const auto doors = std::count_if(events.begin(), events.end(), [](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::Play && e.clip == "door";
    });
    EXPECT_GT(doors, 1000);
    EXPECT_EQ(b.eventsOf(AudioEvent::Kind::Play, "door").size(), static_cast<size_t>(doors));
    EXPECT_EQ(b.liveVoices(), 0u);

    b.clear();
    EXPECT_TRUE(b.events().empty());
    EXPECT_EQ(b.count(AudioEvent::Kind::Play), 0u);
}
