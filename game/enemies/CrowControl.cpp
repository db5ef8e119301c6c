/*
 * Three request flags are polled each frame, and each starts a timed sequence that swaps prepared
 * figures on and off and plays their clips. A busy flag per sequence stops it from being started
 * twice, and the sequence clears both request and busy flag when it ends. The arrow volumes
 * further down either raise the shot request or just play a sound.
 */
#include "game/enemies/CrowControl.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/enemies/SenseZones.h"

namespace game {

namespace {

// An empty handle is skipped quietly, so a figure that is not assigned simply never shows.
void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) {
        g->setActive(on);
    }
}

constexpr float kFlightFade = 0.2f;

} // namespace

void CrowControl::start() {
    playCaged("CrowIdle");
}

void CrowControl::update() {
    // The eating flight tests only itself: seed poured during an attack still sends the crow out.
    if (CrowStartEat && !isFlying) {
        // Set before the sequence starts, because CrowStartEat stays true for the whole flight and
        // would otherwise start another one next frame.
        isFlying = true;
        startSequence(crowStartFly());
    }
    // While the crow is away the other requests stay set and are served once it is back.
    if (playerSteal && !isAttacking && !isFlying) {
        // The eating check above runs first, so a theft noticed in the same frame as the seed
        // waits until the flight is over.
        isAttacking = true;
        startSequence(crowProtectItem());
    }
    if (shootInBur && !crowGetShoot && !isFlying) {
        crowGetShoot = true;
        startSequence(crowStartFlyShoot());
    }
}

void CrowControl::playCaged(const char* state) {
    require<engine::Animator>(*this, "CrowAnimHolder", CrowAnimHolder).play(state);
}

void CrowControl::fly(const char* clip) {
    require<engine::Animation>(*this, "CrowFlyAnim", CrowFlyAnim).crossFade(clip, kFlightFade);
}

void CrowControl::shriek() {
    requireBeside<engine::AudioSource>(*this).playOneShot(crowShootLjud, kShriekVolume);
}

void CrowControl::openDoor() {
    if (burdoorIsOpen) {
        return;
    }
    // Nothing here resets this, so both flights can call openDoor and the clip plays only for the
    // first.
    burdoorIsOpen = true;
    require<engine::Animation>(*this, "BurDoor", BurDoor).play("BurDoorOpen");
    // With its tag gone, the door no longer matches a check for its former tag.
    BurDoor->setTag("Untagged");
}

// Timeline from the start: flying out until 1.1 s, eating, seed gone at 4.1 s, flying back from
// 6.1 s, perched again at 7.2 s.
engine::Sequence CrowControl::crowStartFly() {
    openDoor();
    show(Seed, true);
    show(CrowBur, false);
    show(CrowFlyEat, true);
    show(crowGone, false);
    fly("FlyEat");
    co_await engine::waitSeconds(kFlyOut);
    // The next figure appears and the previous one goes in the same step, with no wait between
    // them, so the crow is never missing for a frame.
    show(CrowEat, true);
    show(CrowFlyEat, false);
    co_await engine::waitSeconds(kEat);
    show(Seed, false);
    co_await engine::waitSeconds(kAfterSeed);
    show(CrowEat, false);
    show(CrowFlyBack, true);
    fly("CrowFlyBack");
    co_await engine::waitSeconds(kFlyBack);
    show(CrowFlyBack, false);
    show(CrowBur, true);
    show(crowGone, true);
    playCaged("CrowIdle");
    // Request and busy flag must fall together, with no wait between them. Clearing isFlying alone
    // would let update start a second flight from the old request.
    CrowStartEat = false;
    isFlying = false;
    // The bowl takes seed again.
    seedPlate->setTag("birdseedplate");
}

engine::Sequence CrowControl::crowProtectItem() {
    playCaged("Attack");
    co_await engine::waitSeconds(kAttack);
    playCaged("CrowIdle");
    isAttacking = false;
    // A further theft during the 1.5 s attack is absorbed here and does not queue another attack.
    playerSteal = false;
    // The commotion leaves a hearing volume where the thief stands.
    engine::GameObject& hearing = require<game::VexaHear>(*this, "VexaHear", VexaHear).gameObject();
    const engine::Transform& spot = *VexaHearSP;
    // Each finished attack places one more copy, at the spot's position and rotation as they are
    // now and not as they were when the attack began.
    world().instantiate(hearing, spot.position(), spot.rotation());
}

