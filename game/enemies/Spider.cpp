/*
 * Runs a spider as a set of flags that trigger volumes write and spiderControll::update acts on
 * each frame. spiderTrigger sets huntPlayer, and the chase lasts until spiderHitPlayer starts the
 * bite, whose sequence puts the spider back at its start. If the player leaves first, sendBack
 * sets spiderResetNow, SpiderBackoff ends that retreat and starts a wait, the wait sets
 * spiderRunToNest, and resetSpider ends the trip at the nest. Food takes its own way: foodTime,
 * then spiderFoodTrigger, a meal, and the same trip home. Death silences play and leaves a
 * countdown that hides the objects.
 */
#include "game/enemies/Spider.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/daycycle/playerCaught.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/vexaRestart.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace game {

namespace {

bool tagged(const engine::Collider& c, const char* tag) {
    return c.gameObject().compareTag(tag);
}

spiderControll& spiderOf(const engine::Component& trigger,
                         const engine::Handle<engine::GameObject>& spider) {
    return require<spiderControll>(trigger, "Spider", spider);
}

void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) {
        g->setActive(on);
    }
}

} // namespace

// ---- spiderControll -----------------------------------------------------------------------------

void spiderControll::start() {
    idle();
}

// The dead check sits here, so callers of idle() and running() need none of their own and cannot
// replace the die state once spiderDead is set.
void spiderControll::play(const char* state) {
    if (!spiderDead) {
        require<engine::Animator>(*this, "spider2AnimHolder", spider2AnimHolder).play(state);
    }
}

void spiderControll::running() {
    play("Walk");
}

void spiderControll::idle() {
    play("idle");
}

// During a bite already under way playerDead returns at once, so a second call only plays the
// animation again. playerDead plays the attack state itself because spiderHitPlayer calls it
// directly, without passing through here.
void spiderControll::attack() {
    if (!spiderDead) {
        play("attack");
        playerDead();
    }
}

// The two volumes are alternatives: hunting turns the biting one on and the food one off, and a
// walk to the food, the back-off point or the nest does the reverse.
void spiderControll::volumes(bool bite) {
    show(foodCollider, !bite);
    show(playerCollider, bite);
}

// The step follows the heading from before the turn, so the spider walks a curve towards its
// target rather than straight at it. For example, at speed 3 and a dt of 0.02 it moves 0.06 units
// forward, and with damping 2 it then turns through 4% of the angle left, so the turn slows as it
// lines up.
void spiderControll::stepTowards(const engine::Transform& target, float speed) {
    engine::Transform& t = transform();
    const float dt = world().time().dt();
    t.setPosition(t.position() + t.forward() * (speed * dt));
    engine::Vec3 level = target.position() - t.position();
    // Dropping the height difference keeps the wanted heading flat, so the spider does not tip up
    // or down towards a target on another level.
    level.y = 0;
    // Standing right on the target there is no heading to turn to; keep the current one.
    if (glm::length(level) > 1e-5f) {
        const engine::Quat wanted = engine::lookRotation(level);
        t.setRotation(glm::normalize(glm::slerp(t.rotation(), wanted, damping * dt)));
    }
}

