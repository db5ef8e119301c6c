// Vexa's figure in the shipped house: every clip her brain plays is on her animation, and each
// one visibly moves her limbs, not just the body as a block.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "game/enemies/EnemyAIVexa.h"

namespace {

// Loads the shipped scene into a world of its own for one test and keeps a pointer to her
// animation. A failed load leaves anim null, so a test must assert on it before it asks for a body
// part.
struct HouseWithVexa {
    std::unique_ptr<engine::World> world;
    engine::Animation* anim = nullptr;

    HouseWithVexa() {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot().string();
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        // The settings live in memory and are registered before the scene loads, also under their
        // base type engine::Settings.
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        std::vector<std::string> errors;
        if (!world->loadSceneNow("Scene", &errors)) {
            ADD_FAILURE() << "Scene did not load: " << (errors.empty() ? "" : errors.front());
            // ADD_FAILURE records the failure but does not leave the constructor, so this return
            // is what keeps the lookups below off a scene that did not load.
            return;
        }
        // Her brain would cross-fade its own clips over the ones the test plays.
        world->find("VexaParent")->getComponent<game::EnemyAIVexa>()->setEnabled(false);
        anim = world->findByPath("VexaParent/VexaAnim")->getComponent<engine::Animation>();
    }
    // The path is relative to Body and must name an existing object, since the result of the
    // lookup is dereferenced at once.
    const engine::Transform& part(const std::string& path) const {
        return world->findByPath("VexaParent/VexaAnim/Body/" + path)->transform();
    }
};

// inverse(a) * b is the turn that leads from a to b, and its angle is the answer. Normalizing
// first keeps rounding from spoiling the unit length that glm::angle relies on.
float degreesBetween(engine::Quat a, engine::Quat b) {
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

TEST(VexaFigure, HasTheShapesOfAnOldWoman) {
    HouseWithVexa house;
    ASSERT_NE(house.anim, nullptr);
    for (const char* path :
         {"Torso", "Skirt", "Apron", "Shawl", "Head/Skull", "Head/Hair", "Head/Bun", "Head/Eyes",
          "Head/Nose", "ArmL/Sleeve", "ArmL/Hand", "ArmR/Sleeve", "ArmR/Hand", "LegL/Stocking",
          "LegL/Shoe", "LegR/Stocking", "LegR/Shoe"}) {
        // The limbs the clip test measures, such as ArmL, are the parents of these shapes, so
        // turning a limb carries its sleeve and hand along.
        const auto* shape = house.part(path).gameObject().getComponent<engine::MeshRenderer>();
        EXPECT_NE(shape, nullptr) << path;
    }
}

// With movesLegs false the leg check is skipped; the legs are not required to stay still.
struct ClipCase {
    const char* clip;
    bool movesLegs;
};

TEST(VexaFigure, EveryClipHerBrainPlaysMovesHerLimbs) {
    HouseWithVexa house;
    ASSERT_NE(house.anim, nullptr);
    const ClipCase cases[] = {{"Walk", true},       {"idle", false},     {"Look", false},
                              {"lookBed", true},    {"pepperHit", true}, {"arrowHit", true},
                              {"freezeTrap", true}, {"Hit", true},       {"Hit_d1", true}};
    const char* limbs[] = {"ArmL", "ArmR", "LegL", "LegR"};
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.clip);
        engine::AnimationState* state = house.anim->findState(c.clip);
        ASSERT_NE(state, nullptr) << "not on her animation";
        // The previous case's clip must no longer play when the rest rotations are read, or the
        // comparison would start from a moving pose.
        house.anim->stop();
        std::vector<engine::Quat> rest;
        for (const char* limb : limbs) {
            rest.push_back(house.part(limb).localRotation());
        }
        // One maximum per limb, in the order of limbs. The widest turn is kept rather than the
        // last, because a clip may end in the pose it began with.
        std::vector<float> widest(4, 0.0f);
        ASSERT_TRUE(house.anim->play(c.clip));
        for (int i = 0; i < 90; ++i) { // 1.5 s: the shortest clip once through
            house.world->frame(engine::Time::kFixedDeltaTime);
            for (size_t l = 0; l < 4; ++l) {
                // Local rotations leave out any motion of the parent, so a body that moves as a
                // block adds nothing here.
                widest[l] = std::max(widest[l],
                                     degreesBetween(rest[l], house.part(limbs[l]).localRotation()));
            }
        }
        // One moving arm is enough: turns of 20 and 3 degrees give 20, which passes.
        EXPECT_GT(std::max(widest[0], widest[1]), 15.0f) << "arms stay still";
        if (c.movesLegs) {
            EXPECT_GT(std::max(widest[2], widest[3]), 8.0f) << "legs stay still";
        }
    }
}

} // namespace
