// The player's use ray on a rig: a ray object looking at one door 2 m ahead that carries the
// house's standard door script, and the use button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/DoorScripts.h"
#include "game/house/backgroundSound.h"
#include "game/house/openDoors.h"
#include "game/player/InventoryController.h"
#include "game/player/WindowPassage.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace {

// Silent samples are enough, as the null backend only records events. The name is what plays()
// counts by.
engine::AssetRef<engine::AudioClip> sound(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(2205, 0);
    return {name, clip};
}

// The tag given here decides which row of the use ray answers, so each test picks its case by it.
// The constructor already runs one frame with the ray on the door, and anything a test adds to the
// rig comes after that first look.
struct UseRig {
    explicit UseRig(const std::string& doorTag) {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        world = vexa::makeWorld(options);
        // Some tests provoke log lines on purpose. They stay off the console, while a LogCapture
        // still counts them.
        world->log().setStderrEnabled(false);
        auto& settings = world->addService<engine::MemorySettings>();
        // Registered under the interface as well, so that code asking for Settings finds the
        // in-memory store.
        world->exposeServiceAs<engine::Settings>(settings);

        button = &world->createObject("OpenDoorButton");
        // Hidden at first, so that a button found active was shown by the ray.
        button->setActive(false);
        ray = &world->createObject("DoorRay");
        ray->transform().setPosition({0, 1.5f, 0}); // looks along +z
        ray->addComponent<engine::AudioSource>();
        use = &ray->addComponent<game::openDoors>();
        use->doorRay = ray->handle();
        use->openDoorButton = button->handle();

        door = &world->createObject("Door");
        door->setTag(doorTag);
        door->transform().setPosition({0, 1.5f, 2});
        // Centred at the ray's own height and 0.1 thick, the door has its front face 1.95 units
        // from the ray, well within reach.
        door->addComponent<engine::BoxCollider>().size = {1.4f, 3, 0.1f};
        anim = &door->addComponent<engine::Animation>();
        anim->playAutomatically = false;
        for (const char* clip : {"InnerdoorOpen_d2", "InnerdoorClose_d2", "InnerdoorLocked",
                                 "InnerdoorLocked_d2", "InnerdoorOpen_d3"}) {
            // Clips run once and end. The comparison goes through std::string because two char
            // pointers would be compared by address, not by text.
            anim->addClip(
                std::make_shared<engine::AnimationClip>(
                    std::string(clip) == "InnerdoorLocked" ? 0.4 : 1.0, engine::WrapMode::Once),
                clip);
        }
        door->addComponent<engine::AudioSource>();
        auto& obstacle = door->addComponent<engine::NavMeshObstacle>();
        auto& script = door->addComponent<game::OpenCloseDoors>();
        script.Innerdoor = obstacle.handleAs<engine::NavMeshObstacle>();
        script.doorOpen = sound("open");
        script.doorLockedLjud = sound("locked");
        frame();
    }
    // Each frame advances the world by exactly one fixed physics step, so counts of frames are
    // counts of steps.
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }
    void press() {
        // The press is a flag that stays up until the ray's update drops it, so it can outlive the
        // frame it was made in. Clearing playSound lets a locked door sound again.
        use->openTheDoor = true; // what pressOpenDoor does, in its order
        use->playSound = false;
    }
    // Counts since the world was made, so a test that presses twice expects the running total and
    // not the new plays alone.
    size_t plays(const std::string& clip) const {
        return world->service<engine::AudioService>().backendAs<engine::NullAudioBackend>()->count(
            engine::AudioEvent::Kind::Play, clip);
    }

    // Owns everything the raw pointers below refer to; they are valid only as long as the rig.
    std::unique_ptr<engine::World> world;
    engine::GameObject* button = nullptr;
    engine::GameObject* ray = nullptr;
    engine::GameObject* door = nullptr;
    engine::Animation* anim = nullptr;
    game::openDoors* use = nullptr;
};

TEST(UseRay, APlainDoorOpensOnAPressAndThePressIsDroppedThroughUntagged) {
    UseRig rig("innerdoorClosed");
    EXPECT_TRUE(rig.button->activeSelf());
    rig.press();
    rig.frames(2);
    // While it opens, the door carries no usable tag. One frame later the ray finds it untagged,
    // drops the press and hides the button.
    EXPECT_EQ(rig.door->tag(), "Untagged");
    rig.frame();
    EXPECT_FALSE(rig.use->openTheDoor);
    EXPECT_FALSE(rig.button->activeSelf());
    rig.frames(50);
    EXPECT_EQ(rig.door->tag(), "innerdoorOpen");
}

