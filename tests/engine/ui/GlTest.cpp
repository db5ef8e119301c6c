// The UI drawn for real into an offscreen GL context: plain and textured images and text land
// where the layout put them. Skipped where no GL context can be made.
#include <cstdlib>
#include <filesystem>

// Has to precede SDL_opengl.h, which declares the extension functions only when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL.h>
#include <SDL_opengl.h>
#include <stb_image_write.h>
#include <unistd.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Install.h"
#include "engine/window/Window.h"

namespace engine::test {
namespace {

// Gives each test a hidden window with a current GL 3.3 core context. GoogleTest calls TearDown
// even after SetUp skipped, so both handles start null and are checked before release.
class OffscreenGl : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no video: " << SDL_GetError();
        }
        // The attributes apply to windows and contexts created afterwards, so they must be set
        // before SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window_ =
            SDL_CreateWindow("ui", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_) {
            GTEST_SKIP() << "no GL context: " << SDL_GetError();
        }
    }
    void TearDown() override {
        // Released in reverse order of creation: the context, its window, then SDL itself.
        if (context_) {
            SDL_GL_DeleteContext(context_);
        }
        if (window_) {
            SDL_DestroyWindow(window_);
        }
        SDL_Quit();
    }

    // GL counts y from the bottom edge, as the canvas positions below do, so layout coordinates
    // can be passed in unchanged.
    static std::array<uint8_t, 4> pixel(int x, int y) {
        std::array<uint8_t, 4> p{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
    }

    // Linear filtering may leak a step or two from the next texel.
    static ::testing::AssertionResult near(std::array<uint8_t, 4> actual,
                                           std::array<uint8_t, 4> expected) {
        for (size_t i = 0; i < 4; ++i) {
            // Checked per channel: for an expected 255, 251 passes and 250 fails.
            if (std::abs(int(actual[i]) - int(expected[i])) > 4) {
                return ::testing::AssertionFailure()
                       << int(actual[0]) << "," << int(actual[1]) << "," << int(actual[2]) << ","
                       << int(actual[3]);
            }
        }
        return ::testing::AssertionSuccess();
    }

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

TEST_F(OffscreenGl, DrawsImagesSpritesAndText) {
    const auto root =
        std::filesystem::temp_directory_path() / ("vexa-ui-gl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "textures");
    // Top row green, bottom row blue (PNG rows run top to bottom).
    const uint8_t pixels[4 * 4] = {0, 255, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    // The last argument is the row stride: 2 pixels of 4 bytes each.
    ASSERT_TRUE(stbi_write_png((root / "textures" / "split.png").c_str(), 2, 2, 4, pixels, 8));
    {
        // The inner scope destroys the world before its folder is removed and before TearDown
        // deletes the GL context.
        World world(WorldConfig{root, 1});
        auto& input = world.addService<Input>();
        input.setScreenSize({kWidth, kHeight});
        installUi(world, /*drawing=*/true);
        GameObject& canvas = world.createObject("Canvas");
        // The reference equals the screen size, so the scale is 1 and canvas units are pixels.
        canvas.addComponent<Canvas>().referenceResolution = {kWidth, kHeight};
        auto place = [&](const char* name, Vec2 min, Vec2 size) -> GameObject& {
            GameObject& o = world.createObject(name, &canvas);
            auto& rt = o.addComponent<RectTransform>();
            // With anchors and pivot in the bottom-left corner, anchoredPosition is the
            // rectangle's lower corner: "Sprite" covers x 160 to 320 and y 0 to 120.
            rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
            rt.anchoredPosition = min;
            rt.sizeDelta = size;
            return o;
        };
        place("Red", {0, 0}, {160, 120}).addComponent<Image>().color = {1, 0, 0, 1};
        place("Sprite", {160, 0}, {160, 120}).addComponent<Image>().sprite = "split";
        auto& text = place("Text", {0, 120}, {320, 120}).addComponent<Text>();
        // Arabic lam and alef followed by Latin letters, so one line mixes both writing
        // directions.
        text.text = "\u0644\u0627 WW";
        text.fontSize = 80;
        text.color = {1, 1, 1, 1};
        text.alignment = "MiddleCenter";
        text.rightToLeft = true;

        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        LogCapture log(world.log());
        world.frame(1.0 / 60);
        glFinish();
        // The streamed message is evaluated only on failure, so front() is never called on an
        // empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;

        // The centre of a plain colour, far from any edge, so it is compared exactly.
        EXPECT_EQ(pixel(80, 60), (std::array<uint8_t, 4>{255, 0, 0, 255}));
        // The sprite stands the right way up: green on top, blue below.
        EXPECT_TRUE(near(pixel(240, 90), {0, 255, 0, 255}));
        // The 2 x 2 image is stretched to 160 x 120, so y 30 and y 90 are the centres of its two
        // rows. x 240 falls between the columns, which hold the same colour.
        EXPECT_TRUE(near(pixel(240, 30), {0, 0, 255, 255}));
        int lit = 0;
        // Samples every second pixel both ways, 9600 in all. Red is enough, since the text is
        // white on black; the check asks for visible ink, not for particular shapes.
        for (int y = 120; y < kHeight; y += 2) {
            for (int x = 0; x < kWidth; x += 2) {
                lit += pixel(x, y)[0] > 128 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 100) << "the text left no mark";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    std::filesystem::remove_all(root);
}

// With the game's renderer the UI is one of its overlays: drawn over the cameras before the frame
// is presented, so screenshots show it too.
TEST(UiOverRenderer, IsInTheFrameTheRendererReadsBack) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<Window> window;
    // A window that cannot be made skips the test, as in the fixture above, but here it is
    // reported by an exception.
    try {
        WindowConfig config;
        config.longSide = 320;
        config.shortSide = 240;
        config.hidden = true;
        config.vsync = false;
        window = std::make_unique<Window>(config);
    } catch (const WindowError& e) {
        GTEST_SKIP() << e.what();
    }
    World world;
    auto& input = world.addService<Input>();
    input.setScreenSize({320, 240});
    Renderer& renderer = installRendering(world, *window);
    installUi(world, /*drawing=*/true);
    // Blue marks what the camera drew, so red can come only from the panel.
    world.createObject("Camera").addComponent<Camera>().clearColor = {0, 0, 1, 1};
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>().referenceResolution = {320, 240};
    GameObject& panel = world.createObject("Panel", &canvas);
    auto& rt = panel.addComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0.5f, 1}; // the left half
    // With no extra size the anchors alone set the rectangle: x 0 to 160 over the full height of
    // 240.
    rt.sizeDelta = {0, 0};
    panel.addComponent<Image>().color = {1, 0, 0, 1};

    world.frame(1.0 / 60);
    const PixelBuffer frame = renderer.readFrame();
    ASSERT_FALSE(frame.empty());
    // Both points lie in the middle of their half, and at mid-height, so the check does not depend
    // on whether rows run up or down.
    const uint8_t* left = frame.pixel(80, 120);
    const uint8_t* right = frame.pixel(240, 120);
    EXPECT_EQ((std::array<uint8_t, 3>{left[0], left[1], left[2]}),
              (std::array<uint8_t, 3>{255, 0, 0}));
    EXPECT_EQ((std::array<uint8_t, 3>{right[0], right[1], right[2]}),
              (std::array<uint8_t, 3>{0, 0, 255}));
}

} // namespace
} // namespace engine::test
