#pragma once
// The enemy's return after a knock-out, on the game controller. A lifeless copy of her body arms
// the countdown when it has faded or broken (`setTime` or `setTime2`, then `startTimer`); when the
// countdown runs out she is put at one of the four start points, shown again and reset.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class vexaRestart : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Point = engine::Handle<engine::Transform>;

    static constexpr float kBastuTimer = 15;
    static constexpr float kBastuDoorTimer = 20;

    Object Vexa;        // the enemy's root (carries EnemyAIVexa)
    Object VexaBody;    // her visible body: the knock-out hides it, the return shows it
    Object VexaEyeLock; // hidden at the return
    Point VexaStartPos1, VexaStartPos2, VexaStartPos3, VexaStartPos4;
    float timerCount = 0; // seconds left; one count for both flags
    bool startTimer = false;
    bool startTimer2 = false; // counted like startTimer; nothing arms it
    float RandomNR = 0;       // the start point drawn last, 1 to 4
    bool playerFallDead = false;

    // The delay after an arrow, the car, the sauna or the freeze trap, and after a shot, by the
    // stored difficulty. Practice leaves `timerCount` as it is: below 0 after any finished
    // countdown, so a later one ends in its first frame.
    void setTime();
    void setTime2();
    // Clears the enemy's knock-out and special-state flags and settles her mood.
    void noArrow();

    void update() override;

    // The delay of a difficulty ("DiffData"), or `current` where the difficulty changes nothing.
    static float respawnDelay(int difficulty, bool shot, float current);

    static void registerType(engine::World& world);

private:
    void countDown(bool& flag, float dt);
    void respawn();
};

} // namespace game
