// The two-door wardrobe of the third bedroom, in the shipped house: walking in shuts both doors
// and slows the player; whichever door opens first, both open, the pace comes back at 8 and 6
// and the opening sound plays once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/triggerCloseGarderobdoor.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/player/FPSControllerNEW.h"
#include "tests/game/common/WakeUp.h"

namespace {

using engine::GameObject;

constexpr const char* kDoorV = "Bedroom3/TwoDoorWardrobe/GarderobDoorVHinge/GarderobDoorV";
constexpr const char* kDoorH = "Bedroom3/TwoDoorWardrobe/GarderobDoorHHinge/GarderobDoorH";
constexpr double kFrame = 0.02;

struct Wardrobe : ::testing::Test {
    std::unique_ptr<engine::World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});

    void SetUp() override {
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        s.setInt("DiffData", 1);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
        ASSERT_TRUE(game_test::wakeUp(*world, kFrame));
        // She waits in the cellar: the doors are the matter here.
        at("VexaParent").transform().setPosition({20, -3.7f, 5});
    }
    GameObject& at(const std::string& path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            world->frame(kFrame);
        }
    }
    game::FPSControllerNEW& controller() {
        return *at("Player").getComponent<game::FPSControllerNEW>();
    }
    float doorYaw(const char* path) { return at(path).transform().localEulerAngles().y; }
    // The opening sounds played within a step of door V since `since` (game time): other doors of
    // the house may open meanwhile.
    size_t opensAtDoorV(double since) {
        const engine::Vec3 v = at(kDoorV).transform().position();
        size_t n = 0;
        for (const auto& e : world->service<engine::AudioService>()
                                 .backendAs<engine::NullAudioBackend>()
                                 ->events()) {
            n += e.kind == engine::AudioEvent::Kind::Play && e.clip == "doorOpen" &&
                 e.time >= since && glm::distance(e.position, v) < 1.5f;
        }
        return n;
    }
    size_t plays(const std::string& clip) {
        return world->service<engine::AudioService>().backendAs<engine::NullAudioBackend>()->count(
            engine::AudioEvent::Kind::Play, clip);
    }
    // The player steps in between the open doors.
    void walkIn() {
        at("Player").transform().setPosition({19.4f, 5.1f, 15.1f});
        run(1);
    }
};

// Yaw as a signed angle, so that 260 and -100 compare.
float signedYaw(float yaw) {
    return yaw > 180 ? yaw - 360 : yaw;
}

TEST_F(Wardrobe, WalkingInShutsBothDoorsSlowsThePlayerAndHidesThem) {
    EXPECT_NEAR(signedYaw(doorYaw(kDoorV)), 100, 0.5f); // it stands open
    EXPECT_NEAR(signedYaw(doorYaw(kDoorH)), -100, 0.5f);
    const float backward = controller().backwardSpeed;
    const size_t shut = plays("doorClose");
    walkIn();
    EXPECT_NEAR(signedYaw(doorYaw(kDoorV)), 0, 0.5f);
    EXPECT_NEAR(signedYaw(doorYaw(kDoorH)), 0, 0.5f);
    EXPECT_EQ(at(kDoorV).tag(), "garderobDoorV");
    EXPECT_EQ(at(kDoorH).tag(), "garderobDoorH");
    EXPECT_EQ(controller().forwardSpeed, 1);
    EXPECT_EQ(controller().sidestepSpeed, 1);
    EXPECT_EQ(controller().backwardSpeed, backward);
    EXPECT_TRUE(at("PlayerControls/GarderobDoorButton").activeSelf());
    EXPECT_TRUE(at(kDoorV).getComponent<game::IfgarderobDoorOpens>()->doorsClosed);
    EXPECT_TRUE(at(kDoorH).getComponent<game::IfHgarderobDoorOpens>()->doorsClosed);
    EXPECT_TRUE(at("VexaParent").getComponent<game::EnemyAIVexa>()->playerHiding);
    EXPECT_EQ(plays("doorClose"), shut + 1);
}

