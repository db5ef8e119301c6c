/*
 * Turns raw touches into a drag vector and a tap count, once per update. An update first makes
 * sure the shared pad list exists, then ages the tap window, refreshes the touch zone, feeds in
 * the touches and last applies the dead zone. The shared list lets a pad that takes a finger make
 * the others let go of it, so a finger drives one pad at a time. The finger id ties the steps
 * together: -1 means that no finger is held, and a reset returns to that state.
 */
#include "game/player/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/player/Footsteps.h"

namespace game {

using engine::Vec2;

// Creates the service on first use, so callers never have to test for it.
JoystickPads& JoystickPads::of(engine::World& world) {
    if (auto* pads = world.findService<JoystickPads>()) {
        return *pads;
    }
    return world.addService<JoystickPads>();
}

// Both sides come from the screen width, which keeps the area square on any aspect ratio. A screen
// of 1000 by 500 gives x 90, y 65 and a side of 130.
ScreenRect Joystick::defaultRectFor(Vec2 screen) {
    const float side = 0.13f * screen.x;
    return {0.09f * screen.x, 0.13f * screen.y, side, side};
}

float Joystick::applyDeadZone(float value, float dz, bool normalizeAxis) {
    const float a = std::abs(value);
    if (a < dz) {
        return 0;
    }
    if (normalizeAxis) {
        // A dead zone of 1 or more leaves nothing to rescale into.
        return dz < 1 ? std::copysign((a - dz) / (1 - dz), value) : 0;
    }
    return value;
}

void Joystick::start() {
    if (engine::GameObject* cam = world().find("Main Camera")) {
        footstepScriptHolder = cam->handle();
    } else {
        footstepScriptHolder = {};
    }
    gui = gameObject().component<engine::Image>();

    const engine::Vec3 p = transform().position();
    transform().setPosition({0, 0, p.z});

    defaultRect = defaultRectFor(world().service<engine::Input>().screenSize());
    if (!touchPad) {
        guiTouchOffset = {defaultRect.width * 0.5f, defaultRect.height * 0.5f};
        guiCenter = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
        guiBoundary.min = {defaultRect.x - guiTouchOffset.x, defaultRect.y - guiTouchOffset.y};
        guiBoundary.max = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
    } else if (gui && !gui->sprite.empty()) {
        touchZone = defaultRect;
    }
}

// Needs `gui` to be set, so a pad in touch-pad mode must have an Image on its own object.
void Joystick::setAlpha(float alpha) {
    gui->color.a = alpha;
}

void Joystick::Disable() {
    gameObject().setActive(false);
    JoystickPads::of(world()).enumeratedJoysticks = false;
}

// The other pads' half of taking a finger: only the pad that still holds this id resets, the rest
// keep their state.
void Joystick::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) {
        ResetJoystick();
    }
}

// Also runs on each update without touches, so it must bear repeating; `havestopped` guards the
// footsteps call. The tap count and tap window are left alone on purpose of the count: a second
// landing soon after the release can still make two taps.
void Joystick::ResetJoystick() {
    if (!havestopped) {
        havestopped = true; // the footsteps stop once per release
        require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder).stopwalk();
    }
    lastFingerId = -1;
    position = {0, 0};
    fingerDownPos = {0, 0};
    if (touchPad) {
        setAlpha(kIdleAlpha);
    }
}

void Joystick::update() {
    JoystickPads& pads = JoystickPads::of(world());
    if (!pads.enumeratedJoysticks) {
        pads.joysticks.clear();
        // The list keeps handles, so a pad destroyed later reads as null in the loop that uses it.
        for (Joystick* j : world().findObjectsOfType<Joystick>()) {
            pads.joysticks.push_back(j->handleAs<Joystick>());
        }
        pads.enumeratedJoysticks = true;
    }

    // The count is cleared on the update after the window runs out, not on the same one. With
    // steps of 0.125 s, 0.3 goes to 0.175, 0.05 and -0.075, and the fourth update sets the count
    // to 0.
    if (tapTimeWindow > 0) {
        tapTimeWindow -= world().time().dt();
        require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder).walk();
        havestopped = false;
    } else {
        tapCount = 0;
    }

    followWidget();
    const auto& in = world().service<engine::Input>();
    if (in.touchCount() == 0) {
        ResetJoystick();
    } else {
        for (const engine::Touch& t : in.touches()) {
            touch(t);
        }
    }

    // This must follow the touches: touch() writes the undamped drag afresh, so the rescaling is
    // not applied on top of last frame's result.
    position.x = applyDeadZone(position.x, deadZone.x, normalize);
    position.y = applyDeadZone(position.y, deadZone.y, normalize);
}

