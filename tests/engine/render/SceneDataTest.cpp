/*
 * Writes small JSON scenes into a temporary folder, loads them by name through a World and checks
 * the components that come out. The fixture prepares the folder, one texture and the type
 * registration before each test body, so a test only supplies JSON or builds objects directly. Two
 * tests go through the loader, one expecting success and one a single reported error. The other
 * two skip it and check how the settings in force are picked and how component methods are called
 * through the type registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Install.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

// Every render component written in scene data the way the game's scenes write it, loaded
// headless through the real scene loader.
class RenderSceneData : public testing::Test {
protected:
    RenderSceneData() {
        // The process id keeps test processes running side by side out of each other's files.
        // Tests within one process share the folder, and each load overwrites Room.json.
        root = std::filesystem::path(testing::TempDir()) /
               ("render_scene_data-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "textures");
        // Two pixels wide, one high, four channels: 2 * 1 * 4 = 8 bytes. The width of 2 is what
        // the field test later looks for.
        PixelBuffer planks{2, 1, 4, {10, 20, 30, 255, 40, 50, 60, 255}};
        std::string error;
        EXPECT_TRUE(writePng(root / "textures" / "planks.png", planks, error)) << error;
        // Both calls must come before any load: the root is where the scene and texture names are
        // looked up, and the registration lets the "type" strings in the JSON resolve to
        // components.
        world.assets().setRoot(root);
        registerRenderTypes(world);
    }
    bool load(const std::string& json, std::vector<std::string>& errors) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file. A named stream could still be holding the text when the loader opens it.
        std::ofstream(root / "scenes" / "Room.json") << json;
        return world.loadSceneNow("Room", &errors);
    }
    std::filesystem::path root;
    World world;
};

TEST_F(RenderSceneData, EveryFieldLoadsByItsName) {
    std::vector<std::string> errors;
    // An ASSERT, because the lookups below dereference their results without checking. On failure
    // the first loader error is printed, with a guard for an empty list.
    ASSERT_TRUE(load(R"({"objects": [
      {"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 45,
        "nearClipPlane": 0.1, "farClipPlane": 35, "depth": 2, "clearColor": [0.1, 0.2, 0.3],
        "aspect": 1.5, "enabled": false}]},
      {"name": "Lamp", "components": [{"type": "Light", "lightType": "spot", "color": [1, 0.5, 0],
        "intensity": 2, "range": 6, "spotAngle": 50}]},
      {"name": "Floor", "components": [{"type": "MeshRenderer", "mesh": "plane", "texture": "planks",
        "textureOffset": [0.5, 0], "color": [1, 1, 1, 0.25], "shader": "Transparent/Diffuse"}]},
      {"name": "Env", "components": [{"type": "RenderSettings", "fog": true,
        "fogColor": [0.1, 0.1, 0.1], "fogStartDistance": 2, "fogEndDistance": 18,
        "ambientLight": [0.05, 0.05, 0.1]}]},
      {"name": "Spray", "components": [{"type": "ParticleSystem", "emissionRate": 40,
        "lifetime": 0.8, "speed": 6, "size": 0.1, "color": [1, 0.3, 0.1, 0.7], "collides": true,
        "emitting": false}]}
    ]})",
                     errors))
        << (errors.empty() ? "" : errors.front());

    const auto* cam = world.findByPath("Eye")->getComponent<Camera>();
    EXPECT_EQ(cam->fieldOfView, 45);
    EXPECT_EQ(cam->farClipPlane, 35);
    EXPECT_EQ(cam->depth, 2);
    // The scene gives three numbers, so this also checks that a missing alpha becomes 1.
    EXPECT_EQ(cam->clearColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(cam->aspect, 1.5f);
    EXPECT_FALSE(cam->enabled());
    const auto* light = world.findByPath("Lamp")->getComponent<Light>();
    // The scene key is "lightType" because "type" already selects the component.
    EXPECT_EQ(light->kind(), LightType::Spot);
    EXPECT_EQ(light->spotAngle, 50);
    const auto* floor = world.findByPath("Floor")->getComponent<MeshRenderer>();
    ASSERT_TRUE(floor->texture);
    // Matches the 2 by 1 image written by the fixture, so the file was really found and decoded,
    // not just its name stored.
    EXPECT_EQ(floor->texture->pixels.width, 2);
    EXPECT_EQ(floor->textureOffset, Vec2(0.5f, 0));
    EXPECT_EQ(floor->color.a, 0.25f);
    EXPECT_TRUE(floor->traits().transparent);
    const auto* fog = world.findByPath("Env")->getComponent<RenderSettings>();
    EXPECT_TRUE(fog->fog);
    EXPECT_EQ(fog->fogEndDistance, 18);
    EXPECT_EQ(RenderSettings::find(world), fog);
    const auto* spray = world.findByPath("Spray")->getComponent<ParticleSystem>();
    EXPECT_TRUE(spray->collides);
    EXPECT_FALSE(spray->emitting);
    EXPECT_EQ(spray->emissionRate, 40);
}

TEST_F(RenderSceneData, AMissingTextureIsOneClearError) {
    std::vector<std::string> errors;
    EXPECT_FALSE(load(R"({"objects": [{"name": "Wall", "components": [
        {"type": "MeshRenderer", "texture": "wallpaper"}]}]})",
                      errors));
    // Exactly one error is required, and the test stops here otherwise because errors[0] is read
    // next. That message must name both the component field and the texture that was asked for.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("MeshRenderer.texture"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("wallpaper"), std::string::npos) << errors[0];
}

TEST_F(RenderSceneData, FogCanBeSwitchedOnInAnySceneAndTheFirstActiveSettingsCount) {
    // The world holds no settings yet, so this call creates them. The second call below must
    // return the same object, not add another.
    RenderSettings& made = RenderSettings::current(world);
    made.fog = true;
    EXPECT_EQ(&RenderSettings::current(world), &made) << "made once";
    EXPECT_EQ(world.findObjectsOfType<RenderSettings>().size(), 1u);
    GameObject& other = world.createObject("Night");
    auto& night = other.addComponent<RenderSettings>();
    // Both settings are active at this point, and the one made first wins.
    EXPECT_EQ(RenderSettings::find(world), &made);
    // Switching off the game object, not the component, is enough to drop its settings from the
    // lookup, which then falls through to the next active one.
    made.gameObject().setActive(false);
    EXPECT_EQ(RenderSettings::find(world), &night);
}

TEST_F(RenderSceneData, ParticleMethodsAreCallableByName) {
    GameObject& o = world.createObject("Smoke");
    auto& ps = o.addComponent<ParticleSystem>();
    // Gives clear something to remove; without it the zero count below would prove little.
    ps.emit(3);
    const TypeInfo* t = world.types().find("ParticleSystem");
    // The lookups below go through this pointer, so a null must end the test here.
    ASSERT_NE(t, nullptr);
    (*t->method("stop"))(ps);
    EXPECT_FALSE(ps.emitting);
    (*t->method("clear"))(ps);
    EXPECT_EQ(ps.particleCount(), 0u);
    (*t->method("play"))(ps);
    EXPECT_TRUE(ps.emitting);
}

} // namespace