void spiderControll::update() {
    const float dt = world().time().dt();
    if (!spiderDead) {
        // While spiderResetNow is set the hunt and food steps are shut out, so a retreat is not
        // mixed with either; SpiderBackoff clears it on arrival.
        if (!spiderResetNow) {
            if (huntPlayer && !playerCaught) {
                spiderInNest = false;
                stepTowards(*PlayerPos, spiderSpeed);
                volumes(true);
                running();
                if (!soundSeePlayed) {
                    soundSeePlayed = true;
                    require<spiderSoundEffects>(*this, "soundEffectHolder", soundEffectHolder)
                        .spiderSeePlayer();
                }
            }
            // Independent of the hunt test above: with both flags set, both steps apply in one
            // frame, and this branch's volumes(false) wins because it runs last.
            if (foodTime) {
                spiderInNest = false;
                engine::Transform& t = transform();
                t.setPosition(t.position() + t.forward() * (kFoodSpeed * dt));
                const engine::Vec3 toPlate = FoodPlate->position() - t.position();
                if (glm::length(toPlate) > 1e-5f) {
                    // Unlike stepTowards, this snaps to the plate at once and keeps the height
                    // difference, so the next forward step runs straight at the plate, up or down
                    // included.
                    t.setRotation(engine::lookRotation(toPlate));
                }
                volumes(false);
                running();
            }
        }
        // Both walks home wait for the meal to end and for the hunt flag to be off. This is worked
        // out before the timers below, so a meal that ends in this update starts the walk in the
        // next one.
        const bool free = !spiderStartEat && !huntPlayer;
        if (spiderResetNow && free) {
            stepTowards(*spiderNotHuntPosition, spiderSpeed);
            volumes(false);
            running();
        }
        if (spiderRunToNest && free) {
            stepTowards(*spiderNestPosition, spiderSpeed);
            volumes(false);
            running();
        }
    } else {
        spiderDeadTimer -= dt;
        if (spiderDeadTimer <= 0) {
            show(inactivateSpider, false);
            show(inactivateSpiderTrigger, false);
        }
    }
    if (spiderStartEat) {
        spiderEatTimer += dt;
        if (spiderEatTimer >= kMealSeconds) {
            // The flag is dropped at the end of the meal because it blocks the walks above;
            // setting spiderRunToNest alone would leave the spider standing.
            spiderStartEat = false;
            show(spiderTrigger2, true);
            show(meatOnPlate, false);
            spiderRunToNest = true;
        }
    }
    if (spiderBackoff) {
        beforeBackToNestTimer += dt;
        if (beforeBackToNestTimer >= kBackoffSeconds) {
            // Zeroed so that the next back-off waits its full time again.
            beforeBackToNestTimer = 0;
            spiderRunToNest = true;
            spiderBackoff = false;
        }
    }
}

// Entry to the bite. SpiderBitePlayer is the lock: it turns repeated calls away and also holds off
// spiderTrigger, spiderHuntPlayer and sendBack until spiderToStartPos, a death or vexaCaughtPlayer
// drops it.
void spiderControll::playerDead() {
    if (spiderDead || SpiderBitePlayer) {
        return;
    }
    show(foodCollider, false);
    SpiderBitePlayer = true;
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    enemy.playerGetCaught = true;
    enemy.playerFallDeath = true;
    require<vexaRestart>(*this, "gameController", gameController).playerFallDead = true;
    // Stops the chase from the next update on; the spider would otherwise keep stepping at the
    // player while the bite sequence waits.
    huntPlayer = false;
    play("attack");
    require<playerCrawl>(*this, "playerHukaKnapp", playerHukaKnapp).standUp();
    show(playerHukaKnappParent, false);
    // The guard covers playerBiten as well as the sound, so neither is repeated until the flag is
    // cleared.
    if (!soundAttackPlayed) {
        soundAttackPlayed = true;
        require<spiderSoundEffects>(*this, "soundEffectHolder", soundEffectHolder)
            .spiderAttackPlayer();
        require<playerInBeartrap>(*this, "gameController", gameController).playerBiten();
    }
    startSequence(spiderToStartPos());
}

void spiderControll::moveRootTo(const Point& pose) {
    engine::GameObject* root = spiderParent.get();
    if (!root) {
        missingComponent(*this, "spiderParent", nullptr, "GameObject");
    }
    const engine::Transform& to = *pose;
    root->transform().setPositionAndRotation(to.position(), to.rotation());
}

// Plays out over time: the spider is put at spiderPlayerPosition after the first wait and at its
// start after the second. The flags return to rest only then, so the bite lock lasts the sum of
// both waits; 1 and 2 seconds, for instance, would make 3.
engine::Sequence spiderControll::spiderToStartPos() {
    if (spiderDead) {
        co_return;
    }
    co_await engine::waitSeconds(kBiteToPlayerPose);
    moveRootTo(spiderPlayerPosition);
    co_await engine::waitSeconds(kPlayerPoseToNest);
    moveRootTo(spiderStartPosition);
    SpiderBitePlayer = false;
    spiderInNest = true;
    soundSeePlayed = false;
    soundAttackPlayed = false;
    show(spiderTrigger2, false);
    show(inactivateSpiderTrigger, true);
    idle();
}

