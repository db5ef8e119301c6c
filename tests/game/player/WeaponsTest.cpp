// The shotgun, the crossbow, the flying arrow and the spider's hatch button, in the shipped house.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "WeaponsHouse.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/NoiseTarget.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Spider.h"
#include "game/house/BearTrap.h"
#include "game/house/Traps.h"
#include "game/player/InventoryController.h"
#include "game/player/PickUp.h"
#include "game/player/arrow.h"
#include "game/player/shootArrow.h"
#include "game/player/shootGun.h"
#include "game/player/shootSpiderButton.h"

using engine::Vec3;
using game::EnemyAIVexa;
using weaponstest::House;

namespace {

// Both weapon components sit on this one object, so gun() and crossbow() differ only in the
// component type they ask for.
constexpr const char* kWeapons = "Player/Head/CameraPivot/Main Camera/Weapons";

game::shootGun& gun(House& h) {
    return h.get<game::shootGun>(kWeapons);
}
game::ShootArrow& crossbow(House& h) {
    return h.get<game::ShootArrow>(kWeapons);
}
EnemyAIVexa& enemy(House& h) {
    return h.get<EnemyAIVexa>("VexaParent");
}

// The gun as the held-item code leaves it loaded, aimed along the sky ray.
void loadGun(House& h) {
    // The gun gets the sky ray as its own, so a box placed on that ray is what the shot meets,
    // wherever the player stands.
    gun(h).SeeRay1 = h.skyRay().handle();
    h.get<game::PickUp>("Player/Head/CameraPivot/Main Camera/PickUpRay").oldShotgunLoaded = true;
    // Shown by hand, so that a test can see the shot hide it again.
    h.at("PlayerControls/ShootButtonHolder/ShootButton").setActive(true);
    h.at("Player/Hands/oldShotgun").setActive(true);
}

} // namespace

// ---- the shotgun ---------------------------------------------------------------------------