// The rattle the player starts is the locked clip the door's own script watches, so a locked door
// with the standard script (the steel door) sounds locked; the enemy keeps its own rattle.
TEST(UseRay, ALockedStandardDoorRattlesAudiblyOncePerPress) {
    for (const char* tag : {"steeldoorLocked", "innerdoorLocked"}) {
        SCOPED_TRACE(tag);
        UseRig rig(tag);
        rig.press();
        // A hundred frames leave time for the 0.4 s rattle to end and start over, so a count of
        // one shows that the ray does not repeat it while the press stays up.
        rig.frames(100);
        EXPECT_EQ(rig.plays("locked"), 1u) << "one rattle for one press, however long looked at";
        EXPECT_TRUE(rig.use->openTheDoor) << "a latched row leaves the press pending";
        EXPECT_EQ(rig.door->tag(), tag);
        // A fresh press clears playSound, and that is what allows the second rattle.
        rig.press();
        rig.frames(60);
        EXPECT_EQ(rig.plays("locked"), 2u);
    }
}

TEST(UseRay, AfterALatchedRowTheNextPlainDoorLookedAtOpensWithoutAPress) {
    UseRig rig("steeldoorLocked");
    rig.press();
    rig.frames(5);
    // Unlocked (the lock plate writes its closed tag) while the press is still pending.
    rig.door->setTag("innerdoorClosed");
    // No new press is made: the one from the locked door is still up and opens this one.
    rig.frames(2);
    EXPECT_EQ(rig.door->tag(), "Untagged");
    EXPECT_EQ(rig.plays("open"), 1u);
}

TEST(UseRay, AMissOrAnUntaggedSurfaceDropsThePressAndAnUnknownTagIsLogged) {
    {
        UseRig rig("Untagged");
        rig.press();
        rig.frame();
        EXPECT_FALSE(rig.use->openTheDoor);
        EXPECT_FALSE(rig.button->activeSelf());
    }
    {
        UseRig rig("innerdoorClosed");
        rig.door->transform().setPosition({0, 1.5f, 6}); // beyond the ray's 4 units
        // The collider follows the moved door only in the next step. Without this frame the ray
        // would still hit it at 2 units and the press would open it.
        rig.frame();
        rig.press();
        rig.frame();
        EXPECT_FALSE(rig.use->openTheDoor);
    }
    {
        UseRig rig("exitdoor");
        // Attached after the rig's own first frame, so the three lines counted below are those of
        // the three frames run here.
        engine::LogCapture log(rig.world->log());
        // Shown by hand, so that the ray can be seen to hide it.
        rig.button->setActive(true);
        rig.press();
        rig.frames(3);
        EXPECT_EQ(log.count("OpenDoor see a different item not openable"), 3u);
        EXPECT_FALSE(rig.button->activeSelf());
        // Unlike a miss or an untagged surface, an unknown tag leaves the press up.
        EXPECT_TRUE(rig.use->openTheDoor);
    }
}

} // namespace

