// The apparitions' clocks, on a bare rig of their own objects: the second figure's fade in and out
// and her end at 21 s, the mannequin gone 35 s after the entry that began its watch, the face that
// flashes for a tenth of a second once, and the heads shown and destroyed on their delays.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/enemies/Apparitions.h"
#include "game/house/soundEffects.h"

namespace {

using engine::GameObject;
using Object = engine::Handle<GameObject>;

constexpr double kDt = engine::Time::kFixedDeltaTime;

struct Rig {
    std::unique_ptr<engine::World> world;
    double clock = 0; // seconds run since the rig was built

    Rig() {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
    }
    void frame() {
        world->frame(kDt);
        clock += kDt;
    }
    // Runs on to the given time since the rig was built.
    void until(double t) {
        while (clock + kDt / 2 < t) {
            frame();
        }
    }
};

// ---- the second figure --------------------------------------------------------------------------

struct Orlith {
    Rig rig;
    Object figure;
    engine::MeshRenderer* gown = nullptr;
    engine::MeshRenderer* hair = nullptr;
    engine::ParticleSystem* mist = nullptr;

    explicit Orlith(float fadeSpeed) {
        engine::World& w = *rig.world;
        GameObject& o = w.createObject("Orlith");
        o.setActive(false);
        figure = o.handle();
        gown = &w.createObject("Gown", &o).addComponent<engine::MeshRenderer>();
        GameObject& h = w.createObject("Hair", &o);
        hair = &h.addComponent<engine::MeshRenderer>();
        GameObject& m = w.createObject("Mist", &o);
        mist = &m.addComponent<engine::ParticleSystem>();
        gown->color.a = 0;
        hair->color.a = 0;
        auto& a = o.addComponent<game::orlithAppear>();
        a.fadeSpeed = fadeSpeed;
        a.orlithTexture = figure;
        a.orlithHairTexture = h.handle(); // inside the figure's group: moved once, not twice
        a.particleSys = m.handle();
        o.setActive(true); // as the scene or the teddy's placement switches her on
    }
    game::orlithAppear* appear() const {
        return figure ? figure->getComponent<game::orlithAppear>() : nullptr;
    }
};

TEST(ApparitionTiming, TheSecondFigureFadesInOutInOutAndIsGoneAt21Seconds) {
    struct Case {
        double at;
        bool fadingOut; // fadeUpDown
        bool misting;
        bool there;
    };
    // Just before and just after each step of her sequence: in 5, out 4, in 5, out 3, mist off,
    // 4 more, gone.
    const std::vector<Case> cases = {
        {0.1, false, true, true},  {4.9, false, true, true},    {5.1, true, true, true},
        {8.9, true, true, true},   {9.1, false, true, true},    {13.9, false, true, true},
        {14.1, true, true, true},  {16.9, true, true, true},    {17.1, true, false, true},
        {20.9, true, false, true}, {21.1, false, false, false},
    };
    Orlith o(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        o.rig.until(c.at);
        EXPECT_EQ(static_cast<bool>(o.figure), c.there);
        if (!c.there) {
            continue;
        }
        const game::orlithAppear& a = *o.appear();
        EXPECT_TRUE(a.OrlithAppear);
        EXPECT_EQ(a.fadeUpDown, c.fadingOut);
        EXPECT_EQ(o.mist->emitting, c.misting);
    }
}

// The alpha moves by 0.01 x fadeSpeed a second and is never clamped: at the house's fadeSpeed of
// 20 the second fade-in takes her past 1 and the last fade-out below 0.
TEST(ApparitionTiming, TheSecondFiguresAlphaMovesByFadeSpeedAndIsNotClamped) {
    struct Case {
        double at;
        float alpha; // 0.2 a second: in to 5 s, out to 9, in to 14, out after
    };
    const std::vector<Case> cases = {
        {2.5, 0.5f}, {5, 1.0f}, {9, 0.2f}, {14, 1.2f}, {20.5, -0.1f},
    };
    Orlith o(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        o.rig.until(c.at);
        // Within a frame or two of the step's edge.
        EXPECT_NEAR(o.gown->color.a, c.alpha, 0.2f * 2 * kDt + 1e-4f);
        EXPECT_FLOAT_EQ(o.hair->color.a, o.gown->color.a) << "the hair moves once, with the body";
    }
}

// ---- the mannequin ------------------------------------------------------------------------------

struct Mannequin {
    Rig rig;
    Object mannequin;
    engine::Collider* player = nullptr;

