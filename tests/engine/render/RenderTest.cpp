// Draws small scenes with the real renderer on mesa's software GL. ctest runs these with
// SDL_VIDEODRIVER=offscreen, so they need no display server.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include <SDL_opengl.h>
#include <unistd.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/Install.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Install.h"
#include "engine/render/Camera.h"
#include "engine/render/CombineMeshes.h"
#include "engine/render/Install.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PhysicsBridge.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/FrameLoop.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"

using namespace engine;

namespace {

// Small enough for software drawing. With 4:3 the middle is pixel (80, 60), which most tests
// sample because the default camera looks at the origin there.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Row 0 is the bottom of the picture. Alpha is left out, and the channels are widened to int so
// that differences can be negative.
glm::ivec3 pixel(const PixelBuffer& p, int x, int y) {
    const uint8_t* px = p.pixel(x, y);
    return {px[0], px[1], px[2]};
}

// Turns a colour from 0..1 into the expected bytes, so 0.2 becomes 51 and 0.8 becomes 204.
glm::ivec3 bytes(float r, float g, float b) {
    return glm::ivec3(glm::round(Vec3(r, g, b) * 255.0f));
}

::testing::AssertionResult near(glm::ivec3 actual, glm::ivec3 expected, int tolerance = 2) {
    // Each channel must agree on its own; a sum would let a large error in one channel hide among
    // two exact ones.
    const glm::ivec3 d = glm::abs(actual - expected);
    if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << "," << actual.y << "," << actual.z << ") is not (" << expected.x
           << "," << expected.y << "," << expected.z << ")";
}

// The window and its GL context are shared by the suite, while each test gets its own World and
// Renderer, so objects and options do not carry over.
class Render : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a driver that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowConfig config;
        config.longSide = kWidth;
        config.shortSide = kHeight;
        config.hidden = true;
        // Without vsync a frame does not wait for a display.
        config.vsync = false;
        window = std::make_unique<Window>(config);
    }
    // Closes the window at the end of the suite instead of leaving it to the destruction of
    // statics at program exit.
    static void TearDownTestSuite() { window.reset(); }

    // Rendering is installed on the world before a test body runs, so tests only add objects.
    Render() : renderer(installRendering(world, *window)) {}

    // By default the camera stands 5 units in front of the origin and looks along +Z. Many tests
    // repeat this clear colour as the expected background.
    Camera& camera(Vec3 position = {0, 0, -5}, Vec3 euler = {0, 0, 0},
                   Color clear = {0.1f, 0.2f, 0.3f, 1}) {
        GameObject& o = world.createObject("Camera");
        o.transform().setPosition(position);
        o.transform().setEulerAngles(euler);
        Camera& c = o.addComponent<Camera>();
        c.clearColor = clear;
        return c;
    }
    // The default shader is unlit, so a pixel on the shape shows exactly its colour and needs no
    // lamp in the scene.
    MeshRenderer& shape(const char* mesh, Vec3 position, Color color,
                        const char* shader = "Unlit/Color", Vec3 scale = {1, 1, 1}) {
        GameObject& o = world.createObject(mesh);
        o.transform().setPosition(position);
        o.transform().setLocalScale(scale);
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        r.mesh = mesh;
        r.color = color;
        r.shader = shader;
        return r;
    }
    // Runs one step of 0.02 seconds, which also draws, and then reads the picture back. Changes
    // made by a test show up in its next call.
    PixelBuffer frame() {
        world.frame(0.02);
        return renderer.readFrame();
    }

    static std::unique_ptr<Window> window;
    // Must stay above renderer: members are initialised in declaration order, and renderer is made
    // from world.
    World world;
    Renderer& renderer;
};

std::unique_ptr<Window> Render::window;

TEST_F(Render, ScreenshotOfASmallSceneIsNeitherBlankNorUniform) {
    camera({0, 1.5f, -6}, {10, 0, 0});
    shape("plane", {0, 0, 0}, {0.6f, 0.55f, 0.5f, 1}, "Standard");
    shape("box", {-1, 0.5f, 0}, {0.8f, 0.2f, 0.2f, 1}, "Standard");
    shape("sphere", {1, 0.5f, 0}, {0.2f, 0.4f, 0.9f, 1}, "Standard");
    GameObject& lamp = world.createObject("Lamp");
    lamp.transform().setPosition({0, 3, -2});
    Light& light = lamp.addComponent<Light>();
    light.range = 12;
    light.intensity = 1.5f;
    world.frame(0.02);

    const auto file = std::filesystem::path(testing::TempDir()) /
                      ("render_scene-" + std::to_string(::getpid()) + ".png");
    // A file left by an earlier run could otherwise be read back and pass for the new screenshot.
    // The process id in the name keeps parallel runs apart.
    std::filesystem::remove(file);
    ASSERT_TRUE(renderer.screenshot(file));
    PixelBuffer png;
    std::string error;
    ASSERT_TRUE(readPng(file, png, error)) << error;
    EXPECT_EQ(png.width, kWidth);
    EXPECT_EQ(png.height, kHeight);
    std::set<uint32_t> colours;
    int dark = 0;
    for (int y = 0; y < png.height; ++y) {
        for (int x = 0; x < png.width; ++x) {
            const uint8_t* p = png.pixel(x, y);
            // Packs red, green and blue into one number so that the set counts distinct colours.
            colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 |
                           p[2]);
            dark += (p[0] + p[1] + p[2] < 15) ? 1 : 0;
        }
    }
    // Three flat shapes on a plain background would give only a handful of colours, so this proves
    // that lighting varies across the surfaces.
    EXPECT_GT(colours.size(), 50u) << "shading gives many colours";
    EXPECT_LT(dark, png.width * png.height / 2) << "not a blank frame";
    EXPECT_GT(renderer.stats().objectsDrawn, 2);
}