void spiderControll::spiderIsDead() {
    // The animator state is played before the flag would silence it.
    require<engine::Animator>(*this, "spider2AnimHolder", spider2AnimHolder).play("die");
    spiderDead = true;
    SpiderBitePlayer = false;
    soundSeePlayed = false;
    soundAttackPlayed = false;
    show(foodCollider, false);
    show(playerCollider, false);
    show(spiderTrigger2, false);
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    // The enemy's two fields are written only while ragdollSpawn is false; the rest of the death
    // goes ahead either way.
    if (!enemy.ragdollSpawn) {
        enemy.playerHaveTeddy = true;
        enemy.spiderIsDead = true;
    }
    show(leavetrigger, false);
    require<spiderSoundEffects>(*this, "soundEffectHolder", soundEffectHolder).spiderDie();
}

// Leaves huntPlayer as it is and relies on playerCaught to stop the chase in update. With
// spiderInNest set, a player leaving the area no longer sets off sendBack. The move to the start
// is left to vexaCaughtPlayerReset.
void spiderControll::vexaCaughtPlayer() {
    if (spiderDead) {
        return;
    }
    playerCaught = true;
    idle();
    SpiderBitePlayer = false;
    spiderInNest = true;
    soundSeePlayed = false;
    soundAttackPlayed = false;
    show(spiderTrigger2, false);
    show(inactivateSpiderTrigger, true);
}

void spiderControll::vexaCaughtPlayerReset() {
    moveRootTo(spiderStartPosition);
    // Cleared together with playerCaught: with only playerCaught lifted, a hunt flag left from
    // before would restart the chase at once.
    huntPlayer = false;
    playerCaught = false;
    idle();
}

void spiderControll::registerType(engine::World& world) {
    using S = spiderControll;
    // An expects qualifies the field named just before it, so the two must stay together when
    // entries move. gameController is listed with vexaRestart, and playerDead also requires
    // playerInBeartrap on that same object.
    world.types()
        .add<S>("spiderControll")
        .field("gameController", &S::gameController)
        .expects<vexaRestart>()
        .field("playerCaught", &S::playerCaught)
        .field("spiderDead", &S::spiderDead)
        .field("spiderParent", &S::spiderParent)
        .field("spiderStartPosition", &S::spiderStartPosition)
        .field("spiderPlayerPosition", &S::spiderPlayerPosition)
        .field("huntPlayer", &S::huntPlayer)
        .field("foodTime", &S::foodTime)
        .field("spiderDeadTimer", &S::spiderDeadTimer)
        .field("spiderEatTimer", &S::spiderEatTimer)
        .field("beforeBackToNestTimer", &S::beforeBackToNestTimer)
        .field("spiderStartEat", &S::spiderStartEat)
        .field("SpiderBitePlayer", &S::SpiderBitePlayer)
        .field("PlayerPos", &S::PlayerPos)
        .field("Player", &S::Player)
        .field("Vexa", &S::Vexa)
        .expects<EnemyAIVexa>()
        .field("FoodPlate", &S::FoodPlate)
        .field("spiderSpeed", &S::spiderSpeed)
        .field("spider2AnimHolder", &S::spider2AnimHolder)
        .field("foodCollider", &S::foodCollider)
        .field("playerCollider", &S::playerCollider)
        .field("damping", &S::damping)
        .field("soundSeePlayed", &S::soundSeePlayed)
        .field("soundAttackPlayed", &S::soundAttackPlayed)
        .field("spiderResetNow", &S::spiderResetNow)
        .field("spiderRunToNest", &S::spiderRunToNest)
        .field("spiderBackoff", &S::spiderBackoff)
        .field("spiderInNest", &S::spiderInNest)
        .field("soundEffectHolder", &S::soundEffectHolder)
        .expects<spiderSoundEffects>()
        .field("playerHukaKnapp", &S::playerHukaKnapp)
        .expects<playerCrawl>()
        .field("playerHukaKnappParent", &S::playerHukaKnappParent)
        .field("inactivateSpider", &S::inactivateSpider)
        .field("inactivateSpiderTrigger", &S::inactivateSpiderTrigger)
        .field("spiderTrigger2", &S::spiderTrigger2)
        .field("meatOnPlate", &S::meatOnPlate)
        .field("leavetrigger", &S::leavetrigger)
        .field("spiderNestPosition", &S::spiderNestPosition)
        .field("spiderNotHuntPosition", &S::spiderNotHuntPosition)
        .method("running", &S::running)
        .method("idle", &S::idle)
        .method("attack", &S::attack)
        .method("playerDead", &S::playerDead)
        .method("spiderIsDead", &S::spiderIsDead)
        .method("vexaCaughtPlayer", &S::vexaCaughtPlayer)
        .method("vexaCaughtPlayerReset", &S::vexaCaughtPlayerReset)
        .method("spiderToStartPos", &S::spiderToStartPos);
}