// Only the first shot makes the crow flutter: out for 0.3 s, back for 0.3 s. Every later one ends
// in the branch below with just a shriek.
engine::Sequence CrowControl::crowStartFlyShoot() {
    if (crowNotShotAgain) {
        shriek();
        // Both flags are released here too, or no later shot would be answered.
        shootInBur = false;
        crowGetShoot = false;
        co_return;
    }
    // Set before the first wait and never cleared in this class, so the flutter happens once.
    crowNotShotAgain = true;
    openDoor();
    show(CrowBur, false);
    show(CrowFlyEat, true);
    shriek();
    fly("crowShootOut");
    co_await engine::waitSeconds(kShotOut);
    fly("crowShootIn");
    show(CrowFlyEat, false);
    show(CrowFlyBack, true);
    co_await engine::waitSeconds(kShotIn);
    show(CrowFlyBack, false);
    show(CrowBur, true);
    playCaged("CrowIdle");
    // A shot landing during the flutter, say at 0.4 s, is wiped here at 0.6 s and gets no shriek
    // of its own.
    shootInBur = false;
    crowGetShoot = false;
}

void CrowControl::registerType(engine::World& world) {
    using C = CrowControl;
    // Each expects call qualifies the field just before it, naming the component its object must
    // carry, so keep the pairs together when adding fields.
    world.types()
        .add<C>("CrowControl")
        .field("CrowBur", &C::CrowBur)
        .field("CrowFlyAnim", &C::CrowFlyAnim)
        .expects<engine::Animation>()
        .field("CrowFlyEat", &C::CrowFlyEat)
        .field("CrowFlyBack", &C::CrowFlyBack)
        .field("CrowEat", &C::CrowEat)
        .field("BurDoor", &C::BurDoor)
        .expects<engine::Animation>()
        .field("Seed", &C::Seed)
        .field("seedPlate", &C::seedPlate)
        .field("crowGone", &C::crowGone)
        .field("burdoorIsOpen", &C::burdoorIsOpen)
        .field("CrowAnimHolder", &C::CrowAnimHolder)
        .field("CrowStartEat", &C::CrowStartEat)
        .field("isFlying", &C::isFlying)
        .field("isAttacking", &C::isAttacking)
        .field("playerSteal", &C::playerSteal)
        .field("shootInBur", &C::shootInBur)
        .field("crowGetShoot", &C::crowGetShoot)
        .field("crowNotShotAgain", &C::crowNotShotAgain)
        .field("VexaHear", &C::VexaHear)
        .expects<game::VexaHear>()
        .field("VexaHearSP", &C::VexaHearSP)
        .field("crowShootLjud", &C::crowShootLjud)
        .method("crowProtectItem", &C::crowProtectItem)
        .method("crowStartFly", &C::crowStartFly)
        .method("crowStartFlyShoot", &C::crowStartFlyShoot);
}

// ---- the arrow volumes --------------------------------------------------------------------------

void crowArrowShot::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("arrow")) {
        // Only raises the request. Several arrows arriving before update serves it count as one
        // shot.
        require<CrowControl>(*this, "crow", crow).shootInBur = true;
    }
}

void crowArrowShot::registerType(engine::World& world) {
    world.types()
        .add<crowArrowShot>("crowArrowShot")
        .field("crow", &crowArrowShot::crow)
        .expects<CrowControl>();
}

void crowArrowShotEat::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("arrow")) {
        // Plays from this volume's own audio source and sets no flag, so the eating flight carries
        // on undisturbed.
        requireBeside<engine::AudioSource>(*this).playOneShot(crowShootLjud,
                                                              CrowControl::kShriekVolume);
    }
}

void crowArrowShotEat::registerType(engine::World& world) {
    world.types()
        .add<crowArrowShotEat>("crowArrowShotEat")
        .field("crowShootLjud", &crowArrowShotEat::crowShootLjud);
}

} // namespace game