TEST_F(Render, UnlitColourIsExactAndTheClearColourFillsTheRest) {
    camera();
    shape("box", {0, 0, 0}, {0.2f, 0.8f, 0.4f, 1});
    const PixelBuffer p = frame();
    EXPECT_TRUE(near(pixel(p, kWidth / 2, kHeight / 2), bytes(0.2f, 0.8f, 0.4f)));
    // Pixel (2, 2) is near the bottom left corner, well clear of the box in the middle.
    EXPECT_TRUE(near(pixel(p, 2, 2), bytes(0.1f, 0.2f, 0.3f)));
}

// Ties the drawn picture to the camera's own arithmetic. The camera is turned and the spot is off
// centre, so an error in axis, sign or aspect moves the ball away from the computed pixel.
TEST_F(Render, DrawnWhereTheCameraMathSaysItIs) {
    Camera& cam = camera({0, 0, -5}, {0, 20, 0});
    const Vec3 spot{1.5f, 0.8f, 2};
    shape("sphere", spot, {1, 1, 1, 1}, "Unlit/Color", Vec3(0.3f));
    const PixelBuffer p = frame();
    const Vec3 s = cam.worldToScreenPoint(spot);
    // A spot behind the camera would also yield x and y, but they would not be a pixel to sample.
    ASSERT_GT(s.z, 0);
    EXPECT_TRUE(near(pixel(p, static_cast<int>(s.x), static_cast<int>(s.y)), {255, 255, 255}));
    // The mirrored pixel must not be white; this rules out a ball large enough to cover both
    // places and a picture flipped left to right.
    EXPECT_FALSE(
        near(pixel(p, kWidth - 1 - static_cast<int>(s.x), static_cast<int>(s.y)), {255, 255, 255}));
}

TEST_F(Render, DisabledRenderersAndInactiveObjectsDrawNothing) {
    camera();
    MeshRenderer& r = shape("box", {0, 0, 0}, {1, 1, 0, 1});
    r.setEnabled(false);
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), bytes(0.1f, 0.2f, 0.3f)));
    // Enabled again first, so that the inactive object is the sole reason for the next empty
    // picture.
    r.setEnabled(true);
    r.gameObject().setActive(false);
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), bytes(0.1f, 0.2f, 0.3f)));
}

TEST_F(Render, QuadsAreSeenFromTheFrontOnly) {
    camera();
    MeshRenderer& quad = shape("quad", {0, 0, 0}, {1, 0, 1, 1}, "Unlit/Color", Vec3(3));
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {255, 0, 255}));
    // The quad's front looks towards -Z, where the camera stands. Half a turn shows its back,
    // which is not drawn, so the background appears.
    quad.transform().setEulerAngles({0, 180, 0});
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), bytes(0.1f, 0.2f, 0.3f)));
}

// The blue pane at z = 0 stands before the red one at z = 2. Half of each gives 127.5 in red and
// blue, which rounds to 128.
TEST_F(Render, TransparentShadersBlendByAlphaBackToFront) {
    camera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    shape("quad", {0, 0, 2}, {1, 0, 0, 1}, "Unlit/Color", Vec3(4));
    MeshRenderer& glass = shape("quad", {0, 0, 0}, {0, 0, 1, 0.5f}, "Unlit/Transparent", Vec3(4));
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {128, 0, 128}, 3));
    // Alpha is kept as written beyond 1; it draws fully opaque.
    glass.color.a = 1.7f;
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {0, 0, 255}));
    EXPECT_EQ(glass.color.a, 1.7f);
    glass.color.a = 0;
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {255, 0, 0}));
    // The same colours with an opaque shader ignore alpha.
    glass.shader = "Unlit/Color";
    glass.color.a = 0.2f;
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {0, 0, 255}));
}

// The box's near face is at 25 - 4 = 21, so it is 26 units from the camera. That is far past the
// first end distance of 10 and leaves pure fog colour.
TEST_F(Render, FogFadesDistantThingsToTheFogColour) {
    camera();
    shape("box", {0, 0, 25}, {1, 1, 1, 1}, "Unlit/Color", Vec3(8));
    GameObject& env = world.createObject("Environment");
    RenderSettings& fog = env.addComponent<RenderSettings>();
    fog.fog = true;
    fog.fogColor = {0.3f, 0.0f, 0.6f, 1};
    fog.fogStartDistance = 1;
    fog.fogEndDistance = 10;
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), bytes(0.3f, 0, 0.6f)));
    fog.fogEndDistance = 200;
    const glm::ivec3 half = pixel(frame(), kWidth / 2, kHeight / 2);
    // The fog has no green, so the green channel tells how much of the white box remains.
    EXPECT_GT(half.y, 150) << "mostly the box at a tenth of the fog distance";
    fog.fog = false;
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {255, 255, 255}));
}