// ---- the trigger volumes ------------------------------------------------------------------------

void spiderHuntPlayer::onTriggerEnter(engine::Collider& other) {
    // Only swaps volumes; the hunt flag itself is set by spiderTrigger.
    if (tagged(other, "Player") && !spiderOf(*this, Spider).SpiderBitePlayer) {
        show(largeTrigger, true);
        show(startTrigger, false);
    }
}

void spiderHuntPlayer::registerType(engine::World& world) {
    world.types()
        .add<spiderHuntPlayer>("spiderHuntPlayer")
        .field("Spider", &spiderHuntPlayer::Spider)
        .expects<spiderControll>()
        .field("largeTrigger", &spiderHuntPlayer::largeTrigger)
        .field("startTrigger", &spiderHuntPlayer::startTrigger);
}

namespace {

// The player left the area (or stepped on the leave trigger): back to the back-off point.
void sendBack(spiderControll& s, const engine::Handle<engine::GameObject>& backOffPoint) {
    // A biting spider is left to its sequence, and one in its nest needs no retreat. Otherwise
    // clearing huntPlayer matters as much as setting spiderResetNow, since update walks back only
    // with the hunt off.
    if (s.SpiderBitePlayer || s.spiderInNest) {
        return;
    }
    s.huntPlayer = false;
    s.spiderResetNow = true;
    show(backOffPoint, true);
}

} // namespace

void spiderTrigger::onTriggerEnter(engine::Collider& other) {
    if (!tagged(other, "Player")) {
        return;
    }
    spiderControll& s = spiderOf(*this, Spider);
    if (!s.SpiderBitePlayer) {
        s.huntPlayer = true;
    }
}

void spiderTrigger::onTriggerExit(engine::Collider& other) {
    if (tagged(other, "Player")) {
        sendBack(spiderOf(*this, Spider), spiderbackOfPoint);
    }
}

void spiderTrigger::registerType(engine::World& world) {
    world.types()
        .add<spiderTrigger>("spiderTrigger")
        .field("Spider", &spiderTrigger::Spider)
        .expects<spiderControll>()
        .field("spiderbackOfPoint", &spiderTrigger::spiderbackOfPoint);
}

void playerLeaveSpider::onTriggerEnter(engine::Collider& other) {
    if (tagged(other, "Player")) {
        sendBack(spiderOf(*this, Spider), spiderbackOfPoint);
    }
}

void playerLeaveSpider::registerType(engine::World& world) {
    using L = playerLeaveSpider;
    world.types()
        .add<L>("playerLeaveSpider")
        .field("Spider", &L::Spider)
        .expects<spiderControll>()
        .field("SpiderTrigger1", &L::SpiderTrigger1)
        .field("SpiderTrigger2", &L::SpiderTrigger2)
        .field("spiderbackOfPoint", &L::spiderbackOfPoint);
}

