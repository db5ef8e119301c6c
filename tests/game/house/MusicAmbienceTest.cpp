// The music and ambience faders over time: the hunt music ducking the background music, the night
// ambience and its volumes, the crickets, the forest sound, and the small sources.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider.h"
#include "game/house/MusicAmbience.h"
#include "game/house/backgroundSound.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 0.05;

struct Music : ::testing::Test {
    std::unique_ptr<World> world;
    World& w() { return *world; }
    Collider* player = nullptr;
    Collider* other = nullptr;
    double now = 0;

    void SetUp() override {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        world = vexa::makeWorld(options);
        w().log().setStderrEnabled(false);
        auto& p = w().createObject("Player");
        p.setTag("Player");
        p.transform().setPosition({100, 50, 0});
        player = &p.addComponent<BoxCollider>();
        auto& o = w().createObject("Crate");
        o.transform().setPosition({120, 50, 0});
        other = &o.addComponent<BoxCollider>();
    }
    AssetRef<AudioClip> clip(const std::string& name) {
        return w().service<AudioService>().clip(name);
    }
    AudioSource& source(const std::string& name, const std::string& clipName, float volume) {
        auto& o = w().createObject(name);
        auto& s = o.addComponent<AudioSource>();
        s.clip = clip(clipName);
        s.loop = true;
        s.playOnAwake = false;
        s.volume = volume;
        return s;
    }
    // Runs to `seconds` after the set-up.
    void runTo(double seconds) {
        while (now + kFrame / 2 < seconds) {
            w().frame(kFrame);
            now += kFrame;
        }
    }
    size_t plays(const std::string& clipName) {
        return w().service<AudioService>().backendAs<NullAudioBackend>()->count(
            AudioEvent::Kind::Play, clipName);
    }
};

} // namespace

// The hunt: set at 0, cleared at 2 s once the hunt music is full.
TEST_F(Music, TheHuntMusicRisesDucksTheMusicAndGivesItBack) {
    AudioSource& calm = source("Music", "music_calm", 0.3f);
    auto& background = calm.gameObject().addComponent<fadeMusic>();
    background.playMusic = true;
    AudioSource& chase = source("HuntMusic", "music_chase", 0);
    auto& hunt = chase.gameObject().addComponent<FadeHuntMusic>();
    hunt.huntingMusic = clip("music_chase");
    hunt.musicHolder = calm.gameObject().handle();
    runTo(0.5);
    ASSERT_TRUE(calm.isPlaying());

    hunt.momHunt = true;
    struct Row {
        double at;
        float hunt, music;
        bool huntPlays, musicPlays;
    };
    const Row rows[] = {
        {1.5, 0.3f, 0.1f, true, true},  // hunt +0.3/s, music -0.2/s
        {2.5, 0.5f, 0.0f, true, false}, // full; the music faded out and stopped
        {3.5, 0.4f, 0.2f, true, true},  // hunt over at 2.5: -0.1/s; the music +0.2/s from 0
        {4.5, 0.3f, 0.3f, true, true},  // the music is back at its level
        {7.6, 0.0f, 0.3f, false, true}, // 5 s from 0.5: the hunt music has stopped
    };
    for (const Row& r : rows) {
        runTo(r.at);
        SCOPED_TRACE(r.at);
        EXPECT_NEAR(chase.volume, r.hunt, 0.021f);
        EXPECT_NEAR(calm.volume, r.music, 0.021f);
        EXPECT_EQ(chase.isPlaying(), r.huntPlays);
        EXPECT_EQ(calm.isPlaying(), r.musicPlays);
        if (r.at == 2.5) {
            EXPECT_TRUE(hunt.stopFade);
            hunt.momHunt = false;
        }
    }
    EXPECT_FALSE(hunt.stopFade);
    EXPECT_FALSE(background.stopFade);
}

// Cleared before it is full, the hunt music stays where it got to and the music stays ducked;
// set again it finishes the rise.
TEST_F(Music, AHuntClearedBeforeTheHuntMusicIsFullLeavesItPlaying) {
    AudioSource& calm = source("Music", "music_calm", 0.3f);
    auto& background = calm.gameObject().addComponent<fadeMusic>();
    background.playMusic = true;
    AudioSource& chase = source("HuntMusic", "music_chase", 0);
    auto& hunt = chase.gameObject().addComponent<FadeHuntMusic>();
    hunt.huntingMusic = clip("music_chase");
    hunt.musicHolder = calm.gameObject().handle();
    hunt.momHunt = true;
    runTo(1.0);
    hunt.momHunt = false;
    const float reached = chase.volume;
    runTo(4.0);
    EXPECT_EQ(chase.volume, reached);
    EXPECT_TRUE(chase.isPlaying());
    EXPECT_TRUE(background.momHunting);
    hunt.momHunt = true;
    runTo(6.0);
    EXPECT_FLOAT_EQ(chase.volume, FadeHuntMusic::kLevel);
    hunt.momHunt = false;
    runTo(11.5);
    EXPECT_FALSE(chase.isPlaying());
    EXPECT_NEAR(calm.volume, fadeMusic::kLevel, 1e-5);
}

