// The furniture reset in the shipped "Scene": every item on its list comes back where it stood,
// looking as it did, and what fell can fall again.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/furnitureControlls.h"
#include "tests/game/common/AwakeHouse.h"

using namespace engine;
using game::furnitureControlls;

namespace {

constexpr double kFrame = 0.02;

// The items the house lets fall by themselves once let go: paintings slide off the wall, the
// candlesticks and the study lamp stand over an edge.
const std::set<std::string> kFallsWhenLetGo = {"LitenTavla1",   "LitenTavla2",   "LitenTavla3",
                                               "OldHouseTavla", "LjusstakeHall", "LjusstakeHall2",
                                               "RumBVLampa"};

struct Row {
    std::string name;
    Handle<GameObject> original;
    const Transform* home = nullptr;
    size_t meshes = 0;
};

void run(World& w, double seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
        w.frame(kFrame);
    }
}

float angleBetween(const Quat& a, const Quat& b) {
    return 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))));
}

TEST(FurnitureInTheHouse, EveryItemKnockedDownIsBackAtItsHomePoseAfterTheResetWithTheEnemyOff) {
    auto world = game_test::awakeHouse(3, {}, kFrame);
    World& w = *world;
    // The test starts the reset itself; the enemy would only wander in and end the day.
    w.findByPath("VexaParent")->getComponent<game::EnemyAIVexa>()->setEnabled(false);
    GameObject* controller = w.findByPath("GameController");
    ASSERT_NE(controller, nullptr);
    furnitureControlls& reset = *controller->getComponent<furnitureControlls>();

    std::vector<Row> rows;
    for (const furnitureControlls::Item& item : furnitureControlls::items()) {
        SCOPED_TRACE(std::string(item.objectName));
        Row row{std::string(item.objectName)};
        GameObject* o = w.find(row.name);
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(reset.*item.templ) << item.templateField << " has no template";
        ASSERT_TRUE(reset.*item.home) << item.homeField << " has no home point";
        row.original = o->handle();
        row.home = (reset.*item.home).get();
        row.meshes = o->getComponentsInChildren<MeshRenderer>().size();
        EXPECT_GT(row.meshes, 0u);
        EXPECT_LT(glm::distance(o->transform().position(), row.home->position()), 0.01f)
            << "stands at its home point";
        if (kFallsWhenLetGo.count(row.name)) {
            ASSERT_NE(o->getComponent<Rigidbody>(), nullptr);
            o->getComponent<Rigidbody>()->setKinematic(false);
        } else {
            // As a fall leaves it: somewhere on the floor, tipped over, marked fallen.
            o->transform().setPosition(o->transform().position() + Vec3(0.4f, -0.3f, 0.4f));
            o->transform().setEulerAngles({0, 30, 90});
            o->setName(row.name + "(Clone)");
        }
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 27u);
    run(w, 9); // a painting is marked fallen 6 s after it lands
    for (const Row& row : rows) {
        EXPECT_EQ(w.find(row.name), nullptr) << row.name << " is down";
        EXPECT_NE(w.find(row.name + "(Clone)"), nullptr) << row.name << " is marked fallen";
    }

    reset.startSequence(reset.cleanUp());
    run(w, 27 * furnitureControlls::kRenameDelay + 0.5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(row.original) << "the fallen one is gone";
        EXPECT_EQ(w.find(row.name + "(Clone)"), nullptr);
        GameObject* back = w.find(row.name);
        ASSERT_NE(back, nullptr);
        EXPECT_LT(glm::distance(back->transform().position(), row.home->position()), 1e-3f);
        EXPECT_LT(angleBetween(back->transform().rotation(), row.home->rotation()), 1e-3f);
        EXPECT_EQ(back->getComponentsInChildren<MeshRenderer>().size(), row.meshes)
            << "the copy looks like the item it replaces";
    }

    // The copies are fresh: let go again, they fall again and are marked fallen again.
    for (const std::string& name : kFallsWhenLetGo) {
        Rigidbody* body = w.find(name)->getComponent<Rigidbody>();
        ASSERT_NE(body, nullptr) << name;
        body->setKinematic(false);
    }
    run(w, 9);
    for (const std::string& name : kFallsWhenLetGo) {
        EXPECT_EQ(w.find(name), nullptr) << name;
        EXPECT_NE(w.find(name + "(Clone)"), nullptr) << name;
    }
}

} // namespace
