/*
 * Flies a camera by the input axes: addFreeLookCamera makes the object and keeps it across scene
 * loads, and update first turns it, then moves it. Unscaled time keeps it working while game time
 * is stopped.
 */
#include "app/FreeLook.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace vexa {

void FreeLookCamera::update() {
    const auto& input = world().service<engine::Input>();
    const float dt = static_cast<float>(world().time().unscaledDelta);
    if (!placed_) {
        const engine::Vec3 e = transform().eulerAngles();
        yaw_ = e.y;
        // Angles above 180 become negative so that the clamp below works: 350 turns into -10,
        // where a raw 350 would jump to 85.
        pitch_ = e.x > 180 ? e.x - 360 : e.x;
        placed_ = true;
    }
    yaw_ += input.axisTravel("Mouse X", dt) * turnRate;
    pitch_ = std::clamp(pitch_ - input.axisTravel("Mouse Y", dt) * turnRate, -85.0f, 85.0f);
    transform().setEulerAngles({pitch_, yaw_, 0});
    // Read after the turn, so the movement follows this frame's view.
    const engine::Vec3 move = transform().forward() * input.axis("Vertical") +
                              transform().right() * input.axis("Horizontal");
    transform().translate(move * speed * dt);
}

engine::GameObject& addFreeLookCamera(engine::World& world) {
    world.types().add<FreeLookCamera>("FreeLookCamera");
    auto& o = world.createObject("FreeLookCamera");
    engine::Vec3 at{0, 1.7f, 0};
    if (engine::GameObject* spawn = world.find("PlayerSpawn")) {
        at = spawn->transform().position() + engine::Vec3(0, 1.7f, 0);
    }
    o.transform().setPosition(at);
    auto& cam = o.addComponent<engine::Camera>();
    cam.depth = 1000;
    o.addComponent<FreeLookCamera>();
    world.keepAcrossLoads(o);
    return o;
}

} // namespace vexa
