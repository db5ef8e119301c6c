/*
 * Lets rats wander at random between pauses and makes a bite hurt and hold the player. The
 * controller's update counts the pauses, picks points on the navigation mesh and watches the
 * agent's velocity to switch between running and standing. `ratS` and `ratR` remember which of the
 * two was last entered, so each switch runs once. ratBite acts on the same controller by writing
 * `Waittimer`, the count that ends a pause.
 */
#include "game/enemies/Rat.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/player/playerInBeartrap.h"

namespace game {

// ---- ratController ------------------------------------------------------------------------------

engine::NavMeshAgent& ratController::navAgent() {
    return require<engine::NavMeshAgent>(*this, "agent", agent);
}

void ratController::onEnable() {
    agent =
        engine::Handle<engine::NavMeshAgent>(requireBeside<engine::NavMeshAgent>(*this).handle());
    // The count starts at its limit, so unless `wanderTimer` is drawn anew before the next update,
    // that update picks a destination at once.
    timer = wanderTimer;
}

void ratController::drawWanderTimer() {
    wanderTimer = static_cast<float>(chance_.intInclusive(kWanderMin, kWanderMax));
}

namespace {

// FNV-1a: each rat's stream differs by where it sits in the scene, not by load order.
uint64_t pathHash(const std::string& path) {
    uint64_t h = 0xcbf29ce484222325ULL;
    // The unsigned type keeps bytes above 127 from being sign-extended, which would disturb the
    // upper bits of the hash. The product wraps at 64 bits, which is well defined for unsigned
    // numbers.
    for (const unsigned char c : path) {
        h = (h ^ c) * 0x100000001b3ULL;
    }
    return h;
}

} // namespace

void ratController::start() {
    // Its own stream, taken from the game's without drawing from it: rats running about leave
    // the enemy's lotteries as they were on the same seed.
    chance_ = world().random();
    // next() draws from the copy, not from the world's generator. Rats that copy the same state
    // still part ways through their paths; an equal path and state would give equal streams.
    chance_.reseed(chance_.next() ^ kOwnStream ^ pathHash(gameObject().path()));
    require<engine::Animator>(*this, "ratAnim", ratAnim).play("Idle");
    navAgent().speed = kRunSpeed;
    drawWanderTimer();
    // With both flags false, the first update enters whichever state the velocity shows, and so
    // sets the animation and collider to match.
    ratS = false;
    ratR = false;
}

void ratController::update() {
    const float dt = world().time().dt();
    engine::NavMeshAgent& a = navAgent();
    if (!wait) {
        timer += dt;
    } else {
        Waittimer += dt;
        // Held at zero for the whole pause, although the destination is already set: the rat has
        // its route but stands until `waitingTimer` has passed.
        a.speed = 0;
        if (Waittimer >= waitingTimer) {
            Waittimer = 0;
            wait = false;
            a.speed = kRunSpeed;
        }
    }
    // The destination is chosen at the start of a pause and the run follows it. `timer` does not
    // advance while `wait` is set, so the pause is not counted in it.
    if (timer >= wanderTimer) {
        a.setDestination(RandomNavSphere(transform().position(), wanderRadius, -1));
        timer = 0;
        wait = true;
        drawWanderTimer();
    }
    // The flags matter for more than the animation. After a pause the speed is restored while the
    // velocity is still zero; if ratStopped ran on every such frame, it would set the speed back
    // to 0 and the rat could not set off.
    if (a.velocity() != engine::Vec3{0, 0, 0}) {
        if (!ratR) {
            ratS = false;
            ratR = true;
            ratRunning();
        }
    } else if (!ratS) {
        ratS = true;
        ratR = false;
        ratStopped();
    }
}

void ratController::ratRunning() {
    navAgent().speed = kRunSpeed;
    require<engine::Animator>(*this, "ratAnim", ratAnim).play("Run");
    require<engine::BoxCollider>(*this, "boxCol", boxCol).setEnabled(false);
}

void ratController::ratStopped() {
    navAgent().speed = 0;
    require<engine::Animator>(*this, "ratAnim", ratAnim).play("Idle");
    // update has already compared `timer` in this frame, so this value is first looked at in the
    // next one.
    timer = kPickNow;
    require<engine::BoxCollider>(*this, "boxCol", boxCol).setEnabled(true);
}

engine::Vec3 ratController::RandomNavSphere(const engine::Vec3& origin, float distance, int) {
    engine::Random& random = chance_;
    engine::Vec3 offset;
    // Uniform inside the unit ball: draw in the cube until the point falls inside.
    do {
        // About 52 % of the cube lies inside the ball, so roughly two rounds are needed on
        // average. How many numbers a call takes from the stream therefore varies.
        offset = {random.floatRange(-1, 1), random.floatRange(-1, 1), random.floatRange(-1, 1)};
    } while (glm::dot(offset, offset) > 1.0f);
    const auto* nav = world().findService<engine::Navigation>();
    const std::optional<engine::Vec3> hit =
        nav ? nav->samplePosition(origin + offset * distance, distance) : std::nullopt;
    // Without a navigation service, or with no mesh near the point, the rat is sent to where it
    // already is.
    return hit ? *hit : origin;
}

void ratController::getShoot() {
    requireBeside<engine::AudioSource>(*this).playOneShot(ratNoise);
}

void ratController::registerType(engine::World& world) {
    using R = ratController;
    world.types()
        .add<R>("ratController")
        .field("wanderRadius", &R::wanderRadius)
        .field("wanderTimer", &R::wanderTimer)
        .field("waitingTimer", &R::waitingTimer)
        .field("ratAnim", &R::ratAnim)
        .field("timer", &R::timer)
        .field("Waittimer", &R::Waittimer)
        .field("wait", &R::wait)
        .field("distanceWaypoint", &R::distanceWaypoint)
        .field("ratS", &R::ratS)
        .field("ratR", &R::ratR)
        .field("ratNoise", &R::ratNoise)
        .field("boxCol", &R::boxCol)
        .method("ratRunning", &R::ratRunning)
        .method("ratStopped", &R::ratStopped)
        .method("getShoot", &R::getShoot);
}

// ---- ratBite ------------------------------------------------------------------------------------

void ratBite::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& body = other.gameObject();
    if (body.compareTag("Player")) {
        require<engine::Animation>(*this, "playerAnim", playerAnim).play("playerHurt");
        require<playerInBeartrap>(*this, "gameController", gameController).playerStuck();
        // The noise object is a plain object and not a component, so it is checked by hand before
        // it is copied.
        if (!noiseobject) {
            missingComponent(*this, "noiseobject", nullptr, "GameObject");
        }
        const engine::Transform& drop = *noiseDropPoint;
        world().instantiate(*noiseobject, drop.position(), drop.rotation());
        // `Waittimer` is compared only during a pause. Written while the rat is not pausing, the
        // value stays and the next pause begins from it.
        require<game::ratController>(*this, "ratController", ratController).Waittimer =
            ratController::kRunOff;
        requireBeside<engine::AudioSource>(*this).playOneShot(ratNoise);
    } else if (body.compareTag("arrow") || body.compareTag("vexa")) {
        // An arrow or the enemy changes the rat's pause as a bite does, but nobody is hurt or held
        // and no noise object is dropped.
        require<game::ratController>(*this, "ratController", ratController).Waittimer =
            ratController::kRunOff;
        requireBeside<engine::AudioSource>(*this).playOneShot(ratNoise2);
    }
}

void ratBite::registerType(engine::World& world) {
    world.types()
        .add<ratBite>("ratBite")
        .field("playerAnim", &ratBite::playerAnim)
        .expects<engine::Animation>()
        .field("noiseobject", &ratBite::noiseobject)
        .field("noiseDropPoint", &ratBite::noiseDropPoint)
        .field("gameController", &ratBite::gameController)
        .expects<playerInBeartrap>()
        .field("ratController", &ratBite::ratController)
        .expects<game::ratController>()
        .field("ratNoise", &ratBite::ratNoise)
        .field("ratNoise2", &ratBite::ratNoise2);
}

void playerRatBite::registerType(engine::World& world) {
    world.types().add<playerRatBite>("playerRatBite");
}

} // namespace game
