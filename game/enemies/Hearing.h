#pragma once
// The hearing fields every noise writes on the enemy before it places its noise target (the
// target step is placeNoiseTarget / placeNoiseTargetTimed of game/common/NoiseTarget.h). Noise
// makers differ in which of the two further fields they write.
#include "game/enemies/EnemyAIVexa.h"

namespace game {

struct HearingWrites {
    bool clearsResetSafeTimer = false; // the enemy restarts its give-up timer once for this noise
    bool zeroesSearchTimer = false;    // a search under way starts its count again
};

inline void hearNoise(EnemyAIVexa& enemy, HearingWrites writes) {
    enemy.vexaHearObject = true;
    enemy.startTimerSearch = false;
    enemy.VexaSearching = false;
    if (writes.clearsResetSafeTimer) {
        enemy.resetSafeTimer = false;
    }
    if (writes.zeroesSearchTimer) {
        enemy.timerSearch = 0;
    }
}

} // namespace game
