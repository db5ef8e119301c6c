// Every reference field of the shipped house points somewhere once the player is up, apart from
// the few the game fills itself while it runs. A reference the scene data forgets fails quietly:
// the code that reads it does nothing (an item layout that never shows, a catch with nowhere to
// bring the player out), so an empty one must be on the list below with the reason it is empty.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "tests/game/common/AwakeHouse.h"

namespace {

struct LeftEmpty {
    std::string_view field; // "Type.field"
    std::string_view why;
};

// clang-format off
constexpr LeftEmpty kLeftEmpty[] = {
    {"OpenCloseDoors.obs", "a door's navigation obstacle is looked up only in practice games"},
    {"OpenCloseSmallDoors.obs", "as the doors' obstacle"},
    {"OpenCloseDoorVind.obs", "as the doors' obstacle"},
    {"explodeTrigger.Vexa", "found when the explosion starts; it is hidden until the gas can goes off"},
    {"explodeTrigger.gameController", "as its Vexa"},
    {"ObjectFallFloorMultiple.Vexa", "found when a lure is shown; the cage's lures start hidden"},
    {"teddyInVagga.rend", "set each frame while the teddy in the cradle fades"},
    {"teddyInVagga.teddyTexture", "as its renderer"},
    {"HingeJoint.connectedBody", "no body: the exit plank hangs from the world"},
    {"AIfollow.robotEyes", "the chasing figure has no robot eyes; nothing reads them"},
    {"AIfollow.roboteyeBack", "as its robot eyes"},
    {"AIfollow.RedRay", "as its robot eyes"},
    {"AIfollow.LockerButtons", "the house has no lockers; nothing reads the field"},
    {"MomHead.ljudHolder", "the flying head's sound plays on its own object; nothing reads the field"},
    {"teddyFalls.player", "nothing reads it; the teddy's pass-through volume finds the player itself"},
    {"endDay.playerStop", "the end of day looks the main camera up again as it runs"},
    {"endDay.playerStopscript", "as its camera"},
    {"playerCaughtUnderBed.playerStop", "the capture under a bed looks the main camera up as it runs"},
    {"playerCaughtUnderBed.playerStopscript", "as its camera"},
    {"CheckExitDoor.playerStop", "found when the exit door opens"},
    {"CheckExitDoor.playerStopscript", "as its camera"},
    {"bedEyes.playerStop", "found when the player first hides under that bed and its view comes on"},
    {"bedEyes.playerStopscript", "the view from under a bed is fixed: it has no look control to stop"},
    {"bedEyes2.playerStop", "as the first bed's"},
    {"bedEyes2.playerStopscript", "as the first bed's"},
    {"bedEyes3.playerStop", "as the first bed's"},
    {"bedEyes3.playerStopscript", "as the first bed's"},
    {"FPSControllerNEW.audio", "not used"},
    {"FPSControllerNEW.rotateControll", "not used"},
    {"FPSControllerNEW.rotateTouchPad", "may be empty: the look area turns the view, not a second pad"},
    {"CameraFollowExample.RotateJoystick", "not used"},
    {"SwipeScript.animationHolder", "nothing reads it; the swipe only logs its direction"},
};
// clang-format on

void collectEmpty(const engine::GameObject& root,
                  std::map<std::string, std::set<std::string>>& out) {
    for (const engine::Component* c : root.getComponentsInChildren<engine::Component>(true)) {
        const engine::TypeInfo& type = c->type();
        for (const engine::FieldInfo& f : type.fields) {
            // Lists may be empty by design (no bed buttons on a scene without beds); single
            // references may not.
            if (!f.targets || f.typeName.starts_with("list")) {
                continue;
            }
            bool set = false;
            f.targets(*c, [&](const engine::GameObject&, int) { set = true; });
            if (!set) {
                out[type.name + "." + f.name].insert(c->gameObject().path());
            }
        }
    }
}

} // namespace

TEST(SceneWiring, EveryReferenceOfTheAwakeHouseIsSetOrListedWithItsReason) {
    auto world = game_test::awakeHouse(5);
    world->frame(engine::Time::kFixedDeltaTime); // the enemy finds her own on her first frame
    std::map<std::string, std::set<std::string>> empty;
    for (const engine::GameObject* root : world->roots()) {
        collectEmpty(*root, empty);
    }
    std::set<std::string_view> listed;
    for (const LeftEmpty& l : kLeftEmpty) {
        listed.insert(l.field);
    }
    for (const auto& [field, paths] : empty) {
        if (!listed.contains(field)) {
            ADD_FAILURE() << field << " is empty on " << *paths.begin()
                          << (paths.size() > 1
                                  ? " and " + std::to_string(paths.size() - 1) + " more"
                                  : std::string());
        }
    }
    for (const LeftEmpty& l : kLeftEmpty) {
        EXPECT_TRUE(empty.contains(std::string(l.field)))
            << l.field << " is set everywhere now: take it off the list";
    }
}
