/*
 * Checks the single label that sums up the enemy's many flags. The label is worked out from the
 * flags whenever it is read, so the tests set flags and read the result back, first on bare
 * enemies and then through reflection in a room. The last test steps the room and counts the log
 * lines that mode changes produce.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EnemyRoom.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "game/enemies/EnemyMode.h"

using enemytest::Room;
using game::EnemyAIVexa;
using game::EnemyMode;

namespace {

// One row of the table: set changes a default enemy, and label is the mode expected from that
// alone.
struct Case {
    const char* name;
    std::function<void(EnemyAIVexa&)> set;
    const char* label;
};

// Common start for the hiding rows: a hunt, a hidden player and a distance of 3.5, which counts as
// within reach. The rows then add the hiding place and, where needed, another distance.
void followHiddenPlayer(EnemyAIVexa& e) {
    e.huntPlayer = e.vexaIsFollow = true;
    e.playerHiding = true;
    e.distanceWaypoint = 3.5f;
}

// A scene-data context that resolves nothing: the label must not need one.
class NoContext : public engine::FieldContext {
public:
    // Keeps only a reference, so the world must outlive the context.
    explicit NoContext(engine::World& world) : world_(world) {}
    engine::GameObject* resolveObject(const std::string&, std::string& error) override {
        // Failure is reported through the error text together with a null result.
        error = "no objects here";
        return nullptr;
    }
    engine::World& world() override { return world_; }
    // Throws, so a label that tried to use assets would make the test fail loudly.
    engine::Assets& assets() override { throw std::logic_error("no assets here"); }

private:
    engine::World& world_;
};

} // namespace

TEST(EnemyMode, LabelFollowsTheFlagsThatDecideWhatTheEnemyDoes) {
    // Rows with several flags fix which mode wins. Catching beats knocked out, which beats blind;
    // a hiding check beats a door, a door beats a hunt, a hunt beats a search, and a search beats
    // a noise.
    const Case cases[] = {
        {"fresh enemy", [](EnemyAIVexa&) {}, "patrol"},
        {"waiting at a waypoint", [](EnemyAIVexa& e) { e.waypointStop = true; }, "patrol"},
        {"heard a noise", [](EnemyAIVexa& e) { e.vexaHearObject = true; }, "noise"},
        {"searching at the noise target",
         [](EnemyAIVexa& e) { e.vexaHearObject = e.startTimerSearch = e.VexaSearching = true; },
         "search"},
        {"searching after lost sight",
         [](EnemyAIVexa& e) { e.startTimerSearch = e.VexaSearching = true; }, "search"},
        {"prison search countdown", [](EnemyAIVexa& e) { e.startTimerSearch = true; }, "search"},
        {"hunting", [](EnemyAIVexa& e) { e.huntPlayer = e.vexaIsFollow = true; }, "hunt"},
        {"hunt overrides a search",
         [](EnemyAIVexa& e) { e.huntPlayer = e.vexaIsFollow = e.startTimerSearch = true; }, "hunt"},
        {"closed door ahead on patrol", [](EnemyAIVexa& e) { e.vexaSeeDoor = true; }, "door"},
        {"locked door ahead while hunting",
         [](EnemyAIVexa& e) { e.huntPlayer = e.vexaIsFollow = e.vexaSeeLockedDoor = true; },
         "door"},
        {"given up on a locked door", [](EnemyAIVexa& e) { e.stopSeeLockedDoor = true; }, "patrol"},
        {"under a bed, within reach",
         [](EnemyAIVexa& e) {
             followHiddenPlayer(e);
             e.playerHidingUnderBed = true;
         },
         "hiding check"},
        {"in the backyard coffin, within reach",
         [](EnemyAIVexa& e) {
             followHiddenPlayer(e);
             e.playerHidingInCoffinBackyard = true;
         },
         "hiding check"},
        {"under a bed, still walking there",
         [](EnemyAIVexa& e) {
             followHiddenPlayer(e);
             e.playerHidingUnderBed = true;
             // Replaces the 3.5 set by the helper, so it has to come after that call. At 4.0 the
             // enemy is still on its way and the label stays at hunt.
             e.distanceWaypoint = 4.0f;
         },
         "hunt"},
        {"in the car, not beside it",
         [](EnemyAIVexa& e) {
             // For the car, the distance of 3.5 is not enough. The enemy must also be standing
             // beside it, as the next row shows.
             followHiddenPlayer(e);
             e.playerHidingInCar = true;
         },
         "hunt"},
        {"in the car, beside it",
         [](EnemyAIVexa& e) {
             followHiddenPlayer(e);
             e.playerHidingInCar = e.vexaStandBesideCar = true;
         },
         "hiding check"},
        {"hiding near a patrolling enemy",
         [](EnemyAIVexa& e) {
             // Without a hunt, neither the hidden player nor a distance of 1 matters.
             e.playerHidingUnderBed = true;
             e.distanceWaypoint = 1;
         },
         "patrol"},
        {"hiding check at a closed door",
         [](EnemyAIVexa& e) {
             followHiddenPlayer(e);
             e.playerHidingInCoffin = e.vexaSeeDoor = true;
         },
         "hiding check"},
        {"pepper reaction", [](EnemyAIVexa& e) { e.hitByPepperStart = true; }, "blind"},
        {"blind and hearing", [](EnemyAIVexa& e) { e.hitByPepper = e.vexaHearObject = true; },
         "blind"},
        {"arrow", [](EnemyAIVexa& e) { e.hitByArrow = e.ragdollSpawn = true; }, "knocked out"},
        {"gun", [](EnemyAIVexa& e) { e.hitByGun = true; }, "knocked out"},
        {"car", [](EnemyAIVexa& e) { e.hitByCar = true; }, "knocked out"},
        {"freeze trap", [](EnemyAIVexa& e) { e.freeze = true; }, "knocked out"},
        {"sauna", [](EnemyAIVexa& e) { e.bastuKilled = true; }, "knocked out"},
        {"knocked out while blind", [](EnemyAIVexa& e) { e.hitByPepper = e.hitByGun = true; },
         "knocked out"},
        {"catch by distance",
         [](EnemyAIVexa& e) {
             e.huntPlayer = e.vexaIsFollow = true;
             e.attackingPlayer = e.playerGetCaught = true;
         },
         "catching"},
        {"found under a bed",
         [](EnemyAIVexa& e) {
             // Looking under the bed counts as catching by itself; playerGetCaught is not set
             // here.
             followHiddenPlayer(e);
             e.playerHidingUnderBed = e.vexaLookUnderBed = true;
         },
         "catching"},
        {"catch while knocked out", [](EnemyAIVexa& e) { e.playerGetCaught = e.freeze = true; },
         "catching"},
    };
    for (const Case& c : cases) {
        // A new enemy for each row keeps flags from leaking into the next one.
        EnemyAIVexa enemy;
        c.set(enemy);
        // The free functions and the member must give the same answer for the same flags.
        EXPECT_EQ(modeLabel(enemyModeOf(enemy)), c.label) << c.name;
        EXPECT_EQ(enemy.mode(), c.label) << c.name;
    }
}

TEST(EnemyMode, IsWatchableAndNotWritable) {
    Room room;
    // Reads the field anew at each call. The result may be empty, so it is tested once before it
    // is dereferenced.
    auto watch = [&] { return engine::readField(room.vexa(), "mode"); };
    ASSERT_TRUE(watch());
    EXPECT_EQ(*watch(), "patrol");
    room.vexa().vexaHearObject = true;
    EXPECT_EQ(*watch(), "noise") << "derived when read, not when the step runs";

    const engine::FieldInfo* field = room.vexa().type().field("mode");
    ASSERT_NE(field, nullptr);
    NoContext context(room.w());
    // A refused write returns its reason as text, and the label afterwards still follows the
    // flags.
    EXPECT_NE(field->fromJson(room.vexa(), "hunt", context).find("read-only"), std::string::npos);
    EXPECT_EQ(room.vexa().mode(), "noise");
}

TEST(EnemyMode, EachChangeIsLoggedOnce) {
    Room room;
    // The capture starts after the room is built, so only lines logged from here on are counted.
    engine::LogCapture log(room.w().log());
    room.run(0.5);
    EXPECT_EQ(log.count(" -> "), 0u) << "a patrolling enemy stays in its mode";

    room.vexa().vexaHearObject = true;
    // Half a second covers many steps, yet the change may be logged only at the first of them.
    room.run(0.5);
    room.vexa().vexaHearObject = false;
    room.run(0.5);
    EXPECT_EQ(log.count("\"VexaParent\": patrol -> noise"), 1u);
    EXPECT_EQ(log.count("\"VexaParent\": noise -> patrol"), 1u);
    // The total rules out any detour, such as a search logged between noise and patrol.
    EXPECT_EQ(log.count(" -> "), 2u);
}