// Within an open window the two taps add to those counted, so 1 becomes 3. Otherwise the window
// has to open too, because an update with a closed window clears the count.
void Joystick::tapTwice() {
    if (!touchPad) {
        return; // such a pad counts no taps
    }
    if (tapTimeWindow > 0) {
        tapCount += 2;
    } else {
        tapCount = 2;
        tapTimeWindow = JoystickPads::of(world()).tapTimeDelta;
    }
}

// Runs before the touches are read, so landings are tested against this frame's rectangle.
void Joystick::followWidget() {
    if (!touchPad) {
        return;
    }
    if (const auto* rect = getComponent<engine::RectTransform>()) {
        const engine::Rect r = rect->computeScreenRect();
        touchZone = {r.min.x, r.min.y, r.width(), r.height()};
    }
}

void Joystick::touch(const engine::Touch& t) {
    // The phase is not tested, so a finger that slides into the zone counts as a landing. The id
    // test keeps a finger already held from being counted again.
    if (touchPad && touchZone.contains(t.position) && lastFingerId != t.fingerId) {
        setAlpha(kHeldAlpha);
        lastFingerId = t.fingerId;
        fingerDownPos = t.position;
        fingerDownTime = static_cast<float>(world().time().time);
        // A later tap doesn't extend the window; the time runs from the first one.
        if (tapTimeWindow > 0) {
            ++tapCount;
        } else {
            tapCount = 1;
            tapTimeWindow = JoystickPads::of(world()).tapTimeDelta;
        }
        // A copy, so that nothing a pad does while dropping the finger can change the list under
        // us.
        const auto others = JoystickPads::of(world()).joysticks;
        for (const auto& other : others) {
            // Skipping itself matters: this pad already holds the new id and would reset at once.
            if (Joystick* j = other.get(); j && j != this) {
                j->LatchedFinger(t.fingerId);
            }
        }
    }
    if (t.fingerId != lastFingerId) {
        return;
    }
    // The platform gives no tap count of its own here, so the pad's count stands.
    if (touchPad) {
        const float halfW = touchZone.width * 0.5f;
        const float halfH = touchZone.height * 0.5f;
        // Half the zone is full deflection: in a zone 200 wide, a drag of 50 gives 0.5 and one of
        // 130 is clamped to 1. A zone without size gives 0 instead of a division by zero.
        auto drag = [](float d, float half) {
            return half > 0 ? std::clamp(d / half, -1.0f, 1.0f) : 0.0f;
        };
        position = {drag(t.position.x - fingerDownPos.x, halfW),
                    drag(t.position.y - fingerDownPos.y, halfH)};
    } else {
        require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder).walk();
    }
    // Comes after the drag is computed, so the frame of the release ends with a position of zero.
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
        ResetJoystick();
    }
}

void Joystick::registerType(engine::World& world) {
    // Called for its effect: the shared service exists before the first pad runs.
    JoystickPads::of(world);
    world.types()
        .add<Joystick>("Joystick")
        .field("touchPad", &Joystick::touchPad)
        .field("touchZone", &Joystick::touchZone)
        .field("deadZone", &Joystick::deadZone)
        .field("normalize", &Joystick::normalize)
        .field("position", &Joystick::position)
        .field("tapCount", &Joystick::tapCount)
        .field("lastFingerId", &Joystick::lastFingerId)
        .field("tapTimeWindow", &Joystick::tapTimeWindow)
        .field("fingerDownPos", &Joystick::fingerDownPos)
        .field("fingerDownTime", &Joystick::fingerDownTime)
        .field("firstDeltaTime", &Joystick::firstDeltaTime)
        .field("gui", &Joystick::gui)
        .field("defaultRect", &Joystick::defaultRect)
        .field("guiBoundary", &Joystick::guiBoundary)
        .field("guiTouchOffset", &Joystick::guiTouchOffset)
        .field("guiCenter", &Joystick::guiCenter)
        .field("havestopped", &Joystick::havestopped)
        .field("joystickRing", &Joystick::joystickRing)
        .field("footstepScriptHolder", &Joystick::footstepScriptHolder)
        .expects<Footsteps>()
        .field("JoystickBase", &Joystick::JoystickBase)
        .field("joystickCircle", &Joystick::joystickCircle)
        .method("Disable", &Joystick::Disable)
        .method("ResetJoystick", &Joystick::ResetJoystick);
}

} // namespace game
