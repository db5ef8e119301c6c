/*
 * Feeds hand-made SDL events to a WindowInput and checks what the engine's Input reports, so no
 * real window or device is needed. The fixture's helpers each fill in one event and pass it on at
 * once; frame() then closes the frame, after which touches, axes and one-frame flags can be read.
 * Key state and screen size are also checked straight after an event, without a frame. Window
 * positions are converted to drawable pixels counted from the bottom left. The last test is
 * separate and tries loading the EGL library.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"

using namespace engine;

namespace {

// A 200x100 window on a screen of double density: 400x200 drawable pixels.
class WindowInputTest : public testing::Test {
protected:
    // Window size first, then drawable size; their ratio of 2 scales mouse positions in the tests
    // below.
    WindowInputTest() : feed(input, {200, 100}, {400, 200}) {}

    // The feed hands over what it gathered before the input takes its step, so the events sent
    // since the last call show up in this frame.
    void frame() {
        feed.finishFrame();
        input.input();
    }
    // Coordinates are in window units from the top left, as SDL gives them.
    void mouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        feed.handle(e);
    }
    // Position and relative motion are independent fields here: touches follow the position,
    // looking around follows the motion, so a test must pass values that agree.
    void mouseMove(int x, int y, int dx, int dy) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
        e.motion.yrel = dy;
        feed.handle(e);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        feed.handle(e);
    }
    void key(bool down, SDL_Keycode sym, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        feed.handle(e);
    }
    void windowEvent(Uint8 what, int a = 0, int b = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = a;
        e.window.data2 = b;
        feed.handle(e);
    }

    // Must stay declared before the feed, which is constructed from it: members are initialised in
    // declaration order.
    Input input;
    WindowInput feed;
};

TEST_F(WindowInputTest, LeftMouseDragIsTouchZeroInPixelsFromBottomLeft) {
    EXPECT_EQ(input.screenSize(), Vec2(400, 200));
    mouseButton(true, SDL_BUTTON_LEFT, 10, 20);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    // x is 10 * 2 = 20; y is flipped, 200 - 20 * 2 = 160.
    EXPECT_EQ(input.touches()[0].position, Vec2(20, 160));

    mouseMove(30, 20, 20, 0);
    mouseMove(40, 10, 10, -10);
    frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches()[0].position, Vec2(80, 180));
    // Both motions of the frame merge into one step, measured from the last frame's position: (80,
    // 180) - (20, 160).
    EXPECT_EQ(input.touches()[0].deltaPosition, Vec2(60, 20));

    frame();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);

    mouseButton(false, SDL_BUTTON_LEFT, 40, 10);
    frame();
    // A released touch is still listed for one frame, as Ended, and is gone in the next.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
    // Without a button held, motion is no touch.
    mouseMove(50, 50, 5, 5);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(WindowInputTest, MouseEventsMadeFromFingersAreNotASecondTouch) {
    // SDL marks mouse events it makes from touches with this id. The finger events arrive as well,
    // so counting these too would give two touches for one finger.
    mouseButton(true, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID);
    frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(WindowInputTest, FingersAreNumberedFromOneAndReuseFreedNumbers) {
    // Numbers follow the order of touching down, not SDL's ids: 9001 becomes 1 and 42 becomes 2.
    // Number 0 belongs to the mouse.
    finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
    frame();
    ASSERT_NE(input.touchByFinger(1), nullptr);
    ASSERT_NE(input.touchByFinger(2), nullptr);
    // Fractions scale by the drawable size: 0.25 * 400 = 100 and 200 - 0.25 * 200 = 150.
    EXPECT_EQ(input.touchByFinger(1)->position, Vec2(100, 150));
    EXPECT_EQ(input.touchByFinger(2)->position, Vec2(200, 0));

    finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    finger(SDL_FINGERMOTION, 42, 0.75f, 1.0f);
    frame();
    EXPECT_EQ(input.touchByFinger(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.touchByFinger(2)->phase, TouchPhase::Moved);

    // Finger 1 was reported as Ended in the last frame, so its number is free again and goes to
    // this new finger.
    finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    frame();
    ASSERT_NE(input.touchByFinger(1), nullptr);
    EXPECT_EQ(input.touchByFinger(1)->phase, TouchPhase::Began);
    // A finger SDL never reported down is ignored.
    finger(SDL_FINGERUP, 555, 0.5f, 0.5f);
    frame();
    // The new finger and the one still held; the unknown id added nothing.
    EXPECT_EQ(input.touchCount(), 2);
}

TEST_F(WindowInputTest, KeysDriveTheMoveAxes) {
    struct Case {
        std::vector<std::pair<SDL_Keycode, SDL_Scancode>> held;
        float vertical;
        float horizontal;
    };
    // Opposite keys cancel to 0, and two keys for the same direction still give 1, not 2.
    const Case cases[] = {
        {{}, 0, 0},
        {{{SDLK_w, SDL_SCANCODE_W}}, 1, 0},
        {{{SDLK_DOWN, SDL_SCANCODE_DOWN}}, -1, 0},
        {{{SDLK_a, SDL_SCANCODE_A}, {SDLK_UP, SDL_SCANCODE_UP}}, 1, -1},
        {{{SDLK_RIGHT, SDL_SCANCODE_RIGHT}, {SDLK_d, SDL_SCANCODE_D}}, 0, 1},
        {{{SDLK_w, SDL_SCANCODE_W}, {SDLK_s, SDL_SCANCODE_S}}, 0, 0},
    };
    for (const auto& c : cases) {
        for (const auto& [sym, code] : c.held) {
            key(true, sym, code);
        }
        frame();
        EXPECT_EQ(input.axis("Vertical"), c.vertical);
        EXPECT_EQ(input.axis("Horizontal"), c.horizontal);
        // Everything is released again, so the next case starts with both axes at 0.
        for (const auto& [sym, code] : c.held) {
            key(false, sym, code);
        }
        frame();
        EXPECT_EQ(input.axis("Vertical"), 0);
        EXPECT_EQ(input.axis("Horizontal"), 0);
    }
    key(true, SDLK_w, SDL_SCANCODE_W);
    // No frame() in between: held keys change as soon as the event is handled.
    EXPECT_TRUE(input.keyHeld("w"));
    // The names the jump and crouch keys of the player's controls listen for.
    key(true, SDLK_SPACE, SDL_SCANCODE_SPACE);
    key(true, SDLK_c, SDL_SCANCODE_C);
    EXPECT_TRUE(input.keyHeld("space"));
    EXPECT_TRUE(input.keyHeld("c"));
    key(false, SDLK_SPACE, SDL_SCANCODE_SPACE);
    EXPECT_FALSE(input.keyHeld("space"));
}

TEST_F(WindowInputTest, RightDragLooksByItsLengthForOneFrameUnclamped) {
    constexpr float kPerPixel = 1.0f / 600; // as the touch look area
    mouseButton(true, SDL_BUTTON_RIGHT, 50, 50);
    mouseMove(55, 46, 5, -4);
    frame();
    // The look uses SDL's relative motion as it comes, without the screen's density factor of 2
    // that positions get.
    EXPECT_FLOAT_EQ(input.axisDrag("Mouse X"), 5 * kPerPixel);
    // SDL's y grows downwards, so a motion of -4 becomes +4.
    EXPECT_FLOAT_EQ(input.axisDrag("Mouse Y"), 4 * kPerPixel) << "dragging up looks up";
    EXPECT_EQ(input.touchCount(), 0) << "the right button is no touch";
    mouseMove(355, 46, 300, 0); // a fast flick travels its whole length
    frame();
    // 300 / 600 = 0.5 in a single frame, delivered whole.
    EXPECT_FLOAT_EQ(input.axisDrag("Mouse X"), 300 * kPerPixel);
    EXPECT_FLOAT_EQ(input.axisDrag("Mouse Y"), 0.0f);
    EXPECT_FLOAT_EQ(input.axisTravel("Mouse X", 1.0f / 30), input.axisTravel("Mouse X", 1.0f / 120))
        << "the frame rate does not change how far it turns";
    frame();
    EXPECT_FLOAT_EQ(input.axisDrag("Mouse X"), 0.0f) << "no motion, no look";
    mouseButton(false, SDL_BUTTON_RIGHT, 355, 46);
    // The right button is up by now, so this motion must not turn the view.
    mouseMove(365, 46, 10, 0);
    frame();
    EXPECT_FLOAT_EQ(input.axisDrag("Mouse X"), 0.0f);
    // The left button is the touch, not the look, unless asked.
    mouseButton(true, SDL_BUTTON_LEFT, 365, 46);
    mouseMove(370, 46, 5, 0);
    frame();
    EXPECT_FLOAT_EQ(input.axisDrag("Mouse X"), 0.0f);
}

TEST(WindowInputConfigTest, LeftDragCanLookToo) {
    Input input;
    WindowInput feed(input, {100, 100}, {100, 100}, WindowInputConfig{0.05f, true});
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    feed.handle(e);
    // The members of SDL_Event share one storage, so it is cleared to keep button data from being
    // read as motion.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = -10;
    feed.handle(e);
    feed.finishFrame();
    // -10 units at the configured 0.05 each.
    EXPECT_FLOAT_EQ(input.axisDrag("Mouse X"), -0.5f);
}

TEST_F(WindowInputTest, EscapeIsTheBackKeyOncePerPress) {
    key(true, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    // Marked as a repeat, like the one sent in the next frame; only the first event may count as a
    // press.
    key(true, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true);
    frame();
    EXPECT_TRUE(input.backPressed());
    key(true, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true);
    frame();
    EXPECT_FALSE(input.backPressed()) << "key repeat is not a new press";
}

TEST_F(WindowInputTest, FocusChangesAreBackgroundAndForeground) {
    mouseButton(true, SDL_BUTTON_LEFT, 10, 10);
    frame();
    // No button-up is sent, so the held touch has to be ended by the loss of focus itself.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    frame();
    EXPECT_TRUE(input.wentToBackground());
    EXPECT_FALSE(input.cameToForeground());
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended) << "no touch stays stuck down";
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    frame();
    EXPECT_TRUE(input.cameToForeground());
    // The background flag lasts a single frame as well and must not linger once focus is back.
    EXPECT_FALSE(input.wentToBackground());
}

TEST_F(WindowInputTest, ResizeSetsTheScreenSizeAndCloseRequestsQuit) {
    // The density factor from construction is kept: 100 * 2 by 300 * 2 pixels. The new size
    // applies at once, before any frame.
    windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 100, 300); // turned to portrait
    EXPECT_EQ(input.screenSize(), Vec2(200, 600));
    EXPECT_FALSE(feed.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    feed.handle(quit);
    EXPECT_TRUE(feed.quitRequested());
}

} // namespace

// Needs an EGL library installed where the tests run. A named library that is missing must fail
// and not fall back to the system's.
TEST(EglLibrary, LoadsTheSystemsOrTheNamedOneAndNotAMissingOne) {
    EXPECT_TRUE(engine::eglLibraryLoads(nullptr));
    EXPECT_TRUE(engine::eglLibraryLoads(""));
    EXPECT_TRUE(engine::eglLibraryLoads("libEGL.so.1"));
    EXPECT_FALSE(engine::eglLibraryLoads("/nonexistent/libEGL.so.1"));
}
