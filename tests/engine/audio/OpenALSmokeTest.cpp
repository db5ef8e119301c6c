// OpenAL on a machine with no sound card (CI): the backend must still open, through the default
// device or the loopback fallback, and play a clip without an error.
#include <gtest/gtest.h>

#include "AudioTestWorld.h"
#include "engine/audio/OpenALBackend.h"

using namespace engine;

TEST(OpenAL, OpensWithoutASoundCardAndPlaysAClip) {
    World world(WorldConfig{std::filesystem::temp_directory_path() / "vexa_audio_none", 1});
    world.log().setStderrEnabled(false);
    // The capture starts before the audio is installed, so a message logged while the device opens
    // is there for the failure text below and for the sweep over the log at the end.
    LogCapture log(world.log());
    installAudio(world, AudioBackendKind::OpenAL);
    auto& audio = world.service<AudioService>();
    auto* al = audio.backendAs<OpenALBackend>();
    ASSERT_NE(al, nullptr) << "fell back to the null backend: "
                           << (log.lines().empty() ? "" : log.lines().back().text);

    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 22050;
    // Integer division gives 5512 samples.
    clip->samples.resize(22050 / 4); // 0.25 s of a 441 Hz square
    for (size_t i = 0; i < clip->samples.size(); ++i) {
        // The sign flips every 25 samples, so one period is 50 samples and 22050 / 50 gives the
        // 441 Hz.
        clip->samples[i] = (i / 25) % 2 ? 8000 : -8000;
    }
    world.assets().put<AudioClip>("square", clip);

    GameObject& listener = world.createObject("Main Camera");
    listener.setTag("MainCamera");
    listener.addComponent<AudioListener>();
    auto& s = world.createObject("Speaker").addComponent<AudioSource>();
    s.clip = AssetRef<AudioClip>{"square", clip};
    s.spatialBlend = 1;
    s.gameObject().transform().setPosition({2, 0, 1});
    s.play();
    s.playOneShot(s.clip, 0.5f);
    EXPECT_TRUE(s.isPlaying());
    world.frame(0.05);
    // play() started first and took voice 1, so the one-shot is voice 2.
    EXPECT_TRUE(al->sourcePlaying(2)) << "the one-shot voice plays in OpenAL";
    s.setVolume(0.5f);
    s.setPitch(1.5f);
    s.pause();
    s.unPause();
    audio.setPaused(true);
    audio.setPaused(false);
    audio.setMasterVolume(0.5f);
    // Ten frames of 0.05 s cover 0.5 s, twice the clip's length even at normal pitch, so both
    // voices have run out by the checks below.
    for (int i = 0; i < 10; ++i) {
        world.frame(0.05);
    }
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio.voiceCount(), 0u);
    // A real device mixes on its own, so the frame count is checked for the loopback alone. The
    // eleven frames of this test add up to 0.55 s, and 11025 frames are 0.5 s at 22050 Hz.
    if (al->isLoopback()) {
        EXPECT_GT(al->renderedFrames(), 22050u / 2) << "the loopback device mixed the frames";
    }
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, LogLevel::Warning) << line.text;
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

TEST(OpenAL, TwoWorldsEachKeepTheirOwnContext) {
    World a(WorldConfig{std::filesystem::temp_directory_path() / "vexa_audio_none", 1});
    World b(WorldConfig{std::filesystem::temp_directory_path() / "vexa_audio_none", 2});
    a.log().setStderrEnabled(false);
    b.log().setStderrEnabled(false);
    installAudio(a, AudioBackendKind::OpenAL);
    installAudio(b, AudioBackendKind::OpenAL);
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(22050, 1000);
    auto* alA = a.service<AudioService>().backendAs<OpenALBackend>();
    auto* alB = b.service<AudioService>().backendAs<OpenALBackend>();
    // Either pointer is null if its world did not get the OpenAL backend, and the test stops here
    // before using it.
    ASSERT_TRUE(alA && alB);
    auto& sa = a.createObject("A").addComponent<AudioSource>();
    auto& sb = b.createObject("B").addComponent<AudioSource>();
    sa.clip = AssetRef<AudioClip>{"c", clip};
    sb.clip = AssetRef<AudioClip>{"c", clip};
    sa.play();
    sb.play();
    a.frame(0.05);
    b.frame(0.05);
    // Each world numbers its voices from 1, so the same id is asked of both backends. World b made
    // its OpenAL calls after world a's frame, so a's voice must still be found through a's own
    // context.
    EXPECT_TRUE(alA->sourcePlaying(1));
    EXPECT_TRUE(alB->sourcePlaying(1));
}