TEST_F(Render, APointLightLightsOnlyWithinItsRange) {
    camera({0, 4, -0.01f}, {90, 0, 0}); // looking straight down
    shape("plane", {0, 0, 0}, {1, 1, 1, 1}, "Standard");
    GameObject& env = world.createObject("Environment");
    // A weak ambient light gives a baseline of about 25 on the white plane. The lit pictures are
    // measured against it, and the test returns to it twice.
    env.addComponent<RenderSettings>().ambientLight = {0.1f, 0.1f, 0.1f, 1};
    const int ambientOnly = pixel(frame(), kWidth / 2, kHeight / 2).x;
    EXPECT_LT(ambientOnly, 40);

    GameObject& lamp = world.createObject("Lamp");
    lamp.transform().setPosition({0, 1, 0});
    Light& light = lamp.addComponent<Light>();
    light.range = 3;
    light.color = {1, 0.5f, 0.2f, 1};
    // The lamp hangs one unit above the plane, well within its range of 3.
    const glm::ivec3 lit = pixel(frame(), kWidth / 2, kHeight / 2);
    EXPECT_GT(lit.x, ambientOnly + 100);
    EXPECT_GT(lit.x, lit.y) << "the light's colour tints it";
    EXPECT_GT(lit.y, lit.z);
    // Five units away, against a range of 3.
    lamp.transform().setPosition({0, -5, 0}); // the plane is out of its reach
    EXPECT_NEAR(pixel(frame(), kWidth / 2, kHeight / 2).x, ambientOnly, 2);
    lamp.transform().setPosition({0, 1, 0});
    light.setEnabled(false);
    EXPECT_NEAR(pixel(frame(), kWidth / 2, kHeight / 2).x, ambientOnly, 2);
}

// The far lamps stand from x = 100 to x = 217 and reach 5 units, so none touches the spot under
// the camera. They are brighter than the near lamp, so choosing lights by intensity alone would
// drop the one that matters.
TEST_F(Render, WithMoreLightsThanTheShaderHoldsTheNearOnesWin) {
    camera({0, 4, -0.01f}, {90, 0, 0});
    shape("plane", {0, 0, 0}, {1, 1, 1, 1}, "Standard");
    for (int i = 0; i < 40; ++i) { // bright lamps in far rooms
        GameObject& far = world.createObject("FarLamp");
        far.transform().setPosition({100.0f + static_cast<float>(i) * 3, 1, 0});
        Light& l = far.addComponent<Light>();
        l.intensity = 8;
        l.range = 5;
    }
    const int dark = pixel(frame(), kWidth / 2, kHeight / 2).x;
    GameObject& lamp = world.createObject("Lamp");
    lamp.transform().setPosition({0, 1, 0});
    lamp.addComponent<Light>().range = 3;
    EXPECT_GT(pixel(frame(), kWidth / 2, kHeight / 2).x, dark + 100);
    // The count covers the lamps in the scene, 40 far and one near, not just those handed to the
    // shader.
    EXPECT_EQ(renderer.stats().lights, 41);
}

TEST_F(Render, ASpotLightLightsInsideItsCone) {
    camera({0, 6, -0.01f}, {90, 0, 0});
    shape("plane", {0, 0, 0}, {1, 1, 1, 1}, "Standard");
    GameObject& lamp = world.createObject("Spot");
    lamp.transform().setPosition({0, 3, 0});
    // A spot shines along its object's forward axis, and an X angle of 90 turns that axis down.
    lamp.transform().setEulerAngles({90, 0, 0}); // pointing down
    Light& spot = lamp.addComponent<Light>();
    spot.lightType = "spot";
    spot.range = 10;
    spot.spotAngle = 40;
    const PixelBuffer p = frame();
    const int centre = pixel(p, kWidth / 2, kHeight / 2).x;
    // 60 pixels from the middle is three quarters of the way to the right edge, outside the lit
    // circle.
    const int edge = pixel(p, kWidth / 2 + 60, kHeight / 2).x;
    EXPECT_GT(centre, edge + 100);
}

// The scene holds nothing but cameras, so a corner pixel shows the clear colour of the one that
// was drawn: red for a and green for b.
TEST_F(Render, TheHighestDepthCameraIsSeen) {
    Camera& a = camera({0, 0, -5}, {0, 0, 0}, {1, 0, 0, 1});
    Camera& b = camera({0, 0, -5}, {0, 0, 0}, {0, 1, 0, 1});
    a.depth = 3;
    b.depth = 1;
    EXPECT_TRUE(near(pixel(frame(), 5, 5), {255, 0, 0}));
    EXPECT_EQ(renderer.stats().cameras, 1) << "the one below is wholly drawn over: not drawn";
    b.depth = 3;
    EXPECT_TRUE(near(pixel(frame(), 5, 5), {0, 255, 0})) << "on a tie the later one is seen";
    b.depth = 1;
    a.setEnabled(false);
    EXPECT_TRUE(near(pixel(frame(), 5, 5), {0, 255, 0}));
    b.setEnabled(false);
    // The picture must be cleared even without a camera, or the last green frame would remain.
    EXPECT_TRUE(near(pixel(frame(), 5, 5), {0, 0, 0})) << "no camera: black";
}