TEST(Shotgun, FiresWhateverTheRayFindsAndReachesThirteenUnits) {
    struct Case {
        const char* name;
        float distance; // < 0: nothing on the ray
        bool pushed;
    };
    // The two distances lie 0.1 on either side of the reach, so a limit moved by more than that
    // fails one of the rows.
    const Case cases[] = {
        {"empty space", -1, false}, {"12.9", 12.9f, true}, {"13.1", 13.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A shot leaves the gun empty and its button hidden, so each row needs a house of its own.
        House h;
        loadGun(h);
        // Stays null in the empty-space row, which has nothing to push and skips the velocity
        // checks below.
        engine::Rigidbody* body = nullptr;
        if (c.distance > 0) {
            body = h.target(c.distance, "Untagged", true).getComponent<engine::Rigidbody>();
        }
        // The box was placed after the last step. Its collider has to be in the physics world
        // before the coming frame casts the ray, or the shot could pass through it.
        h.world->service<engine::PhysicsWorld>().syncTransforms();
        // The press goes through the real button here; the other shotgun tests set the shooting
        // flag themselves.
        h.get<game::shootGunButton>("PlayerControls/ShootButtonHolder/ShootButton").TaskOnClick();
        h.frame();
        // The request is used up within one frame even when the ray finds nothing. The crossbow
        // differs: its request waits for a hit.
        EXPECT_FALSE(gun(h).shooting);
        // The shot itself, hit or miss.
        EXPECT_TRUE(h.get<engine::Animation>("Player/Hands/oldShotgun").isPlaying("Shoot"));
        EXPECT_TRUE(h.get<engine::Animation>("Player/Head/CameraPivot").isPlaying("shootGun"));
        EXPECT_FALSE(h.at("PlayerControls/ShootButtonHolder/ShootButton").activeSelf());
        EXPECT_FALSE(
            h.get<game::PickUp>("Player/Head/CameraPivot/Main Camera/PickUpRay").oldShotgunLoaded);
        EXPECT_TRUE(h.exists("ShotNoise(Clone)"));
        // The shot writes no hearing field itself.
        EXPECT_FALSE(enemy(h).hitByGun);
        if (body) {
            // One step of force: 500 over 0.02 s on a body of mass 1 is 10 units a second.
            h.frame();
            EXPECT_NEAR(body->velocity().x, c.pushed ? 10.0f : 0.0f, 0.5f);
            // A force still applied in this frame would add another 10 and bring the speed to 20,
            // far outside the tolerance.
            h.frame();
            EXPECT_NEAR(body->velocity().x, c.pushed ? 10.0f : 0.0f, 0.5f); // no more push
        }
        // Firing into empty space must not log an error either, so this is checked for the miss as
        // well as the hits.
        EXPECT_EQ(h.errors(), 0u);
    }
}

// targetOf needs no gun and no house, so the whole mapping is checked on plain strings. Matching
// is case-sensitive: "Spider" is a target, while "spider" falls through to None like any tag
// outside the table.
TEST(Shotgun, TheTagTableInItsOrder) {
    using T = game::shootGun::Target;
    const std::pair<const char*, T> rows[] = {
        {"vexa", T::Vexa},
        {"beartrap", T::BearTrap},
        {"shootbutton", T::SpiderButton},
        {"spidernest", T::SpiderNest},
        {"Spider", T::Spider},
        {"gascan", T::GasCan},
        {"rat1", T::Rat1},
        {"rat2", T::Rat2},
        {"burdoor", T::CrowCageDoor},
        {"crowbur", T::CrowInCage},
        {"croweat", T::CrowAtFeeder},
        {"skjutplatta", T::SteelDoorPlate},
        {"Untagged", T::None},
        {"spider", T::None},
        {"golv", T::None},
    };
    for (const auto& [tag, target] : rows) {
        // The tag is printed on failure, since the loop would otherwise not say which row broke.
        EXPECT_EQ(game::shootGun::targetOf(tag), target) << tag;
    }
}

namespace {

// One shot of the loaded gun at a box with `tag` on the sky ray.
engine::GameObject& shootAt(House& h, const std::string& tag) {
    loadGun(h);
    // Five units is well inside the reach of 13, so what happens next depends on the tag alone.
    engine::GameObject& box = h.target(5, tag);
    h.world->service<engine::PhysicsWorld>().syncTransforms();
    // Setting the flag stands for the button press; the gun acts on it in the next frame. The box
    // is returned after that one frame, so reactions that need another frame are left to the
    // caller.
    gun(h).shooting = true;
    h.frame();
    return box;
}

} // namespace

TEST(Shotgun, AShotAtTheEnemyKnocksHerOutAndEndsBothAngers) {
    House h;
    EnemyAIVexa& e = enemy(h);
    // Both angers are switched on first, so finding them off afterwards proves that the shot
    // cleared them.
    e.playerHaveTeddy = e.spiderIsDead = true;
    shootAt(h, "vexa");
    EXPECT_TRUE(e.hitByGun);
    EXPECT_FALSE(e.playerHaveTeddy);
    EXPECT_FALSE(e.spiderIsDead);
    // The hit is recorded in the frame of the shot; the ragdoll is looked for one frame later,
    // when she has had a turn to react to hitByGun.
    h.frame();
    EXPECT_TRUE(h.exists("VexaForceRagdoll(Clone)"));
    EXPECT_EQ(h.at("VexaParent").tag(), "vexa"); // the gun keeps her tag
}

TEST(Shotgun, ABearTrapSnapsShut) {
    House h;
    loadGun(h);
    // A copy of the real template is used instead of a tagged box, because the test reads the
    // trap's own component. It is placed at the height of the sky ray, with the identity rotation.
    engine::GameObject& trap = h.w().instantiate(*h.w().findTemplate("BearTrap"),
                                                 {5.5f, House::kSky, 0}, engine::Quat(1, 0, 0, 0));
    // Without this the trap would fall off the ray before the shot.
    trap.getComponent<engine::Rigidbody>()->isKinematic = true;
    // Lets the trap start and its collider settle into the physics world before the gun looks for
    // it.
    h.frame();
    gun(h).shooting = true;
    h.frame();
    // The first frame fires the gun, the second gives the trap time to act on the hit.
    h.frame();
    EXPECT_TRUE(trap.getComponent<game::BearTrap>()->beartrapOn);
}

TEST(Shotgun, TheGasCanGoesOffOnce) {
    House h;
    loadGun(h);
    engine::GameObject& can = h.target(5, "gascan");
    auto& look = can.addComponent<engine::MeshRenderer>();
    engine::GameObject& blast = h.w().createObject("Blast");
    // Starts hidden, so that an active blast can only come from the explosion.
    blast.setActive(false);
    auto& bomb = can.addComponent<game::explode>();
    bomb.explosion = blast.handle();
    // The can serves as its own parent here, so the renderer added above is the one that the
    // explosion hides.
    bomb.parent = can.handle();
    h.world->service<engine::PhysicsWorld>().syncTransforms();
    gun(h).shooting = true;
    h.frame();
    EXPECT_TRUE(gun(h).shootingOnGascan);
    EXPECT_TRUE(blast.activeSelf());
    EXPECT_FALSE(look.enabled());
    // Shot again: the can is spent.
    blast.setActive(false);
    // Both marks of an explosion are put back by hand: a second one would show the blast or hide
    // the mesh again.
    look.setEnabled(true);
    h.at("PlayerControls/ShootButtonHolder/ShootButton").setActive(true);
    gun(h).shooting = true;
    h.frame();
    EXPECT_FALSE(blast.activeSelf());
    EXPECT_TRUE(look.enabled());
}

TEST(Shotgun, TheCrowAngersHerUnlessSheIsDown) {
    struct Case {
        const char* tag;
        // Sets ragdollSpawn, the state in which she is already knocked out and must not become
        // angry.
        bool down;
    };
    const Case cases[] = {{"crowbur", false}, {"crowbur", true}, {"croweat", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.down ? " while she is down" : ""));
        House h;
        game::shootGun& g = gun(h);
        // The gun's three crow references are pointed at plain objects made here, so the test
        // reads just what the gun switches on and off.
        g.crow = h.w().createObject("Crow").handle();
        g.crowBurDead = h.w().createObject("CrowBurDead").handle();
        g.crowEatDead = h.w().createObject("CrowEatDead").handle();
        // Both dead birds start hidden; the tag decides which one of them the shot reveals.
        g.crowBurDead->setActive(false);
        g.crowEatDead->setActive(false);
        EnemyAIVexa& e = enemy(h);
        e.ragdollSpawn = c.down;
        shootAt(h, c.tag);
        EXPECT_FALSE(g.crow->activeSelf());
        const bool cage = std::string(c.tag) == "crowbur";
        EXPECT_EQ(g.crowBurDead->activeSelf(), cage);
        EXPECT_EQ(g.crowEatDead->activeSelf(), !cage);
        // Nothing sets the two flags beforehand, so they turn true when she is up and stay false
        // when she is down.
        EXPECT_EQ(e.playerHaveTeddy, !c.down);
        EXPECT_EQ(e.spiderIsDead, !c.down);
    }
}

