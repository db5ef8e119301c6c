#pragma once
// The three blood overlays: caught in a trap, hit, bitten. Each shows at full strength for 3 s
// (the hit one after 0.8 s) and then fades out; a new one while one shows starts over at full
// strength.
#include "engine/core/Component.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

class playerInBeartrap : public engine::Component {
public:
    static constexpr double kHold = 3;          // seconds at full strength
    static constexpr double kHitDelay = 0.8;    // before the hit overlay shows
    static constexpr float kFadeSeconds = 0.8f; // each frame's fade towards 0
    static constexpr float kGoneBelow = 0.1f;

    engine::Handle<engine::Image> bloodScreen;
    engine::Handle<engine::GameObject> bloodScreenTexture;
    bool bloodON = false;
    engine::Handle<engine::Image> bloodScreenHit;
    engine::Handle<engine::GameObject> bloodScreenHitTexture;
    bool bloodHitON = false;
    engine::Handle<engine::Image> bloodScreenBiten;
    engine::Handle<engine::GameObject> bloodScreenBitenTexture;
    bool bloodBitenON = false;

    void playerStuck();
    void playerHit();
    void playerBiten();
    // The caught overlay's routine, for callers that start it and set the alpha themselves.
    engine::Sequence stuckTimer() { return StuckBloodRoutine(); }

    engine::Sequence StuckBloodRoutine();
    engine::Sequence HitBloodRoutine();
    engine::Sequence BitenBloodRoutine();

    void update() override;

    static void registerType(engine::World& world);

private:
    // One frame of a running overlay's fade; clears `on` and hides `shown` once it is faint.
    void fade(bool& on, engine::Image& image, engine::GameObject& shown);
};

} // namespace game