TEST_F(Render, TexturesMapTheRightWayRoundAndScrollWithTheOffset) {
    camera();
    // Quadrants of 4x4 texels: bottom red, green; top blue, white.
    auto tex = std::make_shared<TextureImage>();
    tex->pixels = PixelBuffer{8, 8, 4, {}};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Here r marks the right half and t the top half. Row 0 is the bottom one, so at (0,
            // 0) both are false and the texel is red.
            const bool r = x >= 4, t = y >= 4;
            const uint8_t px[4] = {static_cast<uint8_t>(t ? (r ? 255 : 0) : (r ? 0 : 255)),
                                   static_cast<uint8_t>(r ? 255 : 0),
                                   static_cast<uint8_t>(t ? 255 : 0), 255};
            // Texels are appended with x running fastest, so each pass of the outer loop adds one
            // row of 32 bytes.
            tex->pixels.data.insert(tex->pixels.data.end(), px, px + 4);
        }
    }
    // Stored under a name first, so that the load below finds it without a file.
    world.assets().put<TextureImage>("checker", tex);
    std::string error;
    MeshRenderer& quad = shape("quad", {0, 0, 0}, {1, 1, 1, 1}, "Unlit/Texture", Vec3(2.5f));
    quad.texture =
        AssetRef<TextureImage>{"checker", world.assets().load<TextureImage>("checker", error)};
    ASSERT_TRUE(quad.texture) << error;
    // The samples lie 15 pixels from the middle on both axes, inside the four quadrants and clear
    // of the seams where texels may blend.
    const int left = kWidth / 2 - 15, right = kWidth / 2 + 15;
    const int low = kHeight / 2 - 15, high = kHeight / 2 + 15;
    PixelBuffer p = frame();
    EXPECT_TRUE(near(pixel(p, left, low), {255, 0, 0}));
    EXPECT_TRUE(near(pixel(p, right, low), {0, 255, 0}));
    EXPECT_TRUE(near(pixel(p, left, high), {0, 0, 255}));
    EXPECT_TRUE(near(pixel(p, right, high), {255, 255, 255}));
    // The offset scrolls the texture and wraps around.
    quad.textureOffset = {0.5f, 0};
    p = frame();
    EXPECT_TRUE(near(pixel(p, left, low), {0, 255, 0}));
    EXPECT_TRUE(near(pixel(p, right, low), {255, 0, 0}));
}

TEST_F(Render, TextureAssetsLoadFromPngFiles) {
    const auto root =
        std::filesystem::path(testing::TempDir()) / ("render_assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "textures");
    // 3 * 2 pixels of 4 channels make 24 bytes. Different width and height expose a swap of the
    // two.
    PixelBuffer img{3, 2, 4, std::vector<uint8_t>(24, 0)};
    img.data[0] = 200; // bottom-left red
    img.data[3] = 255;
    std::string error;
    ASSERT_TRUE(writePng(root / "textures" / "spot.png", img, error)) << error;
    // The asset name "spot" stands for textures/spot.png under this root.
    world.assets().setRoot(root);
    auto loaded = world.assets().load<TextureImage>("spot", error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->pixels.width, 3);
    // If writing or reading alone turned the rows over, the red texel would come back in the top
    // row.
    EXPECT_EQ(loaded->pixels.pixel(0, 0)[0], 200) << "rows stay bottom to top";
    // A failed load gives an empty result, and the message must name the asset.
    EXPECT_FALSE(world.assets().load<TextureImage>("missing", error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST_F(Render, ReducedQualityDrawsSmallerButFillsTheWindow) {
    camera();
    shape("box", {0, 0, 0}, {1, 0.5f, 0, 1});
    renderer.setQualityLevel(0);
    // Half the resolution means drawing at 80 by 60 and stretching to the full 160 by 120, which
    // is still the size readFrame reports.
    EXPECT_EQ(qualityPreset(0).resolutionScale, 0.5f);
    const PixelBuffer p = frame();
    EXPECT_EQ(p.width, kWidth);
    EXPECT_TRUE(near(pixel(p, kWidth / 2, kHeight / 2), bytes(1, 0.5f, 0), 3));
    // The corner shows that the smaller picture was stretched over the whole window and not left
    // in one part of it.
    EXPECT_TRUE(near(pixel(p, 1, 1), bytes(0.1f, 0.2f, 0.3f), 3));
    LogCapture log(world.log());
    // A level above the highest is brought down to 2 and reported, not refused.
    renderer.setQualityLevel(7);
    EXPECT_EQ(renderer.qualityLevel(), 2);
    EXPECT_TRUE(log.contains("quality level 7"));
}

TEST_F(Render, DebugViewDrawsProvidedLinesOnlyWhenOn) {
    camera();
    shape("box", {0, 0, 0}, {0, 0, 0, 1}, "Unlit/Color", Vec3(5));
    const int id = renderer.addDebugProvider([](DebugLines& lines) {
        for (float y = -0.05f; y <= 0.05f; y += 0.01f) {
            lines.line({-3, y, -3}, {3, y, -3}, {0, 1, 0, 1});
        }
    });
    // The provider is registered but the debug view is still off, so the black box must stay
    // black.
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {0, 0, 0}));
    renderer.setDebugDraw(true);
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {0, 255, 0})) << "drawn over the box";
    EXPECT_GT(renderer.stats().debugLines, 0);
    // Removed by its id while the debug view stays on, so the missing lines are due to the
    // removal.
    renderer.removeDebugProvider(id);
    EXPECT_TRUE(near(pixel(frame(), kWidth / 2, kHeight / 2), {0, 0, 0}));
}