// A shot at the cage door asks the house's own crow to react; the crow is not hit.
TEST(Shotgun, AShotAtTheCageDoorReachesTheHousesCrow) {
    House h;
    // The gun's crow reference is left as the house has it, so this also checks that the gun is
    // wired to the right bird.
    auto& crow = h.get<game::CrowControl>("CrowCage/Crow");
    // Stops the test if the flag is already set, since the check after the shot would then prove
    // nothing.
    ASSERT_FALSE(crow.shootInBur);
    shootAt(h, "burdoor");
    EXPECT_TRUE(crow.shootInBur);
    EXPECT_TRUE(h.at("CrowCage/Crow").activeSelf());
    EXPECT_EQ(h.errors(), 0u);
}

// ---- the spider's hatch button ------------------------------------------------------------

namespace {

// Both pointers are borrowed from the House and are valid only while it lives; the struct owns
// nothing.
struct Hatch {
    game::shootSpiderButton* button = nullptr;
    game::spiderControll* spider = nullptr;
};

// Builds a working hatch button on a tagged box five units along the ray and ties it to the
// house's spider. The caller still has to sync the physics world before shooting at it.
Hatch hatchOnTheRay(House& h) {
    engine::GameObject& box = h.target(5, "shootbutton");
    auto& anim = box.addComponent<engine::Animation>();
    // With automatic play off, the closing clip can only be running because the button started it.
    anim.playAutomatically = false;
    // The clip lasts one second, so it is still playing when the test looks a frame after the hit.
    anim.addClip(std::make_shared<engine::AnimationClip>(1.0, engine::WrapMode::Once),
                 "SpiderLuckaClose");
    box.addComponent<engine::AudioSource>();
    Hatch hatch;
    hatch.button = &box.addComponent<game::shootSpiderButton>();
    // The house's own spider, waiting on a plate of meat.
    engine::GameObject& spider = h.at("AtticWest/SpiderNestArea/Spider");
    hatch.spider = spider.getComponent<game::spiderControll>();
    // Switched on so that the test can see the button end the meal.
    hatch.spider->foodTime = true;
    game::shootSpiderButton& b = *hatch.button;
    b.luckaAnim = box.handle();
    b.spider = spider.handle();
    b.shootbutton = box.handle();
    // Six empty objects fill the other references. Each entry carries a pointer to the field, so
    // although the loop copies the pair, the assignment still reaches the button itself.
    for (auto [field, name] : {std::pair{&b.spiderTrigger1, "T1"},
                               {&b.spiderTrigger2, "T2"},
                               {&b.leaveTrigger, "Leave"},
                               {&b.foodPos, "Food"},
                               {&b.spiderNestpos, "Nest"},
                               {&b.spiderStartpos, "Start"}}) {
        *field = h.w().createObject(name).handle();
    }
    return hatch;
}

} // namespace

