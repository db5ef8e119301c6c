// The shipped scenes as data: they load, they can be seen, and the objects the game finds by
// name are where the game looks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/house/HouseWorld.h"

#include "engine/render/Camera.h"

namespace {

using house_test::loadShippedScene;

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) {
        s += l + "\n";
    }
    return s;
}

// The camera that ends up on screen: enabled cameras draw in order of depth, the last one wins.
const engine::Camera* cameraOnScreen(const engine::World& world) {
    const engine::Camera* best = nullptr;
    for (const engine::Camera* c : world.findObjectsOfType<engine::Camera>()) {
        if (c->enabled() && (!best || c->depth > best->depth)) {
            best = c;
        }
    }
    return best;
}

TEST(HouseScenes, EveryGameSceneLoadsAndHasACameraOnScreen) {
    for (const char* name : {"Splash", "Menu", "Scene", "EndScene"}) {
        SCOPED_TRACE(name);
        auto s = loadShippedScene(name);
        ASSERT_TRUE(s.ok) << joined(s.errors);
        EXPECT_NE(cameraOnScreen(*s.world), nullptr);
    }
}

// Each tour scene is the house plus one viewpoint camera named after the scene, and that camera
// is the one drawn (whatever cameras the house itself holds).
TEST(HouseScenes, EachTourSceneShowsTheHouseThroughItsOwnCamera) {
    const auto folder = vexa::defaultAssetRoot() / "scenes" / "tour";
    std::vector<std::string> stems;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() == ".json") {
            stems.push_back(e.path().stem().string());
        }
    }
    std::sort(stems.begin(), stems.end());
    ASSERT_GE(stems.size(), 5u);
    for (const auto& stem : stems) {
        SCOPED_TRACE(stem);
        auto s = loadShippedScene("tour/" + stem);
        ASSERT_TRUE(s.ok) << joined(s.errors);
        const engine::Camera* cam = cameraOnScreen(*s.world);
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->gameObject().name(), "TourCam" + stem);
        EXPECT_NE(s.world->find("Kitchen"), nullptr) << "the tour shows the whole house";
    }
}

// Names the game's code looks up at run time (or that its components are wired to), with where
// the plan puts them.
TEST(HouseScenes, ObjectsTheGameFindsByNameExist) {
    auto s = loadShippedScene("Scene");
    ASSERT_TRUE(s.ok) << joined(s.errors);
    const std::vector<std::string> names = {
        "PlayerSpawn",    "PlayerStartPos", "GameController", "SoundEffects", "ObjectResetPoint",
        "VexaParent",     "VexaStartPos",   "BedCam1",        "BedCam2",      "BedCam3",
        "PlayerCamInBed", "StairColliderC", "Golv",           "prisonDoor",   "Sprint1",
        "Sprint2",        "Kameralampa",    "PlankaVind",     "PlankaVind2",  "PlankaVind3",
        "CarBumper",      "MotorhuvCar",    "BrickWall",      "Window",       "SecretDoor",
        "TunnelLock",     "BastuDoor",      "ExitDoor",       "CarStartPos",  "TeddyPos"};
    for (const auto& name : names) {
        EXPECT_NE(s.world->find(name), nullptr) << name;
    }
    // The sparkles start switched off: look-ups by name see active objects only.
    for (const char* path : {"PrisonRoom/PrisonCage/Sparkle1", "PrisonRoom/PrisonCage/Sparkle2"}) {
        const engine::GameObject* o = s.world->findByPath(path);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_FALSE(o->activeSelf()) << path;
    }
    for (int i = 1; i <= house_test::kPatrolPoints; ++i) {
        EXPECT_NE(s.world->find(house_test::navName(i)), nullptr) << house_test::navName(i);
    }
}

// The furniture reset finds a fallen item by its name and puts a fresh copy at its home point.
TEST(HouseScenes, EveryItemTheFurnitureResetKnowsHasAHomePoint) {
    auto s = loadShippedScene("Scene");
    ASSERT_TRUE(s.ok) << joined(s.errors);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"LitetBordVR", "LitetBordVRPos"},
        {"LampaVR", "LampaVRPos"},
        {"TavlaVR", "TavlaVRPos"},
        {"RumBVTavla", "RumBVTavlaPos"},
        {"RumBVLampa", "RumBVLampaPos"},
        {"LjusstakeHall", "LjusstakeHallPos"},
        {"LjusstakeHall2", "LjusstakeHallPos2"},
        {"LjusstakeCellar", "LjusstakeCellarPos"},
        {"LitenTavla1", "LitenTavla1Pos"},
        {"LitenTavla2", "LitenTavla2Pos"},
        {"LitenTavla3", "LitenTavla3Pos"},
        {"TavlaSR1", "TavlaSR1Pos"},
        {"ChairSR1", "ChairSR1Pos"},
        {"Galge", "GalgePos"},
        {"LampaSR2", "LampaSR2Pos"},
        {"LitetBordSR3", "LitetBordSR3Pos"},
        {"TavlaSR3", "TavlaSR3Pos"},
        {"TavlaKitchen", "TavlaKitchenPos"},
        {"Tallrik1", "Tallrik1Pos"},
        {"Tallrik2", "Tallrik2Pos"},
        {"Tallrik3", "Tallrik3Pos"},
        {"GallerDoor", "GallerDoorPos"},
        {"WoodenBox", "WoodenBoxPos"},
        {"Pedistal", "PedistalPos"},
        {"ManikinDoll", "ManikinDollPos"},
        {"MetalCanOuthouse", "MetalCanOuthousePos"},
        {"OldHouseTavla", "OldHouseTavlaPos"}};
    ASSERT_EQ(rows.size(), 27u);
    for (const auto& [item, home] : rows) {
        const engine::GameObject* o = s.world->find(item);
        const engine::GameObject* h = s.world->find(home);
        ASSERT_NE(o, nullptr) << item;
        ASSERT_NE(h, nullptr) << home;
        // A fallen item is frozen where it lies, so the item must be free to fall: not static.
        EXPECT_FALSE(o->isStatic()) << item;
        EXPECT_LT(glm::distance(o->transform().position(), h->transform().position()), 0.6f)
            << item << " stands at its home point";
    }
}

} // namespace
