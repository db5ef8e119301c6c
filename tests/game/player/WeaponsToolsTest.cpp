// The pepper spray, the remote control, the teddy's cradle and the teddy music, in the shipped
// house.
#include <gtest/gtest.h>

#include <string>

#include "WeaponsHouse.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "game/daycycle/startNewDay.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/TeddyMusic.h"
#include "game/player/UseRemote.h"
#include "game/player/sprayPepper.h"
#include "game/player/teddy.h"
#include "game/shell/HintTexts.h"

using engine::Vec3;
using game::EnemyAIVexa;
using weaponstest::House;

namespace {

EnemyAIVexa& enemy(House& h) {
    return h.get<EnemyAIVexa>("VexaParent");
}

} // namespace

// ---- the pepper spray -----------------------------------------------------------------------

TEST(PepperSpray, FiveChargesOfOneSecondThenTheEmptyHint) {
    House h;
    h.at("PlayerControls/RemoteAndSprayButtonParent/SprayButton").setActive(true);
    h.frame(); // the button's holder starts
    auto& spray = h.get<game::sprayPepper>("PlayerControls/RemoteAndSprayButtonParent/SprayButton");
    auto& counter = h.get<game::checkSprayCounter>("GameController");
    engine::GameObject& effect = h.at("Player/Hands/SprayParticle");
    engine::GameObject& hint = h.at("PlayerControls/ItemHints/SprayEmptyText");
    // Each press takes one whole charge at once: the counter reads 4 after the first and 0 after
    // the fifth.
    for (int press = 1; press <= 5; ++press) {
        SCOPED_TRACE(press);
        spray.SprayPepperClick();
        EXPECT_TRUE(effect.activeSelf());
        EXPECT_TRUE(spray.sprayTime);
        EXPECT_FLOAT_EQ(counter.sprayCounter, 5.0f - press);
        // A press during the spray costs nothing (during the last one it finds no charge left:
        // the hint).
        h.run(0.5);
        // Skipped on the fifth press: with no charge left it would show the hint, and the check at
        // the end of the round expects the hint hidden.
        if (press < 5) {
            spray.SprayPepperClick();
            EXPECT_FLOAT_EQ(counter.sprayCounter, 5.0f - press);
        }
        // Together with the half second above this makes 1.02 s, just past the length of one
        // charge.
        h.run(0.52);
        EXPECT_FALSE(effect.activeSelf());
        EXPECT_FALSE(spray.sprayTime);
        EXPECT_FALSE(hint.activeSelf());
    }
    // The sixth press sprays nothing and shows the hint for 3 seconds; so does every later one.
    spray.SprayPepperClick();
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_TRUE(hint.activeSelf());
    // The empty press must not take the counter below zero.
    EXPECT_FLOAT_EQ(counter.sprayCounter, 0);
    // The hint is checked at 2.9 and 3.1 s, on either side of its three seconds.
    h.run(2.9);
    EXPECT_TRUE(hint.activeSelf());
    h.run(0.2);
    EXPECT_FALSE(hint.activeSelf());
    spray.SprayPepperClick();
    h.run(2.0);
    spray.SprayPepperClick(); // restarts the 3 seconds
    // This is 4.9 s after the earlier press, so the hint would be long gone if the later press had
    // not restarted its time.
    h.run(2.9);
    EXPECT_TRUE(hint.activeSelf());
    h.run(0.2);
    EXPECT_FALSE(hint.activeSelf());
}

TEST(PepperSpray, EachHitOnTheEnemyStartsHerThirtySecondsAgain) {
    House h;
    auto& pepper = h.get<game::PepperSprayHit>("Player/Hands/SprayParticle");
    EnemyAIVexa& e = enemy(h);
    // Anything else is ignored.
    pepper.onParticleCollision(h.at("Nursery/Golv"));
    EXPECT_FALSE(e.hitByPepper);
    EXPECT_FALSE(e.hitByPepperStart);
    // Set beforehand so that the hit can be seen to clear it.
    e.vexaPepperReact = true;
    pepper.onParticleCollision(h.at("VexaParent/VexaBody"));
    EXPECT_TRUE(e.hitByPepper);
    EXPECT_TRUE(e.hitByPepperStart);
    EXPECT_FALSE(e.vexaPepperReact);
    EXPECT_FLOAT_EQ(e.blindTimer, 30);
    EXPECT_TRUE(h.at("VexaParent/VexaCloseTrigger").activeSelf());
    e.blindTimer = 12; // as her own count leaves it some seconds later
    pepper.onParticleCollision(h.at("VexaParent/VexaBody"));
    // The time is set back to 30, not added to what is left, which would give 42.
    EXPECT_FLOAT_EQ(e.blindTimer, 30);
}

