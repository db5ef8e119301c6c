// The enemy's voice: a start sound from an empty list plays nothing (and reads no clip).
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/enemies/EnemySounds.h"

using namespace engine;
using namespace game;

TEST(EnemySounds, AnEmptyStartSoundListPlaysNothingAndASingleClipAlwaysPlays) {
    vexa::RuntimeOptions options;
    options.assets = vexa::defaultAssetRoot();
    auto world = vexa::makeWorld(options);
    world->log().setStderrEnabled(false);
    auto& o = world->createObject("VexaSounds");
    auto& source = o.addComponent<AudioSource>();
    source.playOnAwake = false;
    auto& voice = o.addComponent<VexaSounds>();
    auto& steps = o.addComponent<VexaFootstep>();
    world->frame(0.02);
    auto& backend = *world->service<AudioService>().backendAs<NullAudioBackend>();

    voice.startVexaSound();
    steps.step();
    // Emptied after it held a clip (the storage stays): still nothing to pick from.
    voice.Glaugh = {world->service<AudioService>().clip("creak")};
    voice.Glaugh.clear();
    voice.startVexaSound();
    EXPECT_EQ(backend.count(AudioEvent::Kind::Play), 0u);
    EXPECT_EQ(source.clip.name, "");

    voice.Glaugh = {world->service<AudioService>().clip("creak")};
    for (int i = 0; i < 5; ++i) {
        voice.startVexaSound();
    }
    EXPECT_EQ(backend.count(AudioEvent::Kind::Play, "creak"), 5u);
    EXPECT_EQ(source.clip.name, "creak");
}