namespace {

// The sauna's bar is looked at directly; the enemy is a bare holder of the sauna flags.
TEST(UseRay, TheSaunaBarGoesDownOnlyOnTheClosedDoorAndEachMoveRestsAfterASecond) {
    UseRig rig("bastubomUppe");
    auto& saunaDoor = rig.world->createObject("BastuDoor");
    // Starts locked, which makes the bar refuse the first press.
    saunaDoor.setTag("innerdoorLocked");
    auto& carve = saunaDoor.addComponent<engine::NavMeshObstacle>();
    auto& enemyObject = rig.world->createObject("VexaParent");
    enemyObject.setActive(false); // its flags only; its steps need the whole actor
    auto& enemy = enemyObject.addComponent<game::EnemyAIVexa>();
    auto& noise = rig.world->createObject("NoiseBastu");
    noise.setActive(false);
    rig.use->vexa = enemyObject.handle();
    rig.use->bastuBom = rig.door->handle();
    rig.use->bastuDoor = saunaDoor.handle();
    rig.use->bastuDoorCarv = carve.handleAs<engine::NavMeshObstacle>();
    rig.use->noiceObjectBastu = noise.handle();
    rig.use->bastuBomNer = sound("bar");
    for (const char* clip : {"BastuBomNer", "BastuBomUpp"}) {
        rig.anim->addClip(std::make_shared<engine::AnimationClip>(1.0, engine::WrapMode::Once),
                          clip);
    }

    // A barred or open door takes no bar: nothing happens and the button stays as it was.
    rig.press();
    // The press is refused but not dropped. It is still up when the door turns to closed below,
    // and the single frame after that carries it out without a second press.
    rig.frames(3);
    EXPECT_EQ(rig.door->tag(), "bastubomUppe");
    EXPECT_FALSE(enemy.bastuBomNere);

    saunaDoor.setTag("innerdoorClosed");
    // With the enemy inside, lowering the bar also has to make the door carve the nav mesh.
    enemy.vexaInBastu = true;
    rig.frame();
    EXPECT_EQ(rig.door->tag(), "Untagged");
    // The sauna door is locked at once, while the bar itself goes untagged until its move is over.
    EXPECT_EQ(saunaDoor.tag(), "bastudoorLocked");
    EXPECT_TRUE(enemy.bastuBomNere);
    EXPECT_TRUE(carve.carving) << "the enemy is inside: the door blocks her way out";
    EXPECT_TRUE(noise.activeSelf());
    EXPECT_FALSE(rig.use->openTheDoor) << "the row finishes the press";
    EXPECT_EQ(rig.plays("bar"), 1u);
    // With the frame that lowered the bar this makes 50, and it is still moving; two more and it
    // has its new tag and the noise object is off.
    rig.frames(49);
    EXPECT_EQ(rig.door->tag(), "Untagged");
    rig.frames(2);
    EXPECT_EQ(rig.door->tag(), "bastubomNere");
    EXPECT_FALSE(noise.activeSelf());

    // Any value but zero will do; raising the bar has to clear it.
    enemy.bastuSafeTimer = 12;
    rig.press();
    rig.frame();
    EXPECT_EQ(rig.door->tag(), "Untagged");
    EXPECT_FALSE(enemy.bastuBomNere);
    EXPECT_EQ(enemy.bastuSafeTimer, 0.0f);
    EXPECT_FALSE(carve.carving);
    // Going up, the order is reversed: the bar's flag and the carving clear at once, but the door
    // stays locked until the bar has come to rest.
    EXPECT_EQ(saunaDoor.tag(), "bastudoorLocked");
    rig.frames(51);
    EXPECT_EQ(rig.door->tag(), "bastubomUppe");
    EXPECT_EQ(saunaDoor.tag(), "innerdoorClosed");
}

} // namespace