TEST(PepperSpray, TheSprayReachesTheEnemyInFrontOfThePlayer) {
    House h;
    // The player in the hall looking east, the enemy two metres ahead.
    h.at("Player").transform().setPosition({9, 1.45f, 6});
    h.at("VexaParent").transform().setPosition({11.5f, 0, 6});
    // Gives the moved player and enemy time to settle before the spray starts.
    h.run(0.3);
    h.at("Player/Hands/pepperspray").setActive(true);
    h.at("PlayerControls/RemoteAndSprayButtonParent/SprayButton").setActive(true);
    h.frame();
    h.get<game::sprayPepper>("PlayerControls/RemoteAndSprayButtonParent/SprayButton")
        .SprayPepperClick();
    // Still within the one-second charge. Here the particles themselves must reach her, whereas
    // the test above calls the collision handler by hand.
    h.run(0.9);
    EXPECT_TRUE(enemy(h).hitByPepper);
}

// ---- the remote control ---------------------------------------------------------------------

TEST(Remote, TheLockOpensOnlyFromItsVolumeAndOnce) {
    struct Press {
        bool near;
        bool opens, hint;
    };
    // One house serves the whole test, because each press depends on what the earlier ones left
    // behind.
    House h;
    auto& remote =
        h.get<game::UseRemote>("PlayerControls/RemoteAndSprayButtonParent/UseRemoteButton");
    auto& zone = h.get<game::remoteLocktrigger>("Nursery/RemoteLockTrigger");
    engine::GameObject& hint = h.at("PlayerControls/ItemHints/NeedToGetCloserText");
    auto& text = h.get<game::remoteTextScript>("PlayerControls/ItemHints/RemoteText");
    engine::GameObject& door = h.at("Nursery/SmallDoorHinge/SmallDoor");
    auto& lamp = h.get<engine::MeshRenderer>("Nursery/RemoteLockLamp");
    // The player's collider is handed to the zone by hand, so the test decides when the player
    // counts as near without moving anyone.
    auto& player = *h.at("Player").getComponent<engine::Collider>();

    // Away from the lock: the hint, for 3 s.
    remote.PressRemote();
    EXPECT_FALSE(remote.doorUnlocked);
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_TRUE(text.textTimerOnOff);
    // The door keeps its lock state in its tag, which unlocking changes from smalldoorLocked to
    // smalldoorClosed.
    EXPECT_EQ(door.tag(), "smalldoorLocked");
    h.run(3.1);
    EXPECT_FALSE(hint.activeSelf());
    // In the volume and out of it again: near a moment before counts for nothing.
    zone.onTriggerEnter(player);
    zone.onTriggerExit(player);
    remote.PressRemote();
    EXPECT_FALSE(remote.doorUnlocked);
    EXPECT_TRUE(hint.activeSelf());
    // Waits for the hint to run out, so that the check after unlocking shows the successful press
    // did not raise it.
    h.run(3.1);
    // In the volume: the lock opens for good.
    zone.onTriggerEnter(player);
    remote.PressRemote();
    EXPECT_TRUE(remote.doorUnlocked);
    EXPECT_EQ(door.tag(), "smalldoorClosed");
    EXPECT_TRUE(h.at("Nursery/RemoteLockOpen").activeSelf());
    EXPECT_FALSE(h.at("Nursery/RemoteLock").activeSelf());
    EXPECT_FALSE(h.at("Nursery/RemoteLockBolt").activeSelf());
    EXPECT_TRUE(h.at("Nursery/RemoteLockSound").activeSelf());
    EXPECT_EQ(lamp.color, engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(hint.activeSelf());
    // Afterwards, anywhere: only the click.
    zone.onTriggerExit(player);
    // Unlocking writes smalldoorClosed, so an open door would show if a later press ran the
    // unlocking again.
    door.setTag("smalldoorOpen");
    remote.PressRemote();
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_EQ(door.tag(), "smalldoorOpen");
    EXPECT_EQ(h.errors(), 0u);
}

TEST(Remote, ThePlayerWalkingIntoTheVolumeIsNear) {
    House h;
    auto& zone = h.get<game::remoteLocktrigger>("Nursery/RemoteLockTrigger");
    // Nothing calls the trigger here: x = 18 lies outside the volume and 15.1 inside, and the 0.2
    // s after each move lets the physics world report entering and leaving.
    h.at("Player").transform().setPosition({18, 4.95f, 1});
    h.run(0.2);
    EXPECT_FALSE(zone.playerNearDoorLock);
    h.at("Player").transform().setPosition({15.1f, 4.95f, 1});
    h.run(0.2);
    EXPECT_TRUE(zone.playerNearDoorLock);
    h.at("Player").transform().setPosition({18, 4.95f, 1});
    h.run(0.2);
    EXPECT_FALSE(zone.playerNearDoorLock);
}

// ---- the teddy's cradle ---------------------------------------------------------------------

namespace {

// A teddy dropped by the player: the copy of its template.
engine::GameObject& droppedTeddy(House& h) {
    engine::GameObject& t =
        h.w().instantiate(*h.w().findTemplate("Teddy"), {10, 1, 5}, engine::Quat(1, 0, 0, 0));
    // The copy's components start in this frame, before a test passes its collider to a trigger.
    h.frame();
    return t;
}

game::teddyInVagga& cradle(House& h) {
    return h.get<game::teddyInVagga>("Nursery/CradleTrigger");
}

} // namespace

TEST(Cradle, TheTeddyFadesTheSecondFigureAppearsAndTheEndingChanges) {
    House h;
    engine::GameObject& teddy = droppedTeddy(h);
    // The cradle's fade goes by this name, so the template's copy has to carry it.
    EXPECT_EQ(teddy.name(), game::teddyInVagga::kTeddyCopy);
    EnemyAIVexa& e = enemy(h);
    // Moved away from her start position, so that her return there can be seen.
    h.at("VexaParent").transform().setPosition({10, 0, 8.5f});
    cradle(h).onTriggerEnter(*teddy.getComponent<engine::Collider>());
    // Losing its tag at once means the laid teddy is no longer marked as one while it fades.
    EXPECT_EQ(teddy.tag(), "Untagged");
    EXPECT_TRUE(cradle(h).fadeDown);
    EXPECT_TRUE(h.get<game::startNewDay>("GameController").orlithAppeard);
    const Vec3 start = h.at("VexaStartPos").transform().position();
    EXPECT_NEAR(glm::distance(e.transform().position(), start), 0, 0.05f);
    // 0.3 alpha a second: about 3.3 s.
    h.run(3.2);
    // After 3.2 s about 0.04 alpha is left (1 - 3.2 * 0.3), so the teddy must still exist and the
    // second figure must not have appeared.
    EXPECT_TRUE(h.exists(game::teddyInVagga::kTeddyCopy));
    EXPECT_FALSE(h.at("Nursery/Orlith").activeSelf());
    h.run(0.2);
    EXPECT_FALSE(h.exists(game::teddyInVagga::kTeddyCopy));
    EXPECT_TRUE(h.at("Nursery/Orlith").activeSelf());
    EXPECT_FALSE(cradle(h).fadeDown);
    // The result goes into the settings, outside the objects of the scene.
    EXPECT_EQ(h.w().service<engine::Settings>().getInt("teddyInPlace"), 1);
    EXPECT_EQ(h.errors(), 0u);
}

TEST(Cradle, ATeddyLaidDuringACatchIsIgnoredAndTheFadePausesDuringOne) {
    House h;
    engine::GameObject& teddy = droppedTeddy(h);
    EnemyAIVexa& e = enemy(h);
    e.playerGetCaught = true;
    cradle(h).onTriggerEnter(*teddy.getComponent<engine::Collider>());
    // The refused teddy keeps its tag, so the same one can be laid again once the catch is over.
    EXPECT_EQ(teddy.tag(), "teddy");
    EXPECT_FALSE(cradle(h).fadeDown);
    e.playerGetCaught = false;
    cradle(h).onTriggerEnter(*teddy.getComponent<engine::Collider>());
    h.run(1);
    e.playerGetCaught = true;
    auto* look = teddy.getComponentInChildren<engine::MeshRenderer>();
    // Read after the catch begins, with about 0.7 left. A fade that kept running would take off
    // another 0.3 in the next second.
    const float alpha = look->color.a;
    h.run(1);
    EXPECT_FLOAT_EQ(look->color.a, alpha);
}

TEST(Cradle, ADownedEnemyIsNotMovedSoHerKnockOutEndsInHerReturn) {
    struct Case {
        const char* name;
        // A pointer to member lets one loop body set a different knock-out flag in each row.
        bool EnemyAIVexa::*flag;
    };
    const Case cases[] = {{"arrow", &EnemyAIVexa::hitByArrow},
                          {"freeze trap", &EnemyAIVexa::freeze},
                          {"sauna", &EnemyAIVexa::bastuKilled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        engine::GameObject& teddy = droppedTeddy(h);
        EnemyAIVexa& e = enemy(h);
        e.*c.flag = true;
        // She gets a moment to react to the flag first, so that movement of her own is not
        // mistaken for the cradle's.
        h.run(0.1);
        const Vec3 at = e.transform().position();
        cradle(h).onTriggerEnter(*teddy.getComponent<engine::Collider>());
        // Exact equality is right here: no frame runs between the two readings, so the trigger
        // alone could have moved her.
        EXPECT_EQ(e.transform().position(), at);
        EXPECT_TRUE(cradle(h).fadeDown);
    }
}

TEST(Cradle, AFadeWithNoTeddyToFadeWaits) {
    House h;
    // Starts the fade without a teddy having entered, so there is nothing for it to find.
    cradle(h).fadeDown = true;
    h.run(0.5);
    EXPECT_TRUE(cradle(h).fadeDown);
    EXPECT_EQ(h.errors(), 0u);
    // The teddy turns up: the fade goes on with it.
    droppedTeddy(h);
    // Longer than the 3.3 s of a full fade, which begins only now that a teddy exists.
    h.run(3.5);
    EXPECT_FALSE(cradle(h).fadeDown);
    EXPECT_TRUE(h.at("Nursery/Orlith").activeSelf());
}

TEST(Cradle, TheTeddyNeverPushesAgainstThePlayerAndComesBackWhenItFallsOut) {
    House h;
    engine::GameObject& teddy = droppedTeddy(h);
    auto& falls = *teddy.getComponent<game::teddyFalls>();
    // The teddy finds the player by itself when it starts; the test assigns nothing.
    EXPECT_EQ(falls.player.get(), &h.at("Player").transform());
    auto& catcher = h.w().createObject("Catcher");
    catcher.setTag("resetfloor");
    // The same tag that brings back a fallen arrow also brings back the teddy.
    falls.onTriggerEnter(catcher.addComponent<engine::BoxCollider>());
    EXPECT_EQ(teddy.transform().position(), h.at("ObjectResetPoint").transform().position());
}

// ---- the teddy music ------------------------------------------------------------------------

TEST(TeddyMusic, WithTheEnemySwitchedOffRisesInThreeAndAHalfSecondsAndFallsInSevenOrFourteen) {
    struct Case {
        const char* name;
        bool dayEnds;
        double fallsIn;
    };
    // The volume climbs to 0.7 in 3.5 s, or 0.2 a second. It falls at 0.1 a second when the teddy
    // is put down and at half that when the day ends, hence 7 and 14 seconds.
    for (const Case& c :
         {Case{"the teddy put down", false, 7.0}, Case{"the day ends", true, 14.0}}) {
        SCOPED_TRACE(c.name);
        House h;
        auto& music = h.get<game::fadeUpDownTeddyMusic>("VexaTeddyMusic");
        auto& source = h.get<engine::AudioSource>("VexaTeddyMusic");
        // Hold the enemy's own writes out of it.
        h.at("VexaParent").setActive(false);
        music.startFade = true;
        h.frame();
        EXPECT_TRUE(source.isPlaying());
        // With the frame before it this makes 3.40 s, just short of the full rise; the next 0.1
        // completes it.
        h.run(3.38);
        EXPECT_FALSE(music.musicOn);
        h.run(0.1);
        EXPECT_TRUE(music.musicOn);
        EXPECT_FLOAT_EQ(source.volume, 0.7f);
        if (c.dayEnds) {
            // startFade is left on in this row, so playerCaught must win over it.
            music.playerCaught = true;
        } else {
            music.startFade = false;
        }
        h.run(c.fallsIn - 0.1);
        EXPECT_TRUE(source.isPlaying());
        h.run(0.2);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_FLOAT_EQ(source.volume, 0);
        // Both flags end up off whichever of them began the fall, so the music does not rise again
        // by itself.
        EXPECT_FALSE(music.startFade);
        EXPECT_FALSE(music.playerCaught);
    }
}