TEST_F(Music, TheHuntMusicClipSelectors) {
    AudioSource& chase = source("HuntMusic", "music_chase", 0);
    auto& hunt = chase.gameObject().addComponent<FadeHuntMusic>();
    hunt.huntingMusic = clip("music_chase");
    hunt.fightOrlithMusic = clip("heartbeat");
    hunt.bookMusic = clip("music_calm");
    chase.clip = clip("creak");
    runTo(kFrame);
    EXPECT_EQ(chase.clip.name, "music_chase");
    hunt.fightOrlith();
    EXPECT_EQ(chase.clip.name, "heartbeat");
    hunt.bookMusicStarts();
    EXPECT_EQ(chase.clip.name, "music_calm");
    EXPECT_FALSE(chase.loop);
    EXPECT_FALSE(chase.isPlaying()); // none of them starts playback
}

// The opening rise, a fade down to the low level and back up.
TEST_F(Music, TheNightAmbienceOpensAtItsHighLevelAndFollowsItsVolumes) {
    AudioSource& night = source("NightSound", "nightAmbience", 0);
    auto& fader = night.gameObject().addComponent<FadeNightSound>();
    auto& low = w().createObject("Low").addComponent<TriggerNightSoundLow>();
    auto& high = w().createObject("High").addComponent<TriggerNightSoundHigh>();
    low.nightSoundHolder = high.nightSoundHolder = night.gameObject().handle();
    struct Row {
        double at;
        float volume;
        void (*then)(Music&, TriggerNightSoundLow&, TriggerNightSoundHigh&);
    };
    const Row rows[] = {
        {4.0, 0.2f, nullptr},
        {8.1, 0.4f,
         [](Music& m, TriggerNightSoundLow& l, TriggerNightSoundHigh&) {
             l.onTriggerEnter(*m.other); // only the player
             l.onTriggerEnter(*m.player);
         }},
        {8.4, 0.28f, nullptr},
        {8.8, 0.15f,
         [](Music& m, TriggerNightSoundLow&, TriggerNightSoundHigh& h) {
             h.onTriggerEnter(*m.player);
         }},
        {9.1, 0.27f, nullptr},
        {9.5, 0.4f, nullptr},
    };
    for (const Row& r : rows) {
        runTo(r.at);
        SCOPED_TRACE(r.at);
        EXPECT_NEAR(night.volume, r.volume, 0.021f);
        if (r.then) {
            r.then(*this, low, high);
        }
    }
    EXPECT_FALSE(fader.gameStart);
    EXPECT_FALSE(fader.soundHigh);
    EXPECT_FALSE(fader.soundLow);
}

TEST_F(Music, TheNightAmbienceQuirks) {
    AudioSource& night = source("NightSound", "nightAmbience", 0);
    auto& fader = night.gameObject().addComponent<FadeNightSound>();
    // In the opening, a fade down lowers it to 0.15 and the opening raises it again.
    runTo(0.1);
    fader.fadeDown();
    runTo(0.15);
    EXPECT_FALSE(fader.soundLow); // below the low level: set to it at once, and the opening goes on
    EXPECT_NEAR(night.volume, FadeNightSound::kLow, 0.003f);
    runTo(4.0);
    EXPECT_NEAR(night.volume, 0.15f + 0.05f * 3.8f, 0.01f);
    runTo(6.0);
    EXPECT_FLOAT_EQ(night.volume, FadeNightSound::kHigh);
    // Up asked for at the high level: it stays asked for and changes nothing.
    fader.fadeUp();
    runTo(7.0);
    EXPECT_TRUE(fader.soundHigh);
    EXPECT_FLOAT_EQ(night.volume, FadeNightSound::kHigh);
    // Down asked for above the high level waits for it.
    night.volume = 0.8f;
    fader.fadeDown();
    runTo(8.0);
    EXPECT_FLOAT_EQ(night.volume, 0.8f);
    EXPECT_TRUE(fader.soundLow);
}

TEST_F(Music, TheCricketsRiseFromSevenSecondsAndStayUp) {
    AudioSource& s = source("Crickets", "crickets", 0);
    s.gameObject().addComponent<fadecrickers>();
    runTo(6.9);
    EXPECT_EQ(s.volume, 0);
    runTo(9.5);
    EXPECT_NEAR(s.volume, 0.5f, 0.021f);
    runTo(20);
    EXPECT_EQ(s.volume, 1);
}