TEST(SpiderHatch, TheRowsOfTheButton) {
    struct Case {
        const char* name;
        bool inNest, biting, byArrow;
        bool shut;
        bool spiderShown, leaveShown;
    };
    // The rows cover the choices the button makes. A spider in its nest is shut in and hidden; one
    // outside is sent after the player; an arrow differs from a shot in leaving leaveTrigger off;
    // and during a bite the button does not respond at all.
    const Case cases[] = {
        {"in its nest, shot", true, false, false, true, false, false},
        {"out, shot", false, false, false, true, true, true},
        {"out, an arrow", false, false, true, true, true, false},
        {"biting the player", false, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        Hatch hatch = hatchOnTheRay(h);
        hatch.spider->spiderInNest = c.inNest;
        hatch.spider->SpiderBitePlayer = c.biting;
        game::shootSpiderButton& b = *hatch.button;
        if (c.byArrow) {
            engine::GameObject& arrow = h.w().instantiate(*h.w().findTemplate("FlyingArrow"),
                                                          {50, 50, 50}, engine::Quat(1, 0, 0, 0));
            // The arrow is created far away at (50, 50, 50), so this direct call is the one
            // contact the button gets.
            b.onTriggerEnter(*arrow.getComponent<engine::Collider>());
        } else {
            loadGun(h);
            gun(h).shooting = true;
            h.world->service<engine::PhysicsWorld>().syncTransforms();
            h.frame();
        }
        EXPECT_EQ(b.buttonShot, c.shut);
        EXPECT_EQ(b.luckaAnim->getComponent<engine::Animation>()->isPlaying("SpiderLuckaClose"),
                  c.shut);
        EXPECT_EQ(b.spider->activeSelf(), c.spiderShown);
        EXPECT_EQ(b.leaveTrigger->activeSelf(), c.leaveShown);
        // With the spider locked out, it stops eating and hunts, its first trigger goes off, and
        // its nest point moves behind the closed hatch.
        if (c.shut && !c.inNest) {
            EXPECT_TRUE(hatch.spider->huntPlayer);
            EXPECT_FALSE(hatch.spider->foodTime);
            EXPECT_FALSE(b.spiderTrigger1->activeSelf());
            EXPECT_EQ(b.spiderNestpos->transform().localPosition(),
                      game::shootSpiderButton::kNestBehindHatch);
        }
        // The button works once: a second hit changes nothing.
        hatch.spider->spiderInNest = hatch.spider->SpiderBitePlayer = false;
        // The spider is now outside, not biting and not hunting, a state in which an unused button
        // sends it hunting.
        hatch.spider->huntPlayer = false;
        b.closeSpiderlucka();
        // In the three rows where the hatch was shut, huntPlayer stays false. In the biting row
        // the first hit did not use up the button, so this call works and sets it.
        EXPECT_EQ(hatch.spider->huntPlayer, !c.shut);
    }
}

// ---- the crossbow ---------------------------------------------------------------------------

namespace {

game::InventoryController& inventory(House& h) {
    return h.get<game::InventoryController>("GameController");
}

// The crossbow in hand and loaded, aimed along the sky ray.
void loadCrossbow(House& h) {
    crossbow(h).SeeRay = h.skyRay().handle();
    game::InventoryController& inv = inventory(h);
    // The shot clears haveArrow and armborstArrowOK, so a test that loads again must set them
    // anew, which calling this function does.
    inv.havearmborst = inv.haveArrow = inv.armborstArrowOK = true;
    h.at("Player/Hands/armborst").setActive(true);
    // The loaded model is shown as well; the shot swaps it for the unloaded one.
    h.at("Player/Hands/Armborstladdad").setActive(true);
}

} // namespace

TEST(Crossbow, TheArrowFliesAtThirtyTowardsThePointTheRayHits) {
    House h;
    loadCrossbow(h);
    h.target(20, "Untagged");
    h.world->service<engine::PhysicsWorld>().syncTransforms();
    crossbow(h).shooting = true;
    h.frame();
    engine::GameObject* arrow = h.w().find("FlyingArrow(Clone)");
    ASSERT_NE(arrow, nullptr);
    const Vec3 spawn = crossbow(h).bulletSpawn->position();
    // The box face is at x = 20 on the ray. The arrow must head from bulletSpawn to that point,
    // not parallel to the ray, at 30 units a second.
    const Vec3 expected = glm::normalize(Vec3(20, House::kSky, 0) - spawn) * 30.0f;
    const Vec3 v = arrow->getComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(v.x, expected.x, 1e-3f);
    EXPECT_NEAR(v.y, expected.y, 1e-3f);
    EXPECT_NEAR(v.z, expected.z, 1e-3f);
    // A dot product above 0.9999 allows less than one degree between the way the arrow points and
    // the way it flies.
    EXPECT_GT(glm::dot(arrow->transform().forward(), glm::normalize(v)), 0.9999f);
    // The crossbow is empty now.
    EXPECT_FALSE(inventory(h).armborstArrowOK);
    EXPECT_FALSE(inventory(h).haveArrow);
    EXPECT_FALSE(h.at("Player/Hands/Armborstladdad").activeSelf());
    EXPECT_TRUE(h.at("Player/Hands/ArmborstOladdad").activeSelf());
    EXPECT_FALSE(crossbow(h).shooting);
}

TEST(Crossbow, ARequestWaitsForTheRayOnlyWhileTheCrossbowIsHeldAndLoaded) {
    House h;
    loadCrossbow(h);
    crossbow(h).shooting = true;
    h.run(0.2); // nothing on the ray: the request waits
    EXPECT_TRUE(crossbow(h).shooting);
    EXPECT_FALSE(h.exists("FlyingArrow(Clone)"));
    // The crossbow is put down: the request goes with it.
    inventory(h).CheckInventory();
    // The crossbow needs one frame to notice that it is no longer held and drop the request.
    h.frame();
    EXPECT_FALSE(crossbow(h).shooting);
    // Picked up and loaded again, with something on the ray: no shot without a new press.
    loadCrossbow(h);
    // With a target on the ray, a request that had survived would now be carried out.
    h.target(20, "Untagged");
    h.world->service<engine::PhysicsWorld>().syncTransforms();
    h.run(0.2);
    EXPECT_FALSE(h.exists("FlyingArrow(Clone)"));
    // Still loaded, so no arrow was spent unnoticed.
    EXPECT_TRUE(inventory(h).armborstArrowOK);
}

TEST(Crossbow, AHitAtTheSpawnPointFliesAlongTheAim) {
    const Vec3 aim{0, 0, 1};
    // With both points equal the difference is a zero vector, which has no direction and would
    // normalise to NaN; the aim is returned instead.
    const Vec3 d = game::ShootArrow::launchDirection({1, 2, 3}, {1, 2, 3}, aim);
    EXPECT_EQ(d, aim);
    // The direction runs from the first point to the second: (0, 3, 4) has length 5, giving 0.6
    // and 0.8, and the aim is ignored.
    const Vec3 e = game::ShootArrow::launchDirection({0, 0, 0}, {0, 3, 4}, aim);
    EXPECT_NEAR(e.y, 0.6f, 1e-6f);
    EXPECT_NEAR(e.z, 0.8f, 1e-6f);
}

// ---- the arrow ------------------------------------------------------------------------------

namespace {

engine::GameObject& flyingArrow(House& h) {
    engine::GameObject& arrow = h.w().instantiate(*h.w().findTemplate("FlyingArrow"), {50, 50, 50},
                                                  engine::lookRotation({0, 0, 1}));
    // Without gravity the arrow does not drop during the waits, so it touches nothing before the
    // test hands it a collider.
    arrow.getComponent<engine::Rigidbody>()->useGravity = false;
    h.frame(); // it starts
    return arrow;
}

engine::Collider& enemyBody(House& h) {
    return *h.at("VexaParent/VexaBody").getComponent<engine::Collider>();
}

} // namespace

TEST(Arrow, SticksWithinTwoSecondsAndTurnsIntoAPickUpArrow) {
    struct Case {
        double age;
        bool sticks;
    };
    // The two ages lie 0.1 on either side of the two-second limit.
    for (const Case c : {Case{1.9, true}, Case{2.1, false}}) {
        SCOPED_TRACE(c.age);
        House h;
        engine::GameObject& arrow = flyingArrow(h);
        auto* hurt = arrow.getComponent<game::arrowHit>();
        // flyingArrow() has already run one frame of 0.02 s, so for 1.9 this waits 1.88.
        h.run(c.age - 0.02);
        EnemyAIVexa& e = enemy(h);
        e.playerHaveTeddy = e.spiderIsDead = true;
        hurt->onTriggerEnter(enemyBody(h));
        EXPECT_EQ(e.hitByArrow, c.sticks);
        // The angers set above end only when the arrow sticks; a late arrow leaves them as they
        // were.
        EXPECT_EQ(e.playerHaveTeddy, !c.sticks);
        if (!c.sticks) {
            continue;
        }
        // It stays in her, facing the world's +x, with no collider and no own motion.
        EXPECT_EQ(arrow.transform().parent(), &h.at("VexaParent/VexaBody").transform());
        EXPECT_GT(glm::dot(arrow.transform().forward(), Vec3(1, 0, 0)), 0.9999f);
        EXPECT_TRUE(arrow.getComponent<engine::Rigidbody>()->isKinematic);
        // With its collider gone, the stuck arrow cannot push her or set off further contacts.
        EXPECT_EQ(arrow.getComponent<engine::Collider>(), nullptr);
        EXPECT_FALSE(hurt->enabled());
        // A second contact does nothing more.
        e.hitByArrow = false;
        // Calling the handler directly reaches the component although it is disabled, so the
        // repeat must be refused by the handler itself.
        hurt->onTriggerEnter(enemyBody(h));
        EXPECT_FALSE(e.hitByArrow);
        // The swap is due two seconds after the hit: 1.9 is just before it and the further 0.2
        // just after. The checks go by name because the arrow object is destroyed in between.
        h.run(1.9);
        EXPECT_TRUE(h.exists("FlyingArrow(Clone)"));
        h.run(0.2);
        EXPECT_FALSE(h.exists("FlyingArrow(Clone)"));
        EXPECT_TRUE(h.exists("newArrow(Clone)"));
    }
}

TEST(Arrow, OneFloorNoisePerArrow) {
    struct Case {
        const char* name;
        bool current, old;
        bool target, sound;
    };
    // A current target is kept or a new one made, but while an old target is still around no new
    // one appears. She hears the arrow in all three rows.
    const Case cases[] = {
        {"no target yet", false, false, true, true},
        {"a current target", true, false, true, true},
        {"only an old target", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        House h;
        const engine::GameObject& templ = *h.w().findTemplate("TempNavObjects");
        if (c.current) {
            h.w().instantiate(templ, {1, 0, 1}, engine::Quat(1, 0, 0, 0));
        }
        // An old target is the same kind of object as a current one and is told apart by its name.
        if (c.old) {
            h.w()
                .instantiate(templ, {1, 0, 1}, engine::Quat(1, 0, 0, 0))
                .setName(game::kOldNoiseTarget);
        }
        engine::GameObject& arrow = flyingArrow(h);
        auto& floor = *h.at("Nursery/Golv").getComponent<engine::Collider>();
        // The floor contact is handled by a child of the arrow, found through the arrow's own
        // path.
        auto* falls = h.at(arrow.path() + "/FloorTouch").getComponent<game::arrowFalls>();
        EnemyAIVexa& e = enemy(h);
        // A search already three seconds old is set up, so that the noise can be seen to end it
        // and reset its timer.
        e.VexaSearching = true;
        e.timerSearch = 3;
        falls->onTriggerEnter(floor);
        falls->onTriggerEnter(floor); // a second touch: nothing more
        EXPECT_TRUE(e.vexaHearObject);
        EXPECT_FALSE(e.VexaSearching);
        EXPECT_FLOAT_EQ(e.timerSearch, 0);
        EXPECT_EQ(h.exists(game::kNoiseTarget), c.target);
        // By 0.6 s after the touch, an old target must be gone.
        h.run(0.6);
        EXPECT_FALSE(h.exists(game::kOldNoiseTarget));
    }
}

TEST(Arrow, AnArrowFallenOutOfTheHouseComesBackToTheResetPoint) {
    House h;
    engine::GameObject& arrow = flyingArrow(h);
    auto& catcher = h.w().createObject("Catcher");
    catcher.setTag("resetfloor");
    auto& box = catcher.addComponent<engine::BoxCollider>();
    // The catcher is recognised by its tag. The child reports the contact, but the whole arrow is
    // moved.
    h.at(arrow.path() + "/FloorTouch").getComponent<game::arrowFalls>()->onTriggerEnter(box);
    EXPECT_EQ(arrow.transform().position(), h.at("ObjectResetPoint").transform().position());
    // Landing on the catcher does not count as a floor touch, so audioPlayed stays false.
    EXPECT_FALSE(arrow.getComponentInChildren<game::arrowFalls>()->audioPlayed);
}
