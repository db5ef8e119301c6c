// The endings on the shipped "EndScene": which one plays by "teddyInPlace" and "DiffData", their
// timelines up to the menu, the fog and the fading figure, and the time scale afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/settings/Settings.h"
#include "game/daycycle/EndScene.h"

namespace {

using engine::GameObject;

// Loads EndScene with the stored values a test picks and steps it through time. The constructor
// stores the settings and loads the scene, runTo advances it in fixed frames and notes when the
// menu appears, and the tests read the scene's state between those calls. Use end() and references
// taken from the scene only while EndScene is still the current scene.
struct Ending {
    std::unique_ptr<engine::World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    // Stays -1 until runTo first sees the menu, then keeps that moment.
    double menuAt = -1;

    // The settings go in before the load so the scene finds them from its first step. The time
    // scale is set after the load, so it is the speed the first frame starts with.
    Ending(int teddy, int diff, double timeScale = 1) {
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        s.setInt("teddyInPlace", teddy);
        s.setInt("DiffData", diff);
        std::vector<std::string> errors;
        EXPECT_TRUE(world->loadSceneNow("EndScene", &errors));
        world->time().timeScale = timeScale;
    }
    game::startEndScene& end() {
        return *world->findByPath("EndController")->getComponent<game::startEndScene>();
    }
    // Also false when a parent is switched off or when the path finds nothing.
    bool shown(const char* path) {
        const GameObject* o = world->findByPath(path);
        return o && o->activeInHierarchy();
    }
    int teddyStored() { return world->service<engine::Settings>().getInt("teddyInPlace"); }
    // Runs frames of a tenth of a second while the next one ends by `t` seconds after the load.
    void runTo(double t) {
        // The 1e-6 keeps a frame that ends on `t` despite rounding: from 0, runTo(0.1) runs one
        // frame because 0.1 < 0.100001. Unscaled time lets the loop finish even at time scale 0.
        // Once the scene has changed, further calls do nothing.
        while (world->time().unscaledTime + 0.1 < t + 1e-6 && world->sceneName() == "EndScene") {
            world->frame(0.1);
            if (world->sceneName() == "Menu" && menuAt < 0) {
                menuAt = world->time().unscaledTime;
            }
        }
    }
};

TEST(Endings, TheTeddyHomeOnNormalGivesTheSecondEnding) {
    Ending e(1, 0);
    e.runTo(0.1);
    EXPECT_TRUE(e.shown("Ending2/EndCamera2"));
    EXPECT_FALSE(e.shown("Ending1/EndCamera1"));
    EXPECT_TRUE(e.shown("Ending2/Vexa2/TeddyHome"));
    EXPECT_FALSE(e.shown("Ending2/Vexa2/TeddyAlone"));
    EXPECT_TRUE(e.shown("Canvas/TheEnd"));
    EXPECT_FALSE(e.shown("Canvas/TheEndPractice"));
    auto& orlith =
        *e.world->findByPath("Ending2/Vexa2/Orlith")->getComponent<engine::MeshRenderer>();
    // Taken before the fade begins, as the level that both later comparisons use.
    const float alpha = orlith.color.a;
    e.runTo(6.9);
    EXPECT_FALSE(e.end().orlithFade);
    EXPECT_EQ(orlith.color.a, alpha);
    e.runTo(7.5);
    EXPECT_TRUE(e.end().orlithFade);
    EXPECT_TRUE(e.end().fog);
    EXPECT_LT(orlith.color.a, alpha);
    EXPECT_EQ(e.teddyStored(), 1);
    // The stored teddy is still 1 at 7.5 s and must be 0 by 10.05 s, well before the menu.
    e.runTo(10.05);
    EXPECT_EQ(e.teddyStored(), 0);
    e.runTo(16.95);
    EXPECT_EQ(e.world->sceneName(), "EndScene");
    e.runTo(17.2);
    EXPECT_EQ(e.world->sceneName(), "Menu");
    // The menu is only noticed at the end of a 0.1 s frame, so the tolerance is one frame and a
    // little more.
    EXPECT_NEAR(e.menuAt, 17.0, 0.11);
}

TEST(Endings, PracticeWithoutTheTeddyShowsTheFigureAtHomeWithoutFogAndLastsLonger) {
    Ending e(0, 4);
    e.runTo(0.1);
    EXPECT_TRUE(e.shown("Ending1/EndCamera1"));
    EXPECT_FALSE(e.shown("Ending1/Vexa1"));
    EXPECT_TRUE(e.shown("Vexa3Home"));
    EXPECT_TRUE(e.shown("Canvas/TheEndPractice"));
    EXPECT_FALSE(e.shown("Canvas/TheEnd"));
    const float fogEnd = engine::RenderSettings::current(*e.world).fogEndDistance;
    bool fogged = false;
    bool sounded = false;
    // Each turn runs exactly one frame, so fog or sound that came on only briefly would still be
    // caught. The limit stays short of the menu at 23 s because end() needs the scene.
    while (e.world->sceneName() == "EndScene" && e.world->time().unscaledTime < 22.9) {
        e.runTo(e.world->time().unscaledTime + 0.1);
        fogged = fogged || e.end().fog;
        sounded = sounded || e.shown("EndSound");
    }
    EXPECT_FALSE(fogged);
    EXPECT_FALSE(sounded);
    EXPECT_EQ(engine::RenderSettings::current(*e.world).fogEndDistance, fogEnd);
    EXPECT_EQ(e.world->sceneName(), "EndScene");
    e.runTo(23.2);
    EXPECT_NEAR(e.menuAt, 23.0, 0.11);
    // The first ending leaves the stored teddy as it was.
    EXPECT_EQ(e.teddyStored(), 0);
}

TEST(Endings, AnythingButOneGivesTheFirstEndingWithItsFogAndSound) {
    // 2 and -1 show that the value is compared with 1 and not merely with zero. They also make the
    // later check of the stored value meaningful, since a reset to 0 would go unnoticed with 0
    // alone.
    for (int teddy : {0, 2, -1}) {
        SCOPED_TRACE(teddy);
        Ending e(teddy, 0);
        e.runTo(9.05);
        EXPECT_TRUE(e.shown("Ending1/Vexa1"));
        EXPECT_FALSE(e.shown("Ending2/Vexa2"));
        EXPECT_TRUE(e.end().fog);
        EXPECT_FALSE(e.shown("EndSound"));
        e.runTo(10.05);
        EXPECT_TRUE(e.shown("EndSound"));
        EXPECT_EQ(e.teddyStored(), teddy);
        e.runTo(17.2);
        EXPECT_NEAR(e.menuAt, 17.0, 0.11);
    }
}

TEST(Endings, TheFogStopsAtExactlyZero) {
    Ending e(0, 0);
    auto& render = engine::RenderSettings::current(*e.world);
    e.runTo(7.05);
    ASSERT_TRUE(e.end().fog);
    // 9 a second from the scene's 60: it would pass 0 in a frame that does not end on it.
    e.runTo(14.5);
    // From about 7 s the fog needs 60 / 9, or 6.7 s, so it is through by 14.5 s. At 0.9 a frame,
    // 66 frames leave 0.6 and the next step would give -0.3, hence the exact comparison with 0.
    EXPECT_FALSE(e.end().fog);
    EXPECT_EQ(render.fogEndDistance, 0.0f);
}

TEST(Endings, TheFigureFadesOnBelowZero) {
    Ending e(1, 0);
    auto& orlith =
        *e.world->findByPath("Ending2/Vexa2/Orlith")->getComponent<engine::MeshRenderer>();
    e.runTo(16.9);
    // Unlike the fog distance, the alpha has no lower stop, and the fade flag is still on just
    // before the menu.
    EXPECT_LT(orlith.color.a, 0.0f);
    EXPECT_TRUE(e.end().orlithFade);
}

TEST(Endings, TheMenuComesAtNormalSpeedWhateverTheSpeedAtTheLoad) {
    // At 0.0 scaled time would stand still, so reaching the menu shows that the ending does not
    // hang on the speed it was loaded with.
    for (double scale : {0.0, 0.5, 1.0}) {
        SCOPED_TRACE(scale);
        Ending e(0, 0, scale);
        e.runTo(17.2);
        EXPECT_EQ(e.world->sceneName(), "Menu");
        EXPECT_EQ(e.world->time().timeScale, 1.0);
    }
}

} // namespace