TEST_F(Render, ParticlesShow) {
    camera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    GameObject& o = world.createObject("Smoke");
    ParticleSystem& ps = o.addComponent<ParticleSystem>();
    // Without speed the particle stays at the origin, in the middle of the picture.
    ps.speed = 0;
    ps.size = 2;
    ps.color = {1, 1, 0, 1};
    ps.emit(1);
    const PixelBuffer p = frame();
    EXPECT_GT(pixel(p, kWidth / 2, kHeight / 2).x, 200);
    EXPECT_EQ(pixel(p, 2, 2).x, 0);
    // The system also emits by itself, so there can be more than the one requested.
    EXPECT_GE(renderer.stats().particles, 1);
}

// The children are unlit, so merging may change neither colour nor place. Their reds of about 64,
// 128 and 191 also show whether each part kept its own colour.
TEST_F(Render, CombinedChildrenLookTheSameInFewerDraws) {
    camera();
    GameObject& parent = world.createObject("Shelf");
    for (int i = 0; i < 3; ++i) {
        GameObject& c = world.createObject("Board", &parent);
        c.transform().setPosition({static_cast<float>(i) - 1, 0, 0});
        c.transform().setLocalScale({0.9f, 0.9f, 0.9f});
        auto& r = c.addComponent<MeshRenderer>();
        r.mesh = std::array{"box", "sphere", "cylinder"}[static_cast<size_t>(i)];
        r.shader = "Unlit/Color";
        r.color = {0.25f * static_cast<float>(i + 1), 0, 0, 1};
    }
    const PixelBuffer before = frame();
    // Copied now, because the stats describe the latest frame and the next one replaces them.
    const int drawsBefore = renderer.stats().drawCalls;
    ASSERT_EQ(combineChildMeshes(parent), 3);
    const PixelBuffer after = frame();
    EXPECT_LT(renderer.stats().drawCalls, drawsBefore);
    // One sample for each child: left, middle and right.
    for (const int x : {kWidth / 2 - 25, kWidth / 2, kWidth / 2 + 25}) {
        EXPECT_TRUE(near(pixel(after, x, kHeight / 2), pixel(before, x, kHeight / 2), 1)) << x;
    }
}

// The camera is at z = -5 and looks along +Z, so the boxes from z = -10 to -29 are behind it. The
// box at the origin shows that culling leaves visible things alone.
TEST_F(Render, ObjectsBehindTheCameraAreCulled) {
    camera();
    for (int i = 0; i < 20; ++i) {
        shape("box", {0, 0, -10.0f - static_cast<float>(i)}, {1, 1, 1, 1});
    }
    shape("box", {0, 0, 0}, {1, 1, 1, 1});
    frame();
    EXPECT_EQ(renderer.stats().objectsDrawn, 1);
    EXPECT_EQ(renderer.stats().objectsCulled, 20);
}

TEST_F(Render, UnknownMeshesAndLightTypesAreReportedOnce) {
    camera();
    shape("teapot", {0, 0, 0}, {1, 1, 1, 1});
    GameObject& lamp = world.createObject("Lamp");
    lamp.addComponent<Light>().lightType = "area";
    LogCapture log(world.log());
    // Two frames with the same two mistakes must still log each message once, or a bad name would
    // fill the log at every frame.
    frame();
    frame();
    EXPECT_EQ(log.count("unknown mesh \"teapot\""), 1u);
    EXPECT_EQ(log.count("unknown type \"area\""), 1u);
}

// ---- the renderer's savings: view culling, instancing, merged statics

// A lit room of static things under two lamps, all in one cell of merged statics, seen by a
// camera at kRoomEye. Shapes without levels of detail: merged round shapes keep their finest
// mesh, where one by one they get a coarser one at a distance.
constexpr Vec3 kRoomCentre{2.5f, 2.5f, 1};
// Five units before the centre of the room, looking along +Z at the wall behind the things.
constexpr Vec3 kRoomEye = kRoomCentre + Vec3{0, 0, -5};
// Borrowed pointers into the World that was passed in. Six things come first, in building order,
// and the wall is last; a pointer is dead once its object is destroyed.
struct StaticRoom {
    std::vector<MeshRenderer*> things;
};

