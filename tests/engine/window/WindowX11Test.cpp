// A window on an X server (a private Xvfb): opened through EGL, through GLX when EGL cannot
// load, and refused with both reasons when neither can.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/window/Window.h"

using namespace engine;

namespace {

// An Xvfb on a free display for the life of the fixture, or none when it is not installed.
class X11Window : public testing::Test {
protected:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        xvfb_ = fork();
        ASSERT_GE(xvfb_, 0);
        if (xvfb_ == 0) {
            close(fds[0]);
            // The server runs without the sanitizer runtime the test programs may preload.
            unsetenv("LD_PRELOAD");
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            GTEST_SKIP() << "no Xvfb to open a window on";
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_VIDEO_X11_FORCE_EGL");
    }
    void TearDown() override {
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
    }

    static WindowConfig hidden() {
        WindowConfig c;
        c.longSide = 320;
        c.shortSide = 200;
        c.hidden = true;
        c.vsync = false;
        return c;
    }

private:
    pid_t xvfb_ = -1;
};

struct LibraryCase {
    const char* what;
    std::optional<const char*> eglLibrary; // SDL_VIDEO_EGL_DRIVER, unset when empty
};

} // namespace

TEST_F(X11Window, OpensThroughEglOrElseGlx) {
    const LibraryCase cases[] = {{"EGL", std::nullopt},
                                 {"GLX, EGL missing", "/nonexistent/libEGL.so.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.eglLibrary) {
            setenv("SDL_VIDEO_EGL_DRIVER", *c.eglLibrary, 1);
        } else {
            unsetenv("SDL_VIDEO_EGL_DRIVER");
        }
        std::optional<Window> window;
        ASSERT_NO_THROW(window.emplace(hidden()));
        EXPECT_EQ(window->videoDriver(), "x11");
        EXPECT_EQ(window->drawableSize(), glm::ivec2(320, 200));
        EXPECT_NE(window->glDescription().find("Core Profile"), std::string::npos)
            << window->glDescription();
    }
}

TEST_F(X11Window, NeitherEglNorGlxGivesBothReasons) {
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1);
    setenv("SDL_OPENGL_LIBRARY", "/nonexistent/libGL.so.1", 1);
    try {
        Window window(hidden());
        FAIL() << "opened without a GL library";
    } catch (const WindowError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("EGL"), std::string::npos) << what;
        EXPECT_NE(what.find("without EGL"), std::string::npos) << what;
    }
}
