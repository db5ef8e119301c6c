// The catch of the player, the turn to a hiding place, and the knock-out reactions that place a
// lifeless copy of the enemy's body.
#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/playerDead.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/Spider.h"
#include "game/enemies/Steering.h"
#include "game/house/soundEffects.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"
#include "game/shell/HintTexts.h"

namespace game {

using engine::GameObject;

namespace {

// Counted from the start of the hit clip. The overlay delay runs after it, so the overlay comes
// 0.6 + 0.3 = 0.9 seconds into the strike.
constexpr double kStrikeDelay = 0.6;
constexpr double kHitOverlayDelay = 0.3;
constexpr engine::Vec3 kCoffinLidOpen{-153.846f, 0, 0};
constexpr engine::Vec3 kBackyardCoffinLidOpen{165.669f, 0, 0};
constexpr double kArrowDown = 3.0;
constexpr double kFreezeDown = 2.5;

} // namespace

// Turns toward the point of the hiding place in use. A place whose point is unset is skipped. The
// flags are not exclusive here: if two are set, the later row wins, because each pass writes the
// rotation anew.
void EnemyAIVexa::facePlayerBed() {
    const float step = speed * world().time().dt();
    const std::array<std::pair<bool, const Point*>, 6> places{
        {{hidingUnderBed1, &bedtargetTemp1},
         {hidingUnderBed2, &bedtargetTemp2},
         {hidingUnderBed3, &bedtargetTemp3},
         {hidingInCoffin4, &coffintargetTemp4},
         {hidingInCoffinBY, &coffintargetTempBY},
         {hidingInCar, &cartargetTemp}}};
    for (const auto& [hiding, point] : places) {
        const engine::Transform* p = point->get();
        if (!hiding || !p) {
            continue;
        }
        const engine::Vec3 toPlace = p->position() - transform().position();
        transform().lookAt(p->position());
        transform().setRotation(
            engine::lookRotation(rotateTowards(transform().forward(), toPlace, step)));
    }
}

// Runs in one of two forms. Without playerCaughtLastTime it hands the player over and ends at
// once, with no strike. With it, the player is first taken out of a coffin or the car, then struck
// in timed steps. In both forms a player under a bed is left alone and only the agent stops.
engine::Sequence EnemyAIVexa::Playercaught() {
    // Checked before anything is touched, so a knocked-out enemy, or a player in a hole, leaves
    // the flags and objects as they were.
    if (hitByArrow || hitByGun || bastuKilled || hitByCar || hitByPepperStart || freeze ||
        playerInHole) {
        co_return;
    }
    auto standUpPlayer = [this] {
        if (auto* crouch = requireIfSet<playerCrawl>(*this, "playerHukaKnapp", playerHukaKnapp)) {
            crouch->standUp();
        }
        setActiveIfAny(playerHukaKnappParent, false);
    };
    // The capture watcher on the player ends the day once these are set.
    auto handOver = [this] {
        auto& watcher = require<playerCaught>(*this, "player", player);
        watcher.startFOV = true;
        watcher.vexaTakePlayer = true;
    };

    if (!playerCaughtLastTime) {
        // The quick hand-over. A player under a bed is the under-bed check's to take.
        if (playerHidingUnderBed) {
            agent().speed = 0;
            co_return;
        }
        standUpPlayer();
        if (!agentMoving()) {
            crossFade("idle");
        }
        handOver();
        VexaGonnaSmack = false;
        agent().speed = 0;
        co_return;
    }

    enum class Place { Coffin, BackyardCoffin, Car, Floor };
    Place place = Place::Floor;
    if (playerHidingUnderBed) {
        agent().speed = 0;
        co_return;
    }
    if (playerHidingInCoffin) {
        place = Place::Coffin;
    } else if (playerHidingInCoffinBackyard) {
        place = Place::BackyardCoffin;
    } else if (playerHidingInCar) {
        place = Place::Car;
    }

    // The position is set before the player object is activated, so it appears at the exit and not
    // at its old place. The exit and both player handles must be set.
    auto bringOut = [this](const Point& exit, const Object& view) {
        player->setPosition(exit->position());
        Player->setActive(true);
        setActiveIfAny(view, false);
    };
    switch (place) {
    case Place::Coffin:
        bringOut(PlayerCoffinPos, coffinHead1);
        if (GameObject* lid = coffinLock.get()) {
            lid->transform().setLocalEulerAngles(kCoffinLidOpen);
        }
        break;
    case Place::BackyardCoffin:
        bringOut(PlayerCoffinBYPos, coffinHead2);
        if (GameObject* lid = coffinLockBY.get()) {
            lid->transform().setLocalEulerAngles(kBackyardCoffinLidOpen);
        }
        break;
    case Place::Car:
        bringOut(PlayerCarPos, carHead);
        break;
    case Place::Floor:
        // On the floor the smack flag falls at once; for a hiding place it stays up until the
        // overlay call has been made.
        playerNearVexa = false;
        VexaGonnaSmack = false;
        break;
    }
    agent().speed = 0;
    // Tested after the switch: the player has already been brought out, but is neither struck nor
    // handed over to the watcher.
    if (dontHitPlayer) {
        crossFade("idle");
        agent().speed = 0;
        co_return;
    }

    const bool floor = place == Place::Floor;
    const bool car = place == Place::Car;
    standUpPlayer();
    crossFade(floor ? "Hit_d1" : "Hit");
    handOver();
    auto* table = requireIfSet<soundEffects>(*this, "playerSounds", playerSounds);
    if (car && table) {
        table->CarOut();
    }
    // The holder itself must be set in nightmare mode; only its fade component may be missing.
    if (nightmare()) {
        if (auto* music = VexaHuntMusicHolder->getComponent<fadeUpDownVexaHunt>()) {
            music->vexaSmackPlayer = true;
            music->playerCaught = true;
        }
    }
    if (car) {
        playerStartCar = false;
        setActiveIfAny(engineOnSound, false);
        // Stays active through both waits and is switched off after the overlay call.
        setActiveIfAny(engineOffSound, true);
        setActiveIfAny(engineStartSound, false);
        vexaStandBesideCar = false;
        setActiveIfAny(ObjectHolder, true);
    } else if (floor) {
        if (GameObject* spider = Spider.get(); spider && spider->activeInHierarchy()) {
            require<spiderControll>(*this, "Spider", spider).vexaCaughtPlayer();
        }
    }

    co_await engine::waitSeconds(kStrikeDelay);
    if (floor) {
        // Looked up again after the wait, so that no raw pointer taken before the suspension is
        // used after it.
        if (auto* strikeSounds = requireIfSet<soundEffects>(*this, "playerSounds", playerSounds)) {
            strikeSounds->playerGetHit();
        }
    }
    co_await engine::waitSeconds(kHitOverlayDelay);
    require<playerInBeartrap>(*this, "gameController", gameController).playerHit();
    if (!floor) {
        VexaGonnaSmack = false;
    }
    if (car) {
        setActiveIfAny(engineOffSound, false);
    }
    // Set again because other steps, such as restorePace, can have given the agent speed during
    // the waits.
    agent().speed = 0;
}

// ---- knock-out reactions: a copy of the body where the enemy stands, and the notice ----------

namespace {

// The notice for a knock-out by difficulty, and the field that holds it; none in practice.
struct Notice {
    // Name and address of the same field. Both stay null when there is no notice. The object
    // pointer leads into the enemy, so a Notice must not outlive her.
    const char* field = nullptr;
    const EnemyAIVexa::Object* object = nullptr;
};

Notice goneNotice(const EnemyAIVexa& e, int difficulty, bool shot) {
    // Practice and values outside the enum end in the empty notice. Easy without a shot, for
    // example, gives vexaGoneEasyText1.
    switch (static_cast<Difficulty>(difficulty)) {
    case Difficulty::Normal:
        return shot ? Notice{"vexaGoneNormalShotText", &e.vexaGoneNormalShotText}
                    : Notice{"vexaGoneNormalText1", &e.vexaGoneNormalText1};
    case Difficulty::Easy:
        return shot ? Notice{"vexaGoneEasyShotText", &e.vexaGoneEasyShotText}
                    : Notice{"vexaGoneEasyText1", &e.vexaGoneEasyText1};
    case Difficulty::Hard:
        return shot ? Notice{"vexaGoneHardShotText", &e.vexaGoneHardShotText}
                    : Notice{"vexaGoneHardText1", &e.vexaGoneHardText1};
    case Difficulty::Extreme:
        return shot ? Notice{"vexaGoneExtremeShotText", &e.vexaGoneExtremeShotText}
                    : Notice{"vexaGoneExtremeText1", &e.vexaGoneExtremeText1};
    case Difficulty::Practice:
        break;
    }
    return {};
}

// Shared end of the knock-out reactions. The copy takes the enemy's position and rotation at the
// time of the call, so after a wait it stands where she is then, not where she was hit. The templ
// point must be set.
void placeBodyCopy(EnemyAIVexa& e, const EnemyAIVexa::Point& templ, bool shot) {
    engine::World& w = e.world();
    // Once the first game-over cut scene runs, the enemy stays as it is.
    if (require<playerDead>(e, "gameController", e.gameController).endSceneRunning) {
        return;
    }
    w.instantiate(templ->gameObject(), e.transform().position(), e.transform().rotation());
    setActiveIfAny(e.vexaDisaper, false);
    const int difficulty = w.service<engine::Settings>().getInt(keys::DiffData);
    if (const Notice notice = goneNotice(e, difficulty, shot); notice.object) {
        if (auto* text = requireIfSet<VexaGoneText>(e, notice.field, *notice.object)) {
            text->textOnOff = true;
        }
    }
}

} // namespace

// Also started by saunaStep, so a knock-out in the sauna has the same three-second wait and the
// same copy.
engine::Sequence EnemyAIVexa::vexaHitByArrow() {
    co_await engine::waitSeconds(kArrowDown);
    placeBodyCopy(*this, vexaRagdoll, false);
}

engine::Sequence EnemyAIVexa::vexaFreeze() {
    co_await engine::waitSeconds(kFreezeDown);
    placeBodyCopy(*this, vexaFreezedoll, false);
}

// Places its copy without a wait, and is the one reaction of the four here that picks the shot
// notices.
void EnemyAIVexa::vexaHitByGun() {
    placeBodyCopy(*this, vexaForceRagdoll, true);
}

void EnemyAIVexa::vexaHitByCar() {
    placeBodyCopy(*this, vexaRagdoll, false);
}

} // namespace game