StaticRoom buildStaticRoom(World& world) {
    StaticRoom room;
    const char* meshes[] = {"box", "plane", "quad", "box", "box", "box"};
    for (int i = 0; i < 6; ++i) {
        GameObject& o = world.createObject("Thing");
        o.setStatic(true);
        // Three columns at x offsets -1.4, 0 and 1.4, and two rows at y offsets -0.7 and 0.7.
        o.transform().setPosition(kRoomCentre + Vec3{static_cast<float>(i % 3) * 1.4f - 1.4f,
                                                     static_cast<float>(i / 3) * 1.4f - 0.7f, 0});
        o.transform().setEulerAngles({0, 30.0f * static_cast<float>(i), 10});
        o.transform().setLocalScale({0.8f, 0.5f, 0.6f});
        MeshRenderer& r = o.addComponent<MeshRenderer>();
        r.mesh = meshes[i];
        // The reds differ from 0.3 to 0.6, so a merge that lost the separate colours would show.
        r.color = {0.3f + 0.1f * static_cast<float>(i % 4), 0.5f, 0.7f, 1};
        room.things.push_back(&r);
    }
    GameObject& back = world.createObject("Wall");
    back.setStatic(true);
    back.transform().setPosition(kRoomCentre + Vec3{0, 0, 2});
    back.transform().setLocalScale({8, 6, 0.2f});
    MeshRenderer& wall = back.addComponent<MeshRenderer>();
    wall.color = {0.6f, 0.55f, 0.5f, 1};
    room.things.push_back(&wall);
    // Both lamps stand on the camera's side of the things, so the visible faces are shaded and
    // wrong normals would change the picture.
    for (const Vec3& at : {Vec3{-2, 2, -2}, Vec3{2.5f, -1, -1.5f}}) {
        GameObject& lamp = world.createObject("Lamp");
        lamp.transform().setPosition(kRoomCentre + at);
        Light& l = lamp.addComponent<Light>();
        l.range = 8;
        l.intensity = 1.2f;
    }
    return room;
}

// The largest difference of one channel between two frames.
int largestDifference(const PixelBuffer& a, const PixelBuffer& b) {
    int worst = 0;
    for (size_t i = 0; i < a.data.size() && i < b.data.size(); ++i) {
        // The worst channel is kept and not an average, so even a single wrong pixel is noticed.
        worst = std::max(worst, std::abs(int(a.data[i]) - int(b.data[i])));
    }
    // Pictures of different size count as the largest possible difference, so they cannot pass for
    // equal.
    return a.data.size() == b.data.size() ? worst : 255;
}

// Turns merging on and leaves the other options at their defaults.
RenderOptions merging() {
    RenderOptions o;
    o.staticCombining = true;
    return o;
}

// The reference setting: things are drawn one by one, and the other settings are compared with its
// picture.
RenderOptions allOff() {
    RenderOptions o;
    o.viewCulling = false;
    o.instancing = false;
    o.staticCombining = false;
    return o;
}

TEST_F(Render, MergedStaticsLookTheSameInFewerDraws) {
    camera(kRoomEye);
    buildStaticRoom(world);
    renderer.setOptions(allOff());
    const PixelBuffer plain = frame();
    EXPECT_EQ(renderer.stats().drawCalls, 7) << "one per renderer";
    RenderOptions instanced = allOff();
    instanced.instancing = true;
    renderer.setOptions(instanced);
    // Instancing must give exactly the same bytes.
    EXPECT_EQ(largestDifference(frame(), plain), 0);
    const int instancedDraws = renderer.stats().drawCalls;
    EXPECT_LT(instancedDraws, 7);
    renderer.setOptions(merging());
    const PixelBuffer merged = frame();
    // Merging may differ by 2, since positions and normals are transformed before drawing and can
    // round differently.
    EXPECT_LE(largestDifference(merged, plain), 2);
    EXPECT_EQ(renderer.stats().staticBatches, 1);
    // The seven renderers, wall included, end up in one batch and one draw call.
    EXPECT_EQ(renderer.stats().drawCalls, 1);
}