void spiderHitPlayer::onTriggerEnter(engine::Collider& other) {
    if (!tagged(other, "Player")) {
        return;
    }
    spiderControll& s = spiderOf(*this, Spider);
    s.huntPlayer = false;
    s.playerDead();
    require<playerCaught>(*this, "Player", Player).spiderBitePlayer = true;
}

void spiderHitPlayer::registerType(engine::World& world) {
    world.types()
        .add<spiderHitPlayer>("spiderHitPlayer")
        .field("Spider", &spiderHitPlayer::Spider)
        .expects<spiderControll>()
        .field("Player", &spiderHitPlayer::Player)
        .expects<playerCaught>();
}

void SpiderBackoff::onTriggerEnter(engine::Collider& other) {
    if (!tagged(other, "Spider")) {
        return;
    }
    spiderControll& s = spiderOf(*this, Spider);
    s.spiderResetNow = false;
    s.spiderBackoff = true;
    s.foodTime = false;
    // update plays no state but Walk, so without this call the spider would walk on the spot
    // through the wait.
    s.idle();
    // The volume switches itself off, so it has to be shown again before it can end another
    // retreat.
    gameObject().setActive(false);
}

void SpiderBackoff::registerType(engine::World& world) {
    world.types()
        .add<SpiderBackoff>("SpiderBackoff")
        .field("Spider", &SpiderBackoff::Spider)
        .expects<spiderControll>();
}

void resetSpider::onTriggerEnter(engine::Collider& other) {
    if (!tagged(other, "Spider")) {
        return;
    }
    spiderControll& s = spiderOf(*this, Spider);
    // In the nest, sendBack ignores a leaving player until a hunt or food step in update clears
    // this flag.
    s.spiderInNest = true;
    s.spiderRunToNest = false;
    s.foodTime = false;
    s.idle();
    show(SpiderTrigger1, true);
    show(SpiderTrigger2, false);
    show(spiderbackOfPoint, false);
}

void resetSpider::registerType(engine::World& world) {
    world.types()
        .add<resetSpider>("resetSpider")
        .field("Spider", &resetSpider::Spider)
        .expects<spiderControll>()
        .field("SpiderTrigger1", &resetSpider::SpiderTrigger1)
        .field("SpiderTrigger2", &resetSpider::SpiderTrigger2)
        .field("spiderbackOfPoint", &resetSpider::spiderbackOfPoint);
}

void spiderFoodTrigger::onTriggerEnter(engine::Collider& other) {
    if (!tagged(other, "Spider")) {
        return;
    }
    spiderControll& s = spiderOf(*this, Spider);
    s.foodTime = false;
    s.idle();
    // Starts the meal timer in update and blocks both walks home until it runs out.
    s.spiderStartEat = true;
}

void spiderFoodTrigger::registerType(engine::World& world) {
    world.types()
        .add<spiderFoodTrigger>("spiderFoodTrigger")
        .field("Spider", &spiderFoodTrigger::Spider)
        .expects<spiderControll>();
}

// ---- spiderSoundEffects -------------------------------------------------------------------------

void spiderSoundEffects::spiderSeePlayer() {
    // The sound comes from the position of the object holding this component. Repeats are not
    // filtered here; spiderControll does that with soundSeePlayed and soundAttackPlayed.
    engine::playClipAtPoint(world(), spiderSee, transform().position(), 1.0f);
}

void spiderSoundEffects::spiderAttackPlayer() {
    engine::playClipAtPoint(world(), SpiderAttack, transform().position(), 1.0f);
}

void spiderSoundEffects::spiderDie() {
    engine::playClipAtPoint(world(), SpiderDie, transform().position(), 1.0f);
}

void spiderSoundEffects::registerType(engine::World& world) {
    using E = spiderSoundEffects;
    world.types()
        .add<E>("spiderSoundEffects")
        .field("spiderSee", &E::spiderSee)
        .field("SpiderAttack", &E::SpiderAttack)
        .field("SpiderDie", &E::SpiderDie)
        .method("spiderSeePlayer", &E::spiderSeePlayer)
        .method("spiderAttackPlayer", &E::spiderAttackPlayer)
        .method("spiderDie", &E::spiderDie);
}

} // namespace game
