/*
 * Drives audio sources through a stepped game world and checks what they tell a backend that
 * records each call instead of making sound. A test sets up sources and clips, moves game time on
 * with run or world.frame, then reads the recorded events with their kind, clip name, value and
 * time. Setters reach the backend at once, while fields written directly are picked up by the next
 * frame. Most durations are binary fractions, so times can be compared exactly. The scene tests
 * write a small project to a temporary directory and load it, so that clips and field values come
 * from files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

#include "AudioTestWorld.h"
#include "engine/audio/Wav.h"

using namespace engine;
using engine::testing::AudioWorld;
using Kind = AudioEvent::Kind;

namespace {

// Reading a field from JSON needs a context that can look up objects. Volume is a plain number, so
// this one refuses every lookup and passes on the world and its assets. It keeps a reference, so
// the world must outlive it.
class NoReferences : public FieldContext {
public:
    explicit NoReferences(World& w) : world_(w) {}
    GameObject* resolveObject(const std::string&, std::string& error) override {
        error = "no references here";
        return nullptr;
    }
    World& world() override { return world_; }
    Assets& assets() override { return world_.assets(); }

private:
    World& world_;
};

// Fires a one-shot from its frame update, as game code does.
class Gun : public Component {
public:
    AssetRef<AudioClip> shot;
    bool fire = false;
    void update() override {
        // The flag is cleared before the shot, so one request gives one sound however many frames
        // follow. The object must also carry an AudioSource, as the pointer is used without a
        // check.
        if (fire) {
            fire = false;
            getComponent<AudioSource>()->playOneShot(shot);
        }
    }
};

} // namespace

// ---- volume ------------------------------------------------------------------------------------

TEST_F(AudioWorld, VolumeIsClampedWhereverItIsWritten) {
    // Infinities clamp to the nearer end. NaN compares false with both limits, so it would slip
    // through a plain pair of comparisons; here it has to read as 0.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float written;
        float read;
    } cases[] = {
        {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f},
        {1.5f, 1.0f},  {kInf, 1.0f}, {-kInf, 0.0f},  {std::nanf(""), 0.0f},
    };
    // Each value is written in three ways: by the setter, by assigning the field and through the
    // reflected field that scene loading uses. All three must clamp alike.
    AudioSource& s = source("Radio", clip("tune", 1.0));
    const FieldInfo* field = s.type().field("volume");
    ASSERT_NE(field, nullptr);
    NoReferences ctx(world);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        s.setVolume(c.written);
        EXPECT_EQ(static_cast<float>(s.volume), c.read);
        // 0.5 is not the expected result of any case, so reading it back would reveal a write that
        // had no effect.
        s.volume = 0.5f;
        s.volume = c.written;
        EXPECT_EQ(static_cast<float>(s.volume), c.read);
        s.volume = 0.5f;
        EXPECT_EQ(field->fromJson(s, Json(c.written), ctx), "");
        EXPECT_EQ(static_cast<float>(s.volume), c.read);
        EXPECT_EQ(field->toJson(s).get<float>(), c.read);
    }
    // A value of the wrong type is reported as text that quotes the value, instead of being
    // converted.
    EXPECT_EQ(field->fromJson(s, Json("loud"), ctx), "expected a number, got \"loud\"");

    // A fade that overshoots stops at the ends.
    s.volume = 0.9f;
    // 0.9 + 0.25 would be 1.15 and stops at 1; taking 3 from that would give -2 and stops at 0.
    // The compound operators must clamp as plain assignment does.
    s.volume += 0.25f;
    EXPECT_EQ(static_cast<float>(s.volume), 1.0f);
    s.volume -= 3.0f;
    EXPECT_EQ(static_cast<float>(s.volume), 0.0f);

    // What the backend is told is the clamped value too.
    s.setVolume(7.0f);
    // The Play event carries the starting volume, so the 7 set before it must arrive as 1.
    s.play();
    EXPECT_EQ(backend->eventsOf(Kind::Play, "tune").back().value, 1.0f);
    s.setVolume(-3.0f);
    EXPECT_EQ(backend->eventsOf(Kind::Volume, "tune").back().value, 0.0f);
}

TEST_F(AudioWorld, FieldsWrittenDirectlyReachTheBackendAtTheNextAdvance) {
    AudioSource& s = source("Radio", clip("tune", 1.0));
    s.play();
    s.volume = 0.3f;
    s.pitch = 2.0f;
    s.mute = true;
    // Assigning a field sends nothing by itself, even on a playing source. The difference is found
    // and sent when the world advances.
    EXPECT_EQ(count(Kind::Volume), 0u);
    world.frame(kStep);
    // Volume and mute both changed, yet they make up one effective volume and so one event. Mute
    // sends 0 without touching the stored 0.3, which is why unmuting can bring it back.
    ASSERT_EQ(count(Kind::Volume), 1u);
    EXPECT_EQ(backend->eventsOf(Kind::Volume).back().value, 0.0f) << "muted";
    EXPECT_EQ(backend->eventsOf(Kind::Pitch).back().value, 2.0f);
    // The setter sends the restored volume without waiting for another frame.
    s.setMute(false);
    EXPECT_FLOAT_EQ(backend->eventsOf(Kind::Volume).back().value, 0.3f);
    EXPECT_TRUE(s.isPlaying()) << "a muted source still plays";
}

TEST_F(AudioWorld, MasterVolumeIsClamped) {
    // Clamps to 1, which is the current value, so no event goes out. The two writes below change
    // the value and give the two events checked at the end.
    audio->setMasterVolume(2.0f);
    EXPECT_EQ(audio->masterVolume(), 1.0f);
    audio->setMasterVolume(0.4f);
    audio->setMasterVolume(-1.0f);
    EXPECT_EQ(audio->masterVolume(), 0.0f);
    const auto sent = backend->eventsOf(Kind::MasterVolume);
    ASSERT_EQ(sent.size(), 2u) << "1.0 was already the master volume";
    EXPECT_FLOAT_EQ(sent[0].value, 0.4f);
    EXPECT_EQ(sent[1].value, 0.0f);
}

// ---- play on awake -----------------------------------------------------------------------------

TEST_F(AudioWorld, PlayOnAwakeStartsTheClipAtEveryActivation) {
    GameObject& radio = world.createObject("Radio");
    // The object is made inactive before the source is added, so that the clip can be assigned
    // before the first activation tries to play it.
    radio.setActive(false);
    auto& s = radio.addComponent<AudioSource>();
    s.clip = clip("tune", 1.0);
    EXPECT_EQ(count(Kind::Play), 0u) << "nothing plays on an inactive object";

    radio.setActive(true);
    EXPECT_EQ(count(Kind::Play, "tune"), 1u);
    EXPECT_TRUE(s.isPlaying());
    run(0.5);
    EXPECT_DOUBLE_EQ(s.time(), 0.5);

    // Deactivation stops the sound instead of pausing it, so the next activation issues a new Play
    // and starts at 0 rather than at 0.5.
    radio.setActive(false);
    EXPECT_EQ(count(Kind::Stop, "tune"), 1u);
    EXPECT_FALSE(s.isPlaying());

    radio.setActive(true);
    EXPECT_EQ(count(Kind::Play, "tune"), 2u);
    EXPECT_DOUBLE_EQ(s.time(), 0.0) << "starts again from the beginning";

    // Disabling just the component acts like deactivating its object: the sound stops, and
    // enabling it plays the clip anew.
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);
    EXPECT_EQ(count(Kind::Play, "tune"), 3u);
}

TEST_F(AudioWorld, WithoutPlayOnAwakeActivationStaysSilent) {
    GameObject& radio = world.createObject("Radio");
    radio.setActive(false);
    auto& s = radio.addComponent<AudioSource>();
    s.clip = clip("tune", 1.0);
    // Has to be set while the object is still inactive, since activation is the moment the flag is
    // looked at.
    s.playOnAwake = false;
    radio.setActive(true);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(count(Kind::Play), 0u);
}

// A temporary project directory with one sound, to which each test adds the scene it loads.
class AudioScene : public ::testing::Test {
protected:
    // The process id and test name together give each test its own directory, so tests running in
    // parallel cannot delete each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("vexa_audio_scene_" + std::to_string(::getpid()) + "_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override {
        // A process id can be reused, so a run that was cut short may have left a directory of the
        // same name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "sounds");
        AudioClip beep;
        beep.sampleRate = 8000;
        // 4000 samples at 8000 per second last 0.5 s, the length the scene test expects.
        beep.samples.assign(4000, 1000); // 0.5 s
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without its
        // sound.
        ASSERT_TRUE(writeWavFile(dir / "sounds" / "beep.wav", beep, error)) << error;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void scene(const std::string& name, const std::string& text) {
        std::ofstream(dir / "scenes" / (name + ".json")) << text;
    }
};

TEST_F(AudioScene, SourcesPlayOnAwakeWhenTheSceneLoadsWithVolumesClamped) {
    scene("Room", R"({"objects": [
        {"name": "Radio", "components": [
            {"type": "AudioSource", "clip": "beep", "volume": 3, "loop": true}]},
        {"name": "Quiet", "components": [
            {"type": "AudioSource", "clip": "beep", "volume": -2, "playOnAwake": false}]},
        {"name": "Later", "active": false, "components": [
            {"type": "AudioSource", "clip": "beep", "playOnAwake": true}]}
    ]})");
    World world(WorldConfig{dir, 1});
    world.log().setStderrEnabled(false);
    // Installed before the scene is loaded, because sources that play on awake start during the
    // load.
    installAudio(world, AudioBackendKind::Null);
    std::vector<std::string> errors;
    ASSERT_TRUE(world.loadSceneNow("Room", &errors)) << (errors.empty() ? "" : errors[0]);

    auto* backend = world.service<AudioService>().backendAs<NullAudioBackend>();
    auto* radio = world.find("Radio")->getComponent<AudioSource>();
    auto* quiet = world.find("Quiet")->getComponent<AudioSource>();
    auto* later = world.findByPath("Later")->getComponent<AudioSource>();
    EXPECT_TRUE(radio->isPlaying());
    EXPECT_EQ(static_cast<float>(radio->volume), 1.0f);
    EXPECT_EQ(radio->clip->length(), 0.5);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_EQ(static_cast<float>(quiet->volume), 0.0f);
    EXPECT_FALSE(later->isPlaying());
    // One Play for three sources: Quiet has the flag switched off, and Later sits on an inactive
    // object.
    EXPECT_EQ(backend->count(Kind::Play, "beep"), 1u);

    world.findByPath("Later")->setActive(true);
    EXPECT_TRUE(later->isPlaying());
    // Eight frames of 0.125 s make 1 s, twice the length of the beep. That is long enough for
    // Later to end and for Radio to go round.
    for (int i = 0; i < 8; ++i) {
        world.frame(0.125);
    }
    EXPECT_TRUE(radio->isPlaying()) << "loops";
    EXPECT_FALSE(later->isPlaying()) << "ended after 0.5 s";
}

TEST_F(AudioScene, AMissingClipFailsTheLoadNamingTheField) {
    scene("Room", R"({"objects": [
        {"name": "Radio", "components": [{"type": "AudioSource", "clip": "nothere"}]}]})");
    World world(WorldConfig{dir, 1});
    world.log().setStderrEnabled(false);
    installAudio(world, AudioBackendKind::Null);
    std::vector<std::string> errors;
    EXPECT_FALSE(world.loadSceneNow("Room", &errors));
    // One mistake gives one error. The count is fatal because the text is indexed below, where it
    // must name the object, the field and the missing sound.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Radio"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("AudioSource.clip"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no sound named \"nothere\""), std::string::npos) << errors[0];
}

// ---- playing and ending ------------------------------------------------------------------------

TEST_F(AudioWorld, AOneShotEndsAfterItsLengthOverPitchInGameTime) {
    const struct {
        double length;
        float pitch;
        double ends;
    } cases[] = {{0.5, 1.0f, 0.5}, {0.5, 2.0f, 0.25}, {0.5, 0.5f, 1.0}, {1.0, 1.0f, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << " s at pitch " << c.pitch);
        // Earlier cases leave their events behind, and the count of stops below has to cover this
        // case alone.
        backend->clear();
        AudioSource& s = source("Gun");
        s.pitch = c.pitch;
        // The world's clock runs on from case to case, so the end is measured from here.
        const double started = world.time().time;
        s.playOneShot(clip("bang", c.length));
        EXPECT_TRUE(s.isPlaying()) << "playing in the step it started";
        // Stops one step short of the expected end, so that this check and the next pin the end to
        // a single step. At pitch 2, a sound of 0.5 s ends after 0.25 s.
        run(c.ends - kStep);
        EXPECT_TRUE(s.isPlaying());
        run(kStep);
        EXPECT_FALSE(s.isPlaying());
        const auto stops = backend->eventsOf(Kind::Stop, "bang");
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_DOUBLE_EQ(stops[0].time - started, c.ends);
        world.destroy(s.gameObject());
    }
}

TEST_F(AudioWorld, ASoundStartedInAFrameUpdateLastsItsFullLength) {
    AudioSource& s = source("Gun");
    auto& gun = s.gameObject().addComponent<Gun>();
    gun.shot = clip("bang", 0.5);
    run(0.25);
    gun.fire = true;
    world.frame(kStep); // fires at game time 0.375, inside this frame
    // The clock stood at 0.25 before the frame and one kStep of 0.125 moved it to 0.375. The sound
    // must therefore stop at 0.875.
    const double fired = backend->eventsOf(Kind::Play, "bang").at(0).time;
    EXPECT_DOUBLE_EQ(fired, 0.375);
    // Reaches 0.75. Had the starting frame's 0.125 s been charged to the sound, it would be over
    // by now.
    run(0.5 - kStep);
    EXPECT_TRUE(s.isPlaying()) << "the frame it started in does not count against it";
    run(kStep);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_DOUBLE_EQ(backend->eventsOf(Kind::Stop, "bang").at(0).time - fired, 0.5);
}

TEST_F(AudioWorld, TheClipEndsUnlessItLoops) {
    AudioSource& once = source("Once", clip("tune", 0.5));
    AudioSource& looped = source("Looped", clip("tune", 0.5));
    looped.loop = true;
    once.play();
    looped.play();
    // 1.25 s is two full passes of 0.5 s plus 0.25 s, which is where the looped source stands.
    // Switching the loop off there leaves another 0.25 s to play.
    run(1.25);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_DOUBLE_EQ(looped.time(), 0.25);
    looped.setLoop(false);
    run(0.25);
    EXPECT_FALSE(looped.isPlaying()) << "a loop switched off ends at the end of its clip";
    // The loop flag set before play is not sent as a change. The one Loop event comes from
    // switching it off.
    EXPECT_EQ(backend->eventsOf(Kind::Loop).size(), 1u);
}

TEST_F(AudioWorld, PlayOneShotPlaysOverTheClipWithoutInterruptingIt) {
    AudioSource& s = source("Radio", clip("music", 1.0));
    s.loop = true;
    s.setVolume(0.8f);
    s.play();
    run(0.25);
    // The clip and the one-shot are separate voices of one source, so the source now counts two.
    s.playOneShot(clip("hit", 0.5), 0.5f);
    EXPECT_EQ(audio->voiceCount(s), 2u);
    EXPECT_FLOAT_EQ(backend->eventsOf(Kind::Play, "hit").back().value, 0.4f)
        << "the source's volume times the scale";
    EXPECT_EQ(count(Kind::Stop, "music"), 0u);

    // The one-shot keeps its own scale of 0.5 for as long as it lasts, so a source volume of 0.5
    // gives 0.25 for the hit and 0.5 for the music.
    s.setVolume(0.5f);
    EXPECT_FLOAT_EQ(backend->eventsOf(Kind::Volume, "hit").back().value, 0.25f);
    EXPECT_FLOAT_EQ(backend->eventsOf(Kind::Volume, "music").back().value, 0.5f);

    run(0.5);
    EXPECT_EQ(count(Kind::Stop, "hit"), 1u);
    EXPECT_EQ(count(Kind::Stop, "music"), 0u);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_DOUBLE_EQ(s.time(), 0.75) << "the clip went on under the one-shot";

    // The first hit has already ended by itself, so its count of stops stands at 1 and has to stay
    // there when play restarts the music. Restarting does stop the old music voice.
    s.playOneShot(clip("hit", 0.5));
    s.play(); // restarting the clip leaves the one-shot alone
    EXPECT_EQ(count(Kind::Stop, "hit"), 1u);
    EXPECT_EQ(count(Kind::Stop, "music"), 1u);
    s.stop(); // stop ends both
    EXPECT_EQ(count(Kind::Stop, "hit"), 2u);
    EXPECT_EQ(count(Kind::Stop, "music"), 2u);
    EXPECT_FALSE(s.isPlaying());
    // Without an argument this counts the voices of all sources, so nothing may be left over from
    // any of them.
    EXPECT_EQ(audio->voiceCount(), 0u);
}

TEST_F(AudioWorld, PauseHoldsTheSourceWhereItIsUntilUnpaused) {
    AudioSource& s = source("Radio", clip("tune", 1.0));
    s.play();
    run(0.25);
    s.pause();
    EXPECT_EQ(count(Kind::Pause, "tune"), 1u);
    EXPECT_FALSE(s.isPlaying());
    // Twice the clip's length passes while it is paused, so a pause that failed to hold the end
    // time would show up as a Stop.
    run(2.0);
    EXPECT_DOUBLE_EQ(s.time(), 0.25);
    EXPECT_EQ(count(Kind::Stop), 0u);

    s.unPause();
    EXPECT_EQ(count(Kind::Resume, "tune"), 1u);
    EXPECT_TRUE(s.isPlaying());
    run(0.625);
    EXPECT_TRUE(s.isPlaying());
    run(0.125);
    EXPECT_FALSE(s.isPlaying());
    // 0.25 s played, 2 s paused and 0.75 s played put the end at 3.0 on the game clock.
    EXPECT_DOUBLE_EQ(backend->eventsOf(Kind::Stop, "tune").back().time, 3.0);
}

TEST_F(AudioWorld, GlobalPauseHoldsEverythingAndKeepsEachSourcesOwnPause) {
    AudioSource& music = source("Music", clip("music", 2.0));
    AudioSource& held = source("Held", clip("tune", 1.0));
    music.play();
    held.play();
    // Pausing this source beforehand sets up the overlap of the two kinds of pause, which must not
    // cancel each other.
    held.pause();
    run(0.5);

    audio->setPaused(true);
    EXPECT_TRUE(audio->paused());
    EXPECT_EQ(count(Kind::Pause, "music"), 1u);
    EXPECT_EQ(count(Kind::Pause, "tune"), 1u) << "already paused by its source";
    EXPECT_TRUE(music.isPlaying()) << "the game's pause is not the source's";
    AudioSource& late = source("Late", clip("bang", 0.25));
    // A sound started during the global pause still gets its Play event, but marked as held. It
    // stays at 0 until the pause is lifted, and then needs its full 0.25 s.
    late.play();
    EXPECT_TRUE(backend->eventsOf(Kind::Play, "bang").back().held);
    run(3.0);
    EXPECT_DOUBLE_EQ(music.time(), 0.5);
    EXPECT_DOUBLE_EQ(late.time(), 0.0);
    EXPECT_EQ(count(Kind::Stop), 0u);

    // Lifting the global pause resumes the sounds that it alone was holding. Held was paused by
    // its own source as well, so it gets no Resume.
    audio->setPaused(false);
    EXPECT_EQ(count(Kind::Resume, "music"), 1u);
    EXPECT_EQ(count(Kind::Resume, "bang"), 1u);
    EXPECT_EQ(count(Kind::Resume, "tune"), 0u) << "still paused by its source";
    EXPECT_FALSE(held.isPlaying());
    run(0.25);
    EXPECT_DOUBLE_EQ(music.time(), 0.75);
    EXPECT_FALSE(late.isPlaying());
}

TEST_F(AudioWorld, TimeScaleZeroHoldsPlayback) {
    AudioSource& s = source("Radio", clip("tune", 1.0));
    s.play();
    run(0.25);
    // Playback follows scaled game time, so frames go on without moving the sound. The 0.75 s left
    // over are still to be played once the scale returns to 1.
    world.time().timeScale = 0;
    run(5.0);
    EXPECT_DOUBLE_EQ(s.time(), 0.25);
    world.time().timeScale = 1;
    run(0.75);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioWorld, APitchOfZeroOrLessHoldsTheSoundStill) {
    for (const float pitch : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(pitch);
        backend->clear();
        AudioSource& s = source("Radio", clip("tune", 0.5));
        s.pitch = pitch;
        s.play();
        run(1.0);
        EXPECT_TRUE(s.isPlaying());
        EXPECT_EQ(s.time(), 0.0);
        // NaN differs even from itself, so a plain comparison with the last pitch sent would see a
        // change in each frame.
        EXPECT_EQ(count(Kind::Pitch), 0u) << "nothing changed, nothing sent";
        // The sound was held at 0, so it still needs its whole 0.5 s at normal pitch.
        s.setPitch(1.0f);
        run(0.5);
        EXPECT_FALSE(s.isPlaying());
        world.destroy(s.gameObject());
    }
}

TEST_F(AudioWorld, SeekingMovesTheClipAndItsEnd) {
    AudioSource& s = source("Radio", clip("tune", 1.0));
    s.play();
    s.setTime(0.75);
    EXPECT_FLOAT_EQ(backend->eventsOf(Kind::Seek).back().value, 0.75f);
    // Seeking to 0.75 in a clip of 1 s leaves 0.25 s, so the end has to move along with the
    // position.
    run(0.25);
    EXPECT_FALSE(s.isPlaying());
    s.setTime(0.5); // not playing: nothing to seek
    EXPECT_EQ(backend->eventsOf(Kind::Seek).size(), 1u);
}

TEST_F(AudioWorld, DestroyingTheObjectStopsItsSounds) {
    AudioSource& s = source("Radio", clip("tune", 5.0));
    s.play();
    s.playOneShot(clip("hit", 5.0));
    world.destroy(s.gameObject());
    world.frame(kStep);
    // Both voices have to stop, the clip and the one-shot. The lines after it check that neither
    // the audio service nor the backend still holds a voice.
    EXPECT_EQ(count(Kind::Stop), 2u);
    EXPECT_EQ(audio->voiceCount(), 0u);
    EXPECT_EQ(backend->liveVoices(), 0u);
}

TEST_F(AudioWorld, PlayWithoutAClipDoesNothing) {
    AudioSource& s = source("Radio");
    s.play();
    // An empty clip reference is accepted and ignored, and the backend does not receive a single
    // event.
    s.playOneShot({});
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(backend->events().size(), 0u);
}

TEST_F(AudioWorld, ClipsByNameComeFromTheAssetsOrLogOneError) {
    LogCapture log(world.log());
    // Makes a sound of that name known to the assets, so the lookup by name below can find it.
    clip("hit", 0.25);
    const auto hit = audio->clip("hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.name, "hit");
    const auto none = audio->clip("nothere");
    EXPECT_FALSE(none);
    // Two lookups and one line: the one that succeeds logs nothing, and the failing one returns an
    // empty reference and logs a single error.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.lines()[0].text.find("audio: no sound named \"nothere\""), std::string::npos)
        << log.lines()[0].text;
}

// ---- space -------------------------------------------------------------------------------------

TEST_F(AudioWorld, SpatialSourcesFollowTheirObjectAndFlatOnesDoNot) {
    AudioSource& near = source("Near", clip("tune", 5.0));
    // Set before play, because the Play event already tells the backend whether the voice is
    // spatial and where it is.
    near.spatialBlend = 1;
    AudioSource& flat = source("Flat", clip("music", 5.0));
    near.gameObject().transform().setPosition({1, 2, 3});
    near.play();
    flat.play();
    const auto played = backend->eventsOf(Kind::Play, "tune").back();
    EXPECT_TRUE(played.spatial);
    EXPECT_EQ(played.position, Vec3(1, 2, 3));
    EXPECT_FALSE(backend->eventsOf(Kind::Play, "music").back().spatial);

    world.frame(kStep);
    EXPECT_EQ(count(Kind::Position), 0u) << "nothing moved";
    near.gameObject().transform().setPosition({4, 0, 0});
    // The flat source moves too, so the single Position event below shows that its movement is not
    // sent.
    flat.gameObject().transform().setPosition({9, 9, 9});
    world.frame(kStep);
    ASSERT_EQ(count(Kind::Position), 1u);
    EXPECT_EQ(backend->eventsOf(Kind::Position, "tune").back().position, Vec3(4, 0, 0));
}

TEST_F(AudioWorld, TheListenerIsOnTheMainCameraAndFollowsIt) {
    GameObject& other = world.createObject("Security Camera");
    other.transform().setPosition({50, 0, 0});
    other.addComponent<AudioListener>();
    GameObject& main = world.createObject("Main Camera");
    // The main camera's listener is neither the first nor the last one added, so choosing by order
    // of creation would give a different position.
    main.setTag("MainCamera");
    main.transform().setPosition({0, 1.6f, 0});
    main.addComponent<AudioListener>();
    GameObject& last = world.createObject("Debug Camera");
    last.transform().setPosition({-50, 0, 0});
    last.addComponent<AudioListener>();

    world.frame(kStep);
    ASSERT_EQ(count(Kind::Listener), 1u);
    EXPECT_EQ(backend->events().back().position, Vec3(0, 1.6f, 0));

    world.frame(kStep);
    EXPECT_EQ(count(Kind::Listener), 1u) << "sent again only when it moves";

    // Turning without moving must also send the listener again. A turn of 90 degrees about the y
    // axis swings forward from +z to +x.
    main.transform().setEulerAngles({0, 90, 0});
    world.frame(kStep);
    ASSERT_EQ(count(Kind::Listener), 2u);
    const Vec3 forward = backend->eventsOf(Kind::Listener).back().forward;
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f) << "turned right";
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    // Without a main camera, the listener enabled last hears.
    main.setActive(false);
    // Two listeners remain. Debug Camera was added after Security Camera, so the position heard
    // from is at -50 and not at 50.
    world.frame(kStep);
    EXPECT_EQ(backend->eventsOf(Kind::Listener).back().position, Vec3(-50, 0, 0));
}

TEST_F(AudioWorld, PlayClipAtPointLeavesNothingBehind) {
    // Creates an object that exists just to carry the sound, spatial and already playing when the
    // call returns.
    GameObject* o = playClipAtPoint(world, clip("glass", 0.5), {3, 0, -2}, 0.7f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->transform().position(), Vec3(3, 0, -2));
    const auto played = backend->eventsOf(Kind::Play, "glass").back();
    EXPECT_TRUE(played.spatial);
    EXPECT_EQ(played.position, Vec3(3, 0, -2));
    EXPECT_FLOAT_EQ(played.value, 0.7f);
    // The object destroys itself later, which would leave o dangling. The handle can be asked
    // afterwards whether the object still exists.
    const auto handle = o->handle();
    // 0.375 s into a sound of 0.5 s the object must still be there; the remaining 0.125 s ends the
    // sound and removes it.
    run(0.375);
    EXPECT_TRUE(handle.get());
    run(0.125);
    EXPECT_FALSE(handle.get()) << "destroyed once the sound ended";
    // Without a clip no object is made, so callers have to expect a null result.
    EXPECT_EQ(playClipAtPoint(world, {}, {0, 0, 0}), nullptr);
}
