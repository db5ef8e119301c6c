/*
 * Checks that a fall zone reacts to the player's collider and ignores a crate's. The first test
 * builds a bare world by hand, points the zone's handles at a player and two ambience objects, and
 * calls onTriggerEnter directly, so no frame or physics step is involved. The second loads the
 * shipped scene and checks that its zones hold the same three handles, on objects with the
 * components the first test relies on.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/house/backgroundSound.h"
#include "game/house/stratFallTimer.h"
#include "game/player/FPSControllerNEW.h"

using namespace engine;

TEST(FallZone, OnlyThePlayerArmsTheFallAndTurnsTheAmbience) {
    auto world = vexa::makeWorld({});
    World& w = *world;
    w.log().setStderrEnabled(false);
    auto& player = w.createObject("Player");
    player.setTag("Player");
    auto& body = player.addComponent<BoxCollider>();
    auto& controller = player.addComponent<game::FPSControllerNEW>();
    auto& crate = w.createObject("Crate");
    auto& crateBody = crate.addComponent<BoxCollider>();
    auto& inside = w.createObject("AmbienceHouse").addComponent<game::backgroundSound>();
    auto& wind = w.createObject("AmbienceFall").addComponent<game::backgroundSound>();
    auto& zone = w.createObject("FallZone").addComponent<game::stratFallTimer>();
    zone.player = player.handle();
    zone.Sound1 = inside.gameObject().handle();
    zone.Sound2 = wind.gameObject().handle();

    // The crate goes first because nothing here clears the three flags: after the player's entry
    // they would already be true.
    zone.onTriggerEnter(crateBody);
    EXPECT_FALSE(controller.fallTimerStarted);
    EXPECT_FALSE(inside.fadeDown);
    EXPECT_FALSE(wind.fadeUp);

    zone.onTriggerEnter(body);
    EXPECT_TRUE(controller.fallTimerStarted);
    EXPECT_TRUE(inside.fadeDown);
    EXPECT_TRUE(wind.fadeUp);
}

TEST(FallZone, TheShippedSceneArmsItsFallZones) {
    vexa::RuntimeOptions options;
    options.assets = vexa::defaultAssetRoot();
    auto world = vexa::makeWorld(options);
    World& w = *world;
    w.log().setStderrEnabled(false);
    ASSERT_TRUE(w.loadSceneNow("Scene"));
    const auto timers = w.findObjectsOfType<game::stratFallTimer>();
    // Stops the test on another count; with an empty list the loop below would check nothing.
    ASSERT_EQ(timers.size(), 2u);
    for (auto* t : timers) {
        EXPECT_TRUE(t->player->getComponent<game::FPSControllerNEW>());
        EXPECT_TRUE(t->Sound1->getComponent<game::backgroundSound>());
        EXPECT_TRUE(t->Sound2->getComponent<game::backgroundSound>());
    }
}
