#include "game/enemies/EnemyEye.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/player/playerCrawl.h"

namespace game {

float EnemyEye::sightRange(int difficulty, bool crouching, bool hiding) {
    // Rows: crouching and hiding, one of them, neither. Hard and extreme see farthest, easy and
    // practice (and any value the menu never stores other than normal) the shortest.
    const int row = (crouching ? 1 : 0) + (hiding ? 1 : 0); // 2 both, 1 one, 0 neither
    static constexpr float kHard[3] = {800, 600, 400};
    static constexpr float kNormal[3] = {700, 500, 300};
    static constexpr float kEasy[3] = {200, 150, 100};
    switch (static_cast<Difficulty>(difficulty)) {
    case Difficulty::Hard:
    case Difficulty::Extreme:
        return kHard[row];
    case Difficulty::Normal:
        return kNormal[row];
    case Difficulty::Easy:
    case Difficulty::Practice:
        break;
    }
    return kEasy[row];
}

bool EnemyEye::inView(const engine::Vec3& v) {
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0;
}

EnemyEye::Outcome EnemyEye::decide(const Look& look) {
    if (!look.lineHit) {
        return Outcome::Unchanged;
    }
    if (!look.hitIsTarget) {
        return Outcome::Cleared; // something stands between the eye and the player
    }
    if (!(look.distanceSquared < look.range)) {
        return Outcome::Unchanged;
    }
    if (!inView(look.viewport)) {
        return Outcome::Cleared;
    }
    // In the prison cell or a crawl hole the player is never newly seen.
    if (look.inPrison || look.inHole) {
        return Outcome::Unchanged;
    }
    return Outcome::Set;
}

void EnemyEye::start() {
    layerMask = ~layerMask;
    cam = gameObject().component<engine::Camera>();
}

void EnemyEye::update() {
    const engine::Transform& eye = *myTransform;
    const engine::Transform& player = *target;
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
    const engine::Vec3 from = eye.position();
    const engine::Vec3 to = player.position();
    // The camera looks from the eye point. On the eye object itself this changes nothing; a
    // sight object of its own (the house's, beside the actor) is carried along with the eye.
    if (&eye != &transform()) {
        transform().setPositionAndRotation(from, eye.rotation());
    }

    Look look;
    look.viewport = cam->worldToViewportPoint(to);
    const engine::Vec3 gap = to - from;
    look.distanceSquared = glm::dot(gap, gap);
    const bool crouching = require<playerCrawl>(*this, "playerCrouch", playerCrouch).PlayerHukarSig;
    seeRange = sightRange(world().service<engine::Settings>().getInt(keys::DiffData), crouching,
                          enemy.playerHiding);
    look.range = seeRange;

    const auto hit = world().service<engine::PhysicsWorld>().linecast(from, to, testedLayers());
    look.lineHit = hit.has_value();
    look.hitIsTarget = hit && hit->object && hit->object->name() == player.gameObject().name();
    look.inPrison = enemy.playerInPrison;
    look.inHole = enemy.playerInHole;

    switch (decide(look)) {
    case Outcome::Unchanged:
        break;
    case Outcome::Cleared:
        enemy.seePlayer = false;
        break;
    case Outcome::Set:
        enemy.seePlayer = true;
        break;
    }
}

void EnemyEye::registerType(engine::World& world) {
    world.types()
        .add<EnemyEye>("EnemyEye")
        .field("layerMask", &EnemyEye::layerMask)
        .field("myTransform", &EnemyEye::myTransform)
        .field("target", &EnemyEye::target)
        .field("cam", &EnemyEye::cam)
        .field("vexa", &EnemyEye::vexa)
        .expects<EnemyAIVexa>()
        .field("seeRange", &EnemyEye::seeRange)
        .field("playerCrouch", &EnemyEye::playerCrouch)
        .expects<playerCrawl>();
}

} // namespace game