namespace {

// What the hurting rows reach: the camera's hurt clip and the blood overlay.
struct Hurt {
    // Call it before the first press on a hurting row, since it fills in the holders through which
    // the ray reaches the camera and the overlay. The ray finds the hurt clip on the object given
    // as footstepScriptHolder.
    explicit Hurt(UseRig& rig) {
        camera = &rig.world->createObject("Main Camera");
        anim = &camera->addComponent<engine::Animation>();
        anim->playAutomatically = false;
        // Half a second is shorter than the crow's two-second pause, so finding the clip playing
        // at the next attack means that it was started again.
        anim->addClip(std::make_shared<engine::AnimationClip>(0.5, engine::WrapMode::Once),
                      "playerHurt");
        overlay = &rig.world->createObject("BloodScreen");
        overlay->setActive(false);
        auto& image = overlay->addComponent<engine::Image>();
        auto& holder = rig.world->createObject("GameController");
        auto& blood = holder.addComponent<game::playerInBeartrap>();
        blood.bloodScreen = image.handleAs<engine::Image>();
        blood.bloodScreenTexture = overlay->handle();
        rig.use->footstepScriptHolder = camera->handle();
        rig.use->bloodScreenHolder = holder.handle();
    }
    engine::GameObject* camera = nullptr;
    engine::Animation* anim = nullptr;
    engine::GameObject* overlay = nullptr;
};

TEST(UseRay, TheCrowAttacksAtMostOnceInTwoSeconds) {
    UseRig rig("playersteal");
    Hurt hurt(rig);
    auto& crow = rig.world->createObject("Crow");
    auto& crowControl = crow.addComponent<game::CrowControl>();
    rig.use->Crow = crow.handle();
    rig.use->crowAttack = sound("crow");
    // The player keeps pressing, every frame, for five seconds.
    std::vector<double> attacks;
    for (int i = 0; i < 300; ++i) {
        rig.press();
        rig.frame();
        // The count of crow sounds running ahead of the list marks the frame of a new attack. Its
        // time is noted and its effects are checked in that same frame.
        if (rig.plays("crow") > attacks.size()) {
            attacks.push_back(rig.world->time().time);
            EXPECT_TRUE(hurt.anim->isPlaying("playerHurt"));
            EXPECT_TRUE(hurt.overlay->activeSelf());
            EXPECT_TRUE(rig.use->playerTrySteal);
            EXPECT_TRUE(crowControl.playerSteal);
            EXPECT_FALSE(rig.button->activeSelf());
        }
    }
    ASSERT_EQ(attacks.size(), 3u);
    for (size_t i = 1; i < attacks.size(); ++i) {
        // The small tolerance is for rounding in the summed time. The upper bound allows two
        // frames, as an attack can only fall on a frame and not on the exact moment.
        EXPECT_GE(attacks[i] - attacks[i - 1], 2.0 - 1e-6);
        EXPECT_LE(attacks[i] - attacks[i - 1], 2.0 + 2 * engine::Time::kFixedDeltaTime);
    }
}

TEST(UseRay, TheBootWithoutTheCarKeyShowsTheHintForThreeSecondsFromTheLastPress) {
    UseRig rig("bakluckaLocked");
    auto& controller = rig.world->createObject("GameController");
    controller.setActive(false); // its flags only
    auto& inventory = controller.addComponent<game::InventoryController>();
    auto& hint = rig.world->createObject("NeedCarKeyText");
    hint.setActive(false);
    // Left showing, though this row never shows it, to prove that the timer puts away both texts.
    auto& other = rig.world->createObject("GaragePortLockedText");
    rig.use->gameController = controller.handle();
    rig.use->needCarkeyText = hint.handle();
    rig.use->garageportLockedText = other.handle();
    rig.use->bakluckaLocked = sound("noKey");
    rig.anim->addClip(std::make_shared<engine::AnimationClip>(1.0, engine::WrapMode::Once),
                      "bakluckaOpen");

    rig.press();
    rig.frames(60); // one second
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_EQ(rig.plays("noKey"), 1u);
    rig.press(); // the second press restarts the timer
    // Taken before the frame that handles the press, so the measured wait may run slightly over
    // three seconds; hence the frame and a half allowed below.
    const double pressed = rig.world->time().time;
    // Steps until the hint goes and returns the time that took. After five seconds it gives up
    // with -1, which fails the lower bound instead of looping for ever.
    const double hidden = [&] {
        while (rig.world->time().time - pressed < 5) {
            rig.frame();
            if (!hint.activeSelf()) {
                return rig.world->time().time - pressed;
            }
        }
        return -1.0;
    }();
    // Had the first press's timer still counted, the hint would have gone well under three seconds
    // after the second.
    EXPECT_GT(hidden, 3.0);
    EXPECT_LE(hidden, 3.0 + 1.5 * engine::Time::kFixedDeltaTime);
    EXPECT_FALSE(other.activeSelf()) << "the timer hides both hints";
    EXPECT_EQ(rig.plays("noKey"), 2u);
    EXPECT_FALSE(rig.anim->isPlaying("bakluckaOpen"));

    // With the key the same row opens the boot, and the count of the refusal sound stays at two.
    inventory.havecarKey = true;
    rig.press();
    rig.frame();
    EXPECT_TRUE(rig.anim->isPlaying("bakluckaOpen"));
    EXPECT_EQ(rig.plays("noKey"), 2u);
}

TEST(UseRay, TheFanHurtsOncePerSceneAndThenLeavesTheButtonAsItWas) {
    UseRig rig("fanhurt");
    Hurt hurt(rig);
    rig.use->fingerFan = sound("fan");
    EXPECT_TRUE(rig.button->activeSelf());
    rig.press();
    rig.frame();
    EXPECT_TRUE(rig.use->playerFanHurt);
    EXPECT_TRUE(hurt.anim->isPlaying("playerHurt"));
    EXPECT_TRUE(hurt.overlay->activeSelf());
    EXPECT_FALSE(rig.button->activeSelf());
    EXPECT_EQ(rig.plays("fan"), 1u);
    // Both button states are tried because a row that always showed or always hid it would pass
    // one of them by chance.
    for (bool shown : {true, false}) {
        rig.button->setActive(shown);
        rig.press();
        rig.frames(30);
        EXPECT_EQ(rig.button->activeSelf(), shown);
    }
    EXPECT_EQ(rig.plays("fan"), 1u);
}

// A window passage whose two climbing cameras tell which climb the use ray started.
game::PlayerWindowController& windowPassage(engine::World& w) {
    // The returned reference, like every object made here, belongs to the world passed in.
    auto& passage = w.createObject("WindowController").addComponent<game::PlayerWindowController>();
    auto object = [&](const char* name) { return w.createObject(name).handle(); };
    auto& enemy = w.createObject("Vexa").addComponent<game::EnemyAIVexa>();
    enemy.setEnabled(false); // its flags only
    passage.vexa = enemy.gameObject().handle();
    passage.player = object("Player");
    // The loop runs over the addresses of the handles so that it can fill them in. Each object
    // gets all three clips, whichever one it will be asked to play.
    for (auto* cam : {&passage.camIndoor, &passage.camOutdoor, &passage.window}) {
        auto& o = w.createObject("Animated");
        auto& anim = o.addComponent<engine::Animation>();
        anim.playAutomatically = false;
        for (const char* clip : {"WindowOpenClose", "CamInToOut", "CamOutToIn"}) {
            anim.addClip(std::make_shared<engine::AnimationClip>(1.0, engine::WrapMode::Once),
                         clip);
        }
        // Only the window starts active. Both climbing cameras start off, so the one found on
        // afterwards names the climb.
        o.setActive(cam == &passage.window);
        *cam = o.handle();
    }
    passage.holeCollider = object("Hole");
    passage.crouchButton = object("Crouch");
    for (auto* sound : {&passage.SoundOut, &passage.SoundIn}) {
        auto& o = w.createObject("Ambience");
        o.addComponent<engine::AudioSource>();
        o.addComponent<game::backgroundSound>();
        *sound = o.handle();
    }
    return passage;
}

TEST(UseRay, TheWindowTakesTheStandingPlayerThroughFromEitherZone) {
    struct Case {
        const char* name;
        bool crouched, out, in;
        bool buttonBefore; // the button's state before the player looks
        bool shown;        // the button while looking
        bool jumps;
    };
    // Crouching appears twice, with the button hidden and shown, to prove that the ray leaves it
    // as it was. Outside both zones a button that was showing is hidden.
    const Case cases[] = {
        {"crouching", true, true, false, false, false, false},
        {"crouching, button shown", true, true, false, true, true, false},
        {"in the outward zone", false, true, false, false, true, true},
        {"in the inward zone", false, false, true, false, true, true},
        {"in neither zone", false, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseRig rig("window");
        auto& crawl = rig.world->createObject("CrouchButton");
        auto& posture = crawl.addComponent<game::playerCrawl>();
        posture.setEnabled(false); // its flag only
        posture.PlayerHukarSig = c.crouched;
        auto& passage = windowPassage(*rig.world);
        rig.use->checkPcrouch = crawl.handle();
        rig.use->winController = passage.gameObject().handle();
        rig.use->canJumpOut = c.out;
        rig.use->canJumpIn = c.in;
        // Set after the rig's own first frame, which may have changed the button, so each row
        // looks at the window from a known state.
        rig.button->setActive(c.buttonBefore);
        rig.frame();
        EXPECT_EQ(rig.button->activeSelf(), c.shown);
        rig.press();
        rig.frame();
        EXPECT_EQ(!crawl.activeSelf(), c.jumps) << "a jump puts the crouch check away";
        // The crouched rows have the outward zone set and still expect no camera, so the zone
        // alone does not start a climb.
        EXPECT_EQ(passage.camIndoor->activeSelf(), c.jumps && c.out) << "the climb out";
        EXPECT_EQ(passage.camOutdoor->activeSelf(), c.jumps && c.in) << "the climb in";
        if (c.jumps) {
            EXPECT_FALSE(rig.button->activeSelf());
            // A jump uses up both zone flags; a refused press leaves them as they were.
            EXPECT_FALSE(rig.use->canJumpOut);
            EXPECT_FALSE(rig.use->canJumpIn);
        } else {
            EXPECT_EQ(rig.use->canJumpOut, c.out);
            EXPECT_EQ(rig.use->canJumpIn, c.in);
        }
    }
}

} // namespace

namespace {

TEST(SeeDoors, SaysWhenAnythingIsWithinThreeUnitsAhead) {
    // One distance on each side of three units: the door's front face lies at 1.95 and at 3.45.
    for (float distance : {2.0f, 3.5f}) {
        SCOPED_TRACE(distance);
        UseRig rig(
            "innerdoorClosed"); // even a closed inner door: the tag it compares is lower case
        rig.door->transform().setPosition({0, 1.5f, distance});
        rig.frame(); // the collider follows the door in the next step
        auto& aid = rig.ray->addComponent<game::seeDoors>();
        aid.myTransform = engine::Handle<engine::Transform>(rig.ray->handle());
        engine::LogCapture log(rig.world->log());
        rig.frames(3);
        // Only whether the line appears is checked, not how often in the three frames.
        EXPECT_EQ(log.count("There is something in front of the object!") > 0, distance < 3);
    }
}

} // namespace