// A static thing that changes anyway is drawn as it is now, merged or not.
TEST_F(Render, StaticsThatChangeAnywayShowTheChange) {
    const struct {
        const char* what;
        std::function<void(MeshRenderer&)> change;
    } cases[] = {
        {"switched off", [](MeshRenderer& r) { r.gameObject().setActive(false); }},
        {"renderer disabled", [](MeshRenderer& r) { r.setEnabled(false); }},
        {"moved",
         [](MeshRenderer& r) {
             r.transform().setPosition({0.3f, 1.2f, -1});
         }},
        {"recoloured",
         [](MeshRenderer& r) {
             r.color = {1, 0, 0, 1};
         }},
        {"reshaped", [](MeshRenderer& r) { r.mesh = "sphere"; }},
        {"destroyed", [](MeshRenderer& r) { r.world().destroy(r.gameObject()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh World and Renderer for each case, so one change cannot affect the next. The
        // window is still the shared one.
        World room;
        Renderer& drawer = installRendering(room, *window);
        drawer.setOptions(merging());
        GameObject& eye = room.createObject("Camera");
        eye.transform().setPosition(kRoomEye);
        eye.addComponent<Camera>();
        StaticRoom built = buildStaticRoom(room);
        room.frame(0.02);
        const PixelBuffer before = drawer.readFrame();
        // Without a batch before the change, the comparison below would say nothing about merging.
        ASSERT_GT(drawer.stats().staticBatches, 0);
        // Number 4 is a box in the middle column of the upper row, so it is in plain view. In the
        // last case its pointer is dead after this call and is not used again.
        c.change(*built.things[4]);
        room.frame(0.02);
        const PixelBuffer merged = drawer.readFrame();
        // Only the options change here; the world does not step, so both pictures show the same
        // state.
        drawer.setOptions(allOff());
        const PixelBuffer plain = drawer.readFrame();
        // If the change could not be seen, a stale merged mesh would match the plain picture and
        // pass unnoticed.
        EXPECT_GT(largestDifference(plain, before), 40) << "the change shows";
        EXPECT_LE(largestDifference(merged, plain), 2);
    }
}

// The five boxes behind the camera are now submitted along with the visible one, which makes six.
// The picture must not change through them.
TEST_F(Render, WithoutViewCullingEverythingIsDrawn) {
    camera();
    for (int i = 0; i < 5; ++i) {
        shape("box", {0, 0, -10.0f - static_cast<float>(i)}, {1, 1, 1, 1});
    }
    shape("box", {0, 0, 0}, {0.2f, 0.8f, 0.4f, 1});
    RenderOptions noCulling;
    noCulling.viewCulling = false;
    renderer.setOptions(noCulling);
    const PixelBuffer p = frame();
    EXPECT_EQ(renderer.stats().objectsDrawn, 6);
    EXPECT_EQ(renderer.stats().objectsCulled, 0);
    EXPECT_TRUE(near(pixel(p, kWidth / 2, kHeight / 2), bytes(0.2f, 0.8f, 0.4f)));
}

TEST_F(Render, ShadersAlsoBuildAsGlslEs) {
    // GL calls need a current context, and the extension query below goes straight to GL.
    window->makeCurrent();
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    bool es3 = false;
    for (GLint i = 0; i < count; ++i) {
        const auto* name =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        es3 = es3 || std::string(name) == "GL_ARB_ES3_compatibility";
    }
    // Desktop GL accepts GLSL ES 3.00 sources only with this extension, so without it the test is
    // skipped instead of failing.
    if (!es3) {
        GTEST_SKIP() << "this GL cannot compile GLSL ES 3.00";
    }
    World esWorld;
    registerRenderTypes(esWorld);
    RendererConfig config;
    config.glslEs = true;
    // Built directly and not through installRendering, so that it can be given its own config. The
    // types were registered by hand above for the same reason.
    Renderer es(esWorld, *window, config);
    GameObject& cam = esWorld.createObject("Camera");
    cam.transform().setPosition({0, 0, -5});
    cam.addComponent<Camera>();
    auto& r = esWorld.createObject("Box").addComponent<MeshRenderer>();
    r.color = {1, 1, 1, 1};
    const PixelBuffer p = es.readFrame();
    EXPECT_GT(pixel(p, kWidth / 2, kHeight / 2).x, 10);
}

} // namespace

// ---- the glue to physics

class ParticleHits : public testing::Test {
protected:
    ParticleHits() {
        registerRenderTypes(world);
        installPhysics(world);
        // Comes last because it joins the particle and physics parts that the two calls before it
        // set up.
        connectParticlesToPhysics(world);
    }
    World world;
};

class PepperHit : public Component {
public:
    std::vector<std::string> hits;
    void onParticleCollision(GameObject& other) override { hits.push_back(other.name()); }
};

// The emitter has a collider above it on Hand and one below it on Nozzle, and particles start
// inside both. Neither may be reported; the enemy at z = 4 is the first thing they may hit.
TEST_F(ParticleHits, ParticlesHitCollidersButNotTheirOwnObject) {
    GameObject& hand = world.createObject("Hand");
    hand.addComponent<SphereCollider>().radius = 0.3f;
    GameObject& spray = world.createObject("Spray", &hand);
    auto& ps = spray.addComponent<ParticleSystem>();
    ps.collides = true;
    ps.shapeAngle = 0;
    ps.speed = 8;
    ps.emissionRate = 20;
    auto& report = spray.addComponent<PepperHit>();
    GameObject& nozzle = world.createObject("Nozzle", &spray);
    nozzle.addComponent<BoxCollider>().size = {0.2f, 0.2f, 3};
    GameObject& enemy = world.createObject("Vexa");
    enemy.transform().setPosition({0, 0, 4});
    enemy.addComponent<BoxCollider>();
    // One second in all. At speed 8 the first particles reach z = 4 after half a second, which
    // leaves time for hits.
    for (int i = 0; i < 50; ++i) {
        world.frame(0.02);
    }
    ASSERT_FALSE(report.hits.empty());
    for (const auto& h : report.hits) {
        EXPECT_EQ(h, "Vexa") << "the spray's own colliders are never hit";
    }
    // At 20 per second about 20 would be alive if none had died, so fewer than 15 shows that hits
    // remove them.
    EXPECT_LT(ps.particleCount(), 15u) << "particles die at the enemy";
}

// Draws a magenta corner in the render phase after the Renderer, as the UI does.
class CornerMarker : public Service {
public:
    void render() override {
        glEnable(GL_SCISSOR_TEST);
        // glClear ignores the viewport but respects the scissor box, so only the 10 by 10 corner
        // turns magenta.
        glScissor(0, 0, 10, 10);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Left on, the scissor would also cut off the drawing of the next frame.
        glDisable(GL_SCISSOR_TEST);
    }
};

TEST_F(Render, ScreenshotsHoldWhatLaterServicesDrewAndTheLoopPresentsAfterThem) {
    camera();
    // Added after the Renderer, so its render runs on top of the finished scene.
    world.addService<CornerMarker>();
    Input& input = world.addService<Input>();
    WindowInput feed(*window, input);
    const auto file = std::filesystem::path(testing::TempDir()) /
                      ("render_overlay-" + std::to_string(::getpid()) + ".png");
    int frames = 0;
    bool shot = false;
    FrameLoopOptions loop;
    loop.fixedFrameTime = 0.02;
    // Called when the frame is drawn but not yet presented, the moment at which a screenshot can
    // still hold what later services drew.
    loop.afterFrame = [&](World&) {
        EXPECT_TRUE(window->hasUnpresentedFrame());
        shot = renderer.screenshot(file);
        // Returns true after frames 1 and 2 and false after frame 3, which ends the loop and gives
        // the count of 3.
        return ++frames < 3;
    };
    EXPECT_EQ(runFrameLoop(world, feed, loop), 3);
    EXPECT_FALSE(window->hasUnpresentedFrame()) << "the loop presented the last frame";
    ASSERT_TRUE(shot);
    PixelBuffer png;
    std::string error;
    ASSERT_TRUE(readPng(file, png, error)) << error;
    EXPECT_TRUE(near(pixel(png, 2, 2), {255, 0, 255})) << "the later drawing is in the picture";
    // Outside the marker's corner the scene is untouched.
    EXPECT_TRUE(near(pixel(png, 40, 40), bytes(0.1f, 0.2f, 0.3f)));
    // With the frame presented there is nothing finished to read: a fresh scene is drawn.
    ASSERT_TRUE(renderer.screenshot(file));
    ASSERT_TRUE(readPng(file, png, error)) << error;
    // The fresh picture comes from the Renderer alone, so the magenta corner is gone.
    EXPECT_TRUE(near(pixel(png, 2, 2), bytes(0.1f, 0.2f, 0.3f)));
}

TEST(WindowOrientation, TurningTheWindowKeepsThingsRound) {
    // Repeated here because this test does not use the Render fixture, whose suite set-up does the
    // same.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowConfig config;
    config.longSide = 200;
    config.shortSide = 120;
    config.orientation = Orientation::Portrait;
    config.hidden = true;
    Window window(config);
    // Portrait puts the short side across, so 200 and 120 become 120 wide and 200 high.
    EXPECT_EQ(window.size(), glm::ivec2(120, 200));
    EXPECT_EQ(window.orientation(), Orientation::Portrait);

    World world;
    Renderer& renderer = installRendering(world, window);
    GameObject& eye = world.createObject("Eye");
    eye.transform().setPosition({0, 0, -5});
    eye.addComponent<Camera>().clearColor = {0, 0, 0, 1};
    MeshRenderer& ball = world.createObject("Ball").addComponent<MeshRenderer>();
    ball.mesh = "sphere";
    ball.shader = "Unlit/Color";

    // Width and height of the ball in pixels, through the middle of the frame.
    auto extent = [](const PixelBuffer& p) {
        glm::ivec2 n{0, 0};
        for (int x = 0; x < p.width; ++x) {
            // Counts bright pixels along the middle row, and below along the middle column. The
            // background is black, so only the ball counts.
            n.x += p.pixel(x, p.height / 2)[0] > 128 ? 1 : 0;
        }
        for (int y = 0; y < p.height; ++y) {
            n.y += p.pixel(p.width / 2, y)[0] > 128 ? 1 : 0;
        }
        return n;
    };
    for (const Orientation o : {Orientation::Portrait, Orientation::Landscape}) {
        window.setOrientation(o);
        EXPECT_EQ(window.orientation(), o);
        // No window event or world step in between: the renderer must take up the new size by
        // itself.
        const PixelBuffer p = renderer.readFrame();
        EXPECT_EQ(glm::ivec2(p.width, p.height), window.drawableSize());
        EXPECT_EQ(renderer.screenSize(), window.drawableSize());
        const glm::ivec2 n = extent(p);
        // An invisible ball would measure 0 by 0 and pass as round.
        EXPECT_GT(n.x, 5);
        // A projection still using the portrait aspect of 0.6 in the landscape window of 1.67
        // would make the ball about 2.8 times as wide as high.
        EXPECT_NEAR(n.x, n.y, 2) << "a ball stays round";
    }
}
