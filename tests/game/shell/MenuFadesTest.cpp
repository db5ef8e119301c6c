// The menu's image fades on a small rig built here: the play button's fade-in that stops just
// under half opacity and then shows the other buttons, the delayed fade-out that never writes 0,
// and the panel that starts one more fade every frame while it is shown.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/shell/MenuFades.h"

using namespace engine;

namespace {

struct FadeRig {
    std::unique_ptr<World> world = vexa::makeWorld({});
    Image* image = nullptr;
    game::fadeText* fade = nullptr;
    std::vector<GameObject*> buttons;

    explicit FadeRig(float speed) {
        world->log().setStderrEnabled(false);
        auto& button = world->createObject("PlayButton");
        image = &button.addComponent<Image>();
        image->sprite = "plain";
        fade = &button.addComponent<game::fadeText>();
        fade->text = image->handleAs<Image>();
        fade->fadeTextSpeed = speed;
        fade->buttonEffect = "flash";
        fade->playButton = "plain";
        for (auto* field : {&fade->helpButton, &fade->quitButton, &fade->moreGamesButton}) {
            auto& b = world->createObject("Button");
            b.setActive(false);
            *field = b.handle();
            buttons.push_back(&b);
        }
    }
    bool buttonsShown() const {
        for (GameObject* b : buttons) {
            if (!b->activeSelf()) {
                return false;
            }
        }
        return true;
    }
    void frame(double dt) { world->frame(dt); }
};

TEST(MenuFades, ThePlayButtonStopsJustUnderHalfOpacityAfterHalfASecondThenFlashes) {
    constexpr double kDt = 1.0 / 64;
    FadeRig rig(1);
    rig.frame(kDt); // it starts: the first write
    EXPECT_EQ(rig.image->color.a, 0);
    double shownAt = -1;
    float lastAlpha = -1;
    for (int i = 1; i <= 64 && shownAt < 0; ++i) {
        lastAlpha = rig.image->color.a;
        rig.frame(kDt);
        if (rig.buttonsShown()) {
            shownAt = i * kDt;
        }
    }
    // The fade ends in the frame its parameter reaches 0.5; the buttons come in the next.
    EXPECT_GE(shownAt, 0.5);
    EXPECT_LE(shownAt, 0.5 + kDt);
    EXPECT_LT(rig.image->color.a, 0.5f);
    EXPECT_GT(rig.image->color.a, 0.5f - 2 * kDt);
    EXPECT_EQ(rig.image->color.a, lastAlpha) << "the end value is never written";
    EXPECT_EQ(rig.image->sprite, "flash");
    for (int i = 0; i < 4; ++i) { // 0.0625 s: past the flash's 0.05
        rig.frame(kDt);
    }
    EXPECT_EQ(rig.image->sprite, "plain");
    EXPECT_LT(rig.image->color.a, 0.5f);
}

TEST(MenuFades, AtSpeedZeroTheFadeHoldsItsStartValueAndNeverShowsTheButtons) {
    FadeRig rig(0);
    for (int i = 0; i < 500; ++i) {
        rig.frame(0.02);
    }
    EXPECT_EQ(rig.image->color.a, 0);
    EXPECT_FALSE(rig.buttonsShown());
    EXPECT_EQ(rig.image->sprite, "plain");
}

TEST(MenuFades, TheFadeOutWaitsTwoSecondsAndItsLastWriteIsForTheLastParameterBelowOne) {
    struct Case {
        float speed;
        float last; // the alpha left
    };
    // Quarter-second frames: the parameter steps by a quarter times the speed, exactly.
    for (const Case c : {Case{1, 0.25f}, Case{0.5f, 0.125f}, Case{2, 0.5f}}) {
        SCOPED_TRACE(c.speed);
        auto world = vexa::makeWorld({});
        auto& o = world->createObject("Glow");
        auto& image = o.addComponent<Image>();
        image.color.a = 0.7f;
        auto& fade = o.addComponent<game::fadeText1>();
        fade.text = image.handleAs<Image>();
        fade.fadeTextSpeed = c.speed;
        for (int i = 0; i < 8; ++i) { // it starts, then 1.75 s
            world->frame(0.25);
        }
        EXPECT_EQ(image.color.a, 0.7f) << "untouched before 2 s";
        world->frame(0.25);
        EXPECT_EQ(image.color.a, 1) << "the fade starts at 2 s from its start value";
        for (int i = 0; i < 40; ++i) {
            world->frame(0.25);
        }
        EXPECT_FLOAT_EQ(image.color.a, c.last);
        EXPECT_EQ(world->scheduler().runningCount(fade), 0u);
    }
}

TEST(MenuFades, WhileThePanelIsShownEveryFrameStartsOneMoreFadeAndTheYoungestShows) {
    constexpr double kDt = 1.0 / 64;
    for (float speed : {1.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        FadeRig rig(speed);
        auto& panel = rig.world->createObject("Menu");
        panel.setActive(false);
        auto& check = rig.world->createObject("Check").addComponent<game::checkIfEnabled>();
        check.Menu = panel.handle();
        check.playButton = rig.fade->gameObject().handle();
        for (int i = 0; i < 64; ++i) { // the start fade runs out
            rig.frame(kDt);
        }
        // The start fade: run out at speed 1; at speed 0 it waits for ever, with its fade.
        EXPECT_EQ(rig.world->scheduler().runningCount(*rig.fade), speed > 0 ? 0u : 2u);

        panel.setActive(true);
        auto running = [&] { return rig.world->scheduler().runningCount(*rig.fade); };
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                rig.frame(kDt);
            }
        };
        frames(64);
        const size_t after1s = running();
        // Resumed first in, first out: the fade started a frame ago writes last.
        EXPECT_FLOAT_EQ(rig.image->color.a, static_cast<float>(kDt) * speed);
        frames(64);
        // Each fade is two sequences, the request and the fade it waits for.
        if (speed > 0) {
            // Half a second of fades plus the 0.1 s tails: as many end each frame as start.
            EXPECT_EQ(running(), after1s);
            EXPECT_GE(after1s, 64u);
            EXPECT_LE(after1s, 2u * 64u);
        } else {
            EXPECT_EQ(running(), after1s + 2 * 64) << "one more fade a frame, none ends";
        }

        panel.setActive(false);
        frames(64); // the request of the panel's last frame is taken in the next
        const size_t hidden = running();
        frames(64);
        EXPECT_EQ(running(), hidden) << "no new fades";
        if (speed > 0) {
            EXPECT_EQ(hidden, 0u);
        }
    }
}

} // namespace