    Mannequin() {
        engine::World& w = *rig.world;
        GameObject& p = w.createObject("Player");
        p.setTag("Player");
        p.transform().setPosition({3, 0, 0});
        player = &p.addComponent<engine::BoxCollider>();
        GameObject& sounds = w.createObject("SoundEffects");
        sounds.addComponent<engine::AudioSource>();
        sounds.addComponent<game::soundEffects>();
        GameObject& m = w.createObject("Mannequin");
        m.addComponent<game::manikinMove>();
        mannequin = m.handle();
        rig.frame(); // it finds the player and the sound table
    }
    game::manikinMove* move() const {
        return mannequin ? mannequin->getComponent<game::manikinMove>() : nullptr;
    }
    void enter() { move()->onTriggerEnter(*player); }
};

// Each entry watches again and begins another timer; every timer ends the watch 5 s after it
// began, and the first to end takes the mannequin away, 35 s after the entry that began it.
TEST(ApparitionTiming, TheMannequinWatchesFiveSecondsAnEntryAndIsGone35SecondsAfterTheFirst) {
    struct Case {
        double at;
        bool enter; // the player walks in at this time
        bool watching;
        bool there;
    };
    const std::vector<Case> cases = {
        {1, true, true, true},      {5.9, false, true, true},    {6.1, false, false, true},
        {10, true, true, true},     {14.9, false, true, true},   {15.1, false, false, true},
        {35.9, false, false, true}, {36.1, false, false, false},
    };
    Mannequin m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        m.rig.until(c.at);
        if (c.enter) {
            m.enter();
        }
        EXPECT_EQ(static_cast<bool>(m.mannequin), c.there);
        if (c.there) {
            EXPECT_EQ(m.move()->startStopMoving, c.watching);
            EXPECT_TRUE(m.move()->soundPlayed);
        }
    }
}

// ---- the heads ----------------------------------------------------------------------------------

// The face shows for a tenth of a second when asked, and never again however often it is asked.
TEST(ApparitionTiming, TheFaceFlashesForATenthOfASecondOnce) {
    Rig rig;
    GameObject& face = rig.world->createObject("Face");
    face.setActive(false);
    auto& head = rig.world->createObject("Scare").addComponent<game::MomHead>();
    head.momFaceScare = face.handle();
    rig.frame();
    EXPECT_FALSE(face.activeSelf()) << "nothing asked yet";
    head.faceReady = true;
    rig.frame();
    EXPECT_TRUE(face.activeSelf());
    EXPECT_FALSE(head.faceReady);
    int shown = 1;
    for (int i = 0; i < 20; ++i) {
        rig.frame();
        shown += face.activeSelf();
    }
    EXPECT_EQ(shown, static_cast<int>(game::MomHead::kFlash / kDt + 0.5)) << "0.1 s of frames";
    EXPECT_TRUE(head.faceNot);
    head.faceReady = true;
    for (int i = 0; i < 20; ++i) {
        rig.frame();
        EXPECT_FALSE(face.activeSelf()) << "at most once";
    }
    EXPECT_TRUE(head.faceReady) << "the second request is never taken";
}

// A head shown 5 s after its object is switched on; one destroyed 1 s after.
TEST(ApparitionTiming, AHeadIsShownAfterFiveSecondsAndAFlyingOneDestroyedAfterOne) {
    Rig rig;
    engine::World& w = *rig.world;
    GameObject& head = w.createObject("Head");
    head.setActive(false);
    GameObject& fly = w.createObject("Fly");
    const Object flying = fly.handle();
    GameObject& later = w.createObject("ShowLater");
    later.setActive(false);
    later.addComponent<game::startMomHead>().head = head.handle();
    GameObject& gone = w.createObject("GoneLater");
    gone.setActive(false);
    gone.addComponent<game::selfDestructMomFly>().head = flying;
    rig.until(2); // nothing runs while their objects are off
    EXPECT_FALSE(head.activeSelf());
    EXPECT_TRUE(static_cast<bool>(flying));
    later.setActive(true);
    gone.setActive(true);
    rig.until(2.9);
    EXPECT_TRUE(static_cast<bool>(flying));
    rig.until(3.1);
    EXPECT_FALSE(static_cast<bool>(flying));
    rig.until(6.9);
    EXPECT_FALSE(head.activeSelf());
    rig.until(7.1);
    EXPECT_TRUE(head.activeSelf());
}

// The on-screen head looks right, then left, 10 s each, for as long as it lives.
TEST(ApparitionTiming, TheOnScreenHeadSwapsItsPictureEveryTenSeconds) {
    Rig rig;
    GameObject& picture = rig.world->createObject("HeadPicture");
    auto& image = picture.addComponent<engine::Image>();
    auto& head = picture.addComponent<game::movHead>();
    head.headR = "right";
    head.headL = "left";
    head.head = picture.handle();
    const std::vector<std::pair<double, std::string>> cases = {
        {0.1, "right"},  {9.9, "right"}, {10.1, "left"}, {19.9, "left"},  {20.1, "right"},
        {29.9, "right"}, {30.1, "left"}, {39.9, "left"}, {40.1, "right"}, {50.1, "left"},
    };
    for (const auto& [at, shown] : cases) {
        SCOPED_TRACE(at);
        rig.until(at);
        EXPECT_EQ(image.sprite, shown);
    }
}

} // namespace