TEST_F(Wardrobe, EitherDoorOpenedFirstOpensBothAndGivesBackThePace) {
    struct Case {
        const char* door;
        const char* clip;
    };
    for (const Case& c : {Case{kDoorV, game::kGardeOpenV}, Case{kDoorH, game::kGardeOpenH}}) {
        SCOPED_TRACE(c.clip);
        walkIn();
        const double opened = world->time().time;
        at(c.door).getComponent<engine::Animation>()->play(c.clip);
        run(1);
        EXPECT_NEAR(signedYaw(doorYaw(kDoorV)), 100, 0.5f);
        EXPECT_NEAR(signedYaw(doorYaw(kDoorH)), -100, 0.5f);
        EXPECT_EQ(at(kDoorV).tag(), "Untagged");
        EXPECT_EQ(at(kDoorH).tag(), "Untagged");
        EXPECT_EQ(controller().forwardSpeed, 8);
        EXPECT_EQ(controller().sidestepSpeed, 6);
        EXPECT_FALSE(at("PlayerControls/GarderobDoorButton").activeSelf());
        EXPECT_FALSE(at(kDoorV).getComponent<game::IfgarderobDoorOpens>()->doorsClosed);
        EXPECT_FALSE(at(kDoorH).getComponent<game::IfHgarderobDoorOpens>()->doorsClosed);
        EXPECT_EQ(opensAtDoorV(opened), 1u); // once, from door V
        // Out again, for the next case.
        at("Player").transform().setPosition({19.4f, 5.1f, 12.5f});
        run(0.5);
    }
}

// The button inside opens door V, and with it door H.
TEST_F(Wardrobe, TheButtonInsideOpensTheDoors) {
    walkIn();
    at("PlayerControls/GarderobDoorButton")
        .getComponent<engine::Button>()
        ->onClick.invoke(*at("PlayerControls/GarderobDoorButton").getComponent<engine::Button>(),
                         "onClick");
    run(1);
    EXPECT_NEAR(signedYaw(doorYaw(kDoorH)), -100, 0.5f);
    EXPECT_EQ(controller().forwardSpeed, 8);
}

// A day that ends with the player shut in wakes to the wardrobe standing open again, no open
// button on screen and the pace of a new day; the next walk in shuts it as the first did.
TEST_F(Wardrobe, ADayEndedShutInFindsItOpenOnTheNextDay) {
    walkIn();
    ASSERT_EQ(at(kDoorV).tag(), "garderobDoorV");
    at("Player").getComponent<game::playerCaught>()->explodingPlayer = true;
    run(8); // the end of the day
    ASSERT_TRUE(game_test::wakeUp(*world, kFrame));
    EXPECT_NEAR(signedYaw(doorYaw(kDoorV)), 100, 0.5f);
    EXPECT_NEAR(signedYaw(doorYaw(kDoorH)), -100, 0.5f);
    EXPECT_EQ(at(kDoorV).tag(), "Untagged");
    EXPECT_EQ(at(kDoorH).tag(), "Untagged");
    EXPECT_FALSE(at("PlayerControls/GarderobDoorButton").activeSelf());
    EXPECT_EQ(controller().forwardSpeed, 5);
    EXPECT_EQ(controller().sidestepSpeed, 5);
    walkIn();
    EXPECT_NEAR(signedYaw(doorYaw(kDoorV)), 0, 0.5f);
    EXPECT_NEAR(signedYaw(doorYaw(kDoorH)), 0, 0.5f);
    EXPECT_EQ(controller().forwardSpeed, 1);
}

// The doors count as shut from the start: an open clip before anyone hid still gives the pace
// of coming out.
TEST_F(Wardrobe, TheDoorsCountAsShutBeforeAnyoneHid) {
    EXPECT_TRUE(at(kDoorV).getComponent<game::IfgarderobDoorOpens>()->doorsClosed);
    at(kDoorV).getComponent<engine::Animation>()->play(game::kGardeOpenV);
    run(0.1);
    EXPECT_EQ(controller().forwardSpeed, 8);
    EXPECT_EQ(controller().sidestepSpeed, 6);
}

} // namespace
