#pragma once
// The crouch button: a toggle between standing (tall capsule, walking speeds, eyes high) and
// crouching (short capsule, slow, eyes low). The enemy's sight and the doors read the state.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class World;
} // namespace engine

namespace game {

struct Posture {
    float height;
    float forward, backward, sidestep;
    engine::Vec3 head;
};
inline constexpr Posture kStanding{2.76f, 5, 4, 5, {0, 0.786f, 0}};
inline constexpr Posture kCrouching{1.8f, 1, 1, 1, {0, 0.016f, 0}};

class playerCrawl : public engine::Component {
public:
    engine::Handle<engine::GameObject> player; // carries the capsule and FPSControllerNEW
    engine::Handle<engine::GameObject> playerHead;
    engine::Handle<engine::GameObject> vexaParent;  // not used
    engine::Handle<engine::GameObject> vexa;        // not used
    engine::Handle<engine::GameObject> soundHolder; // carries soundEffects
    bool PlayerHukarSig = false;                    // crouched
    std::string standTexture;
    std::string crouchTexture;
    engine::Handle<engine::Image> button;
    engine::Handle<engine::Button> btn1;

    void start() override;

    void ToggleCrouch();
    // Stands the player up whatever the posture, speeds and sound included.
    void standUp();

    static void registerType(engine::World& world);

private:
    void crouch();
    void apply(const Posture& p, bool crouched);
};

} // namespace game