// Entered at 0 and at 20 s, the forest sound stops at 30 s: the first entry's count ends it.
TEST_F(Music, TheForestSoundStopsThirtySecondsAfterTheFirstEntry) {
    auto& holder = w().createObject("ForestSound");
    holder.setActive(false);
    auto& trigger = w().createObject("ForestTrigger").addComponent<triggerForestSound>();
    trigger.soundHolder = holder.handle();
    trigger.onTriggerEnter(*other);
    EXPECT_FALSE(holder.activeSelf());
    trigger.onTriggerEnter(*player);
    EXPECT_TRUE(holder.activeSelf());
    runTo(20);
    trigger.onTriggerEnter(*player);
    runTo(29.9);
    EXPECT_TRUE(holder.activeSelf());
    runTo(30.1);
    EXPECT_FALSE(holder.activeSelf());
}

TEST_F(Music, EnteringTheCrossFadeTwiceRepeatsItAndLeavingChangesNothing) {
    AudioSource& house = source("AmbienceHouse", "ambienceHouse", 0.1f);
    auto& houseFader = house.gameObject().addComponent<backgroundSound>();
    AudioSource& fall = source("AmbienceFall", "windFall", 0);
    auto& fallFader = fall.gameObject().addComponent<backgroundSound>();
    auto& cross = w().createObject("CrossFade").addComponent<fadeBGsounds>();
    cross.Sound1 = house.gameObject().handle();
    cross.Sound2 = fall.gameObject().handle();
    cross.onTriggerEnter(*player);
    runTo(0.5);
    EXPECT_EQ(house.volume, 0);
    EXPECT_FLOAT_EQ(fall.volume, backgroundSound::kFullVolume);
    fall.volume = 0;
    house.volume = 0.1f;
    cross.onTriggerExit(*player);
    runTo(1.0);
    EXPECT_FLOAT_EQ(house.volume, 0.1f);
    cross.onTriggerEnter(*player);
    EXPECT_TRUE(houseFader.fadeDown);
    EXPECT_TRUE(fallFader.fadeUp);
}

TEST_F(Music, TheSmallSources) {
    AudioSource& gen = source("Generator", "generatorRun", 1);
    auto& generator = gen.gameObject().addComponent<generatorSound>();
    generator.generatorStart = clip("generatorStart");
    AudioSource& fx = source("SoundEffects2", "creak", 1);
    auto& table = fx.gameObject().addComponent<soundEffects2>();
    table.sword = clip("swordSwing");
    table.pain = clip("painGrunt");
    AudioSource& plain = source("PlayMusic", "music_calm", 0.5f);
    auto& music = plain.gameObject().addComponent<PlayMusic>();
    runTo(kFrame);
    EXPECT_EQ(fx.clip.name, "swordSwing");
    EXPECT_FALSE(fx.isPlaying());
    table.orlithPain();
    EXPECT_EQ(fx.clip.name, "painGrunt");
    EXPECT_EQ(plays("painGrunt"), 1u);
    EXPECT_TRUE(plain.isPlaying());
    music.fadeUp(); // one step of 0.2 x the frame time
    EXPECT_NEAR(plain.volume, 0.5f + 0.2f * kFrame, 1e-5);

    generator.startGen();
    EXPECT_EQ(plays("generatorStart"), 1u);
    runTo(1.9);
    EXPECT_EQ(plays("generatorRun"), 0u);
    runTo(2.2);
    EXPECT_EQ(plays("generatorRun"), 1u);
}

// A cue calls its methods in order for a body of its tag, every time or only the first time.
TEST_F(Music, ASoundCueCallsItsMethodsForItsTagOnly) {
    AudioSource& rec = source("Record", "recordScary", 1);
    auto& record = rec.gameObject().addComponent<playSkiva>();
    record.scarySound = clip("recordScary");
    AudioSource& gen = source("Generator", "generatorRun", 1);
    auto& generator = gen.gameObject().addComponent<generatorSound>();
    generator.generatorStart = clip("generatorStart");
    auto& cue = w().createObject("Cue").addComponent<soundCue>();
    cue.calls = {{rec.gameObject().handle(), "playSkiva", "SkivLjud"},
                 {gen.gameObject().handle(), "", "startGen"}};
    runTo(kFrame);
    auto& other = w().createObject("Vexa");
    other.setTag("vexa");
    cue.onTriggerEnter(other.addComponent<BoxCollider>());
    EXPECT_EQ(plays("recordScary"), 0u);
    cue.onTriggerEnter(*player);
    cue.onTriggerEnter(*player);
    EXPECT_EQ(plays("recordScary"), 2u);
    EXPECT_EQ(plays("generatorStart"), 2u);
    cue.once = true;
    cue.onTriggerEnter(*player);
    EXPECT_EQ(plays("recordScary"), 2u) << "it has fired already";
}
