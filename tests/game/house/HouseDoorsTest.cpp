// The house's doors, drawers and cupboards as the shipped scene gives them: every object carrying
// a resting door tag has its script, the clips the rays and the day reset play on it, a sound
// source and its obstacle; and a door of the real house goes round once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/house/HouseWorld.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshObstacle.h"
#include "game/house/DoorScripts.h"

namespace {

using house_test::loadShippedScene;

// One resting tag and what every object carrying it in the scene must have.
struct Expect {
    const char* tag;
    std::vector<const char*> clips; // the clips that must be on it
    // Works both ways: true demands an obstacle, false demands that there is none.
    bool obstacle;
};

// The clip lists are minimums, so further clips on a door do no harm. A row whose tag no object
// carries fails the test.
const Expect kByTag[] = {
    {"innerdoorClosed", {"InnerdoorOpen_d2", "InnerdoorClose_d2", "InnerdoorLocked"}, true},
    {"innerdoorLocked", {"InnerdoorLocked_d2", "InnerdoorOpen_d3"}, true},
    {"steeldoorLocked", {"InnerdoorLocked", "InnerdoorOpen_d2", "InnerdoorClose_d2"}, true},
    {"innerdoorLockedRoof", {"InnerdoorLocked_d2"}, true},
    {"smalldoorLocked", {"SmallDoorLocked", "SmallDoorOpen_d1", "SmallDoorClose_d1"}, true},
    {"garde1Closed", {"Garde1Open_d1", "Garde1Close_d1"}, true},
    {"kylClosed", {"KylOpen", "KylClose"}, true},
    {"kitchenDoor1Closed", {"KitchenDoor1Open", "KitchenDoor1Close"}, true},
    {"kitchenDoor2Closed", {"KitchenDoor2Open", "KitchenDoor2Close"}, false},
    {"loda1Closed", {"Loda1Open", "Loda1Close"}, false},
    {"loda2Closed", {"Loda2Open", "Loda2Close"}, false},
    {"vitrindoorRclosed", {"VitrindoorHallOpen", "VitrindoorHallClose"}, true},
    {"vitrindoorLclosed", {"VitrindoorHallLOpen", "VitrindoorHallLClose"}, true},
    {"vitrindoorVRLclosed", {"VitrindoorVRLOpen", "VitrindoorVRLClose"}, true},
    {"vitrindoorVRRclosed", {"VitrindoorVRROpen", "VitrindoorVRRClose"}, true},
    {"bakluckaLocked", {"bakluckaOpen", "bakluckaClose"}, false},
    {"doorClosed", {"InnerdoorOpen", "InnerdoorClose"}, false},
    {"doorLockedNoKey", {"InnerdoorOpen", "InnerdoorClose"}, false},
};

// Any one of the three script types is enough; which one a tag should have is not checked.
bool hasDoorScript(const engine::GameObject& o) {
    return o.getComponent<game::MovingDoor>() || o.getComponent<game::ContainerDoor>() ||
           o.getComponent<game::OldDoor>();
}

TEST(HouseDoors, EveryDoorDrawerAndCupboardHasItsScriptClipsSoundAndObstacle) {
    auto scene = loadShippedScene("Scene");
    ASSERT_TRUE(scene.ok);
    size_t doors = 0;
    for (const Expect& e : kByTag) {
        SCOPED_TRACE(e.tag);
        const auto objects = scene.world->findAllWithTag(e.tag);
        // Without this, a tag that no object carries would pass, since the loop below would have
        // nothing to check.
        EXPECT_FALSE(objects.empty());
        for (const engine::GameObject* o : objects) {
            SCOPED_TRACE(o->name());
            ++doors;
            EXPECT_TRUE(hasDoorScript(*o));
            auto* anim = o->getComponent<engine::Animation>();
            // Ends the whole test, because anim is used right below. The other checks in the loop
            // only report, so one run can list several faulty doors.
            ASSERT_NE(anim, nullptr);
            for (const char* clip : e.clips) {
                EXPECT_NE(anim->findState(clip), nullptr) << clip;
            }
            // Doors with the old script are excused from having a sound source.
            if (!o->getComponent<game::OldDoor>()) {
                EXPECT_NE(o->getComponent<engine::AudioSource>(), nullptr);
            }
            EXPECT_EQ(o->getComponent<engine::NavMeshObstacle>() != nullptr, e.obstacle);
        }
    }
    EXPECT_GE(doors, 30u);
}

TEST(HouseDoors, TheBedroomDoorOpensAndClosesThroughItsClips) {
    auto scene = loadShippedScene("Scene");
    ASSERT_TRUE(scene.ok);
    engine::World& w = *scene.world;
    engine::GameObject* door = w.findByPath("Bedroom1/DoorSR1Hinge/DoorSR1");
    ASSERT_NE(door, nullptr);
    auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            w.frame(0.02);
        }
    };
    // Lets the scene run five frames before the shut position is read and the first clip is
    // played.
    frames(0.1);
    auto& anim = *door->getComponent<engine::Animation>();
    auto& obstacle = *door->getComponent<engine::NavMeshObstacle>();
    // A copy taken before the clip moves the door, used to measure both the swing and the return.
    const engine::Vec3 shut = door->transform().position();
    anim.play("InnerdoorOpen_d2");
    frames(0.02);
    // One frame into the opening the door has lost its resting tag, so a search for closed or open
    // doors does not find it while it moves. Its obstacle carves from this moment, not from the
    // end of the swing.
    EXPECT_EQ(door->tag(), "Untagged");
    EXPECT_TRUE(obstacle.carving);
    // 0.02 + 1.1 = 1.12 s after the clip began, by which time the open tag must be set.
    frames(1.1);
    EXPECT_EQ(door->tag(), "innerdoorOpen");
    EXPECT_GT(glm::distance(door->transform().position(), shut), 0.5f) << "the leaf swung";
    anim.play("InnerdoorClose_d2");
    frames(1.1);
    EXPECT_EQ(door->tag(), "innerdoorClosed");
    // Carving has to stop once the door is shut; left on, the obstacle would go on cutting the
    // navigation mesh around the door.
    EXPECT_FALSE(obstacle.carving);
    // The leaf must return to within 0.01 of where it started, so opening and closing leave no
    // drift behind.
    EXPECT_LT(glm::distance(door->transform().position(), shut), 0.01f);
}

} // namespace
