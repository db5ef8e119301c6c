/*
 * Turns fingers on two kinds of widget into input axes, and lets a key stand in for a tap. The
 * stick and the look area each claim one finger by its id when it lands, follow that id wherever
 * it goes, and let go when it is lifted or no longer reported. Each frame ends in write(), which
 * sends the current value even when it is zero, so an axis does not keep an old reading. The stick
 * sends a position-based deflection, the look area the movement of this frame.
 */
#include "game/player/TouchKit.h"

#include <algorithm>
#include <optional>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiService.h"
#include "game/player/Joystick.h"

namespace game {

using engine::Vec2;

namespace {

constexpr const char* kStickSource = "touchStick";
constexpr const char* kLookSource = "touchLook";

// Empty when the object has no RectTransform; callers then claim no finger.
std::optional<engine::Rect> screenRectOf(const engine::Component& c) {
    if (const auto* rect = c.getComponent<engine::RectTransform>()) {
        return rect->computeScreenRect();
    }
    return std::nullopt;
}

// A finger that lands on this widget (or on nothing of the UI) and not on a widget above it.
bool landsOn(const engine::Component& c, const engine::Touch& t, const engine::Rect& rect) {
    if (t.phase != engine::TouchPhase::Began || !rect.contains(t.position)) {
        return false;
    }
    // No UI service or no widget at the point leaves top null, which counts as a hit. Children of
    // this widget count as the widget itself, so a knob placed under the stick does not block it.
    const auto* ui = c.world().findService<engine::UiService>();
    const engine::GameObject* top = ui ? ui->widgetAt(t.position) : nullptr;
    return top == nullptr || top->transform().isChildOf(c.transform()) || top == &c.gameObject();
}

bool lifted(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}

} // namespace

Vec2 TouchStick::deflection(Vec2 finger, Vec2 centre, Vec2 half) {
    // Guards the division below; written as a negation so that a NaN size is refused as well as
    // zero or a negative one.
    if (!(half.x > 0) || !(half.y > 0)) {
        return {0, 0};
    }
    Vec2 d = (finger - centre) / half;
    // Only values outside the unit circle are shortened, and the direction is kept: with half
    // (100, 100) a finger at (300, 400) from the centre gives (3, 4), length 5, and so (0.6, 0.8),
    // while (50, 0) stays (0.5, 0).
    if (const float len = glm::length(d); len > 1) {
        d /= len;
    }
    return d;
}

void TouchStick::write() {
    auto& in = world().service<engine::Input>();
    in.setAxis(horizontalAxis, kStickSource, value.x);
    in.setAxis(verticalAxis, kStickSource, value.y);
    // The knob moves by the same fraction of the half size as the deflection: 0.5 on a stick 200
    // wide puts it 50 to the right.
    if (engine::RectTransform* k = knob.get()) {
        const auto* own = getComponent<engine::RectTransform>();
        const Vec2 half = own ? own->sizeDelta * 0.5f : Vec2(0, 0);
        k->anchoredPosition = value * half;
    }
}

// Resets the fields only; the axes and the knob follow at the next write(), so a caller must run
// that afterwards.
void TouchStick::release() {
    fingerId = -1;
    value = {0, 0};
}

void TouchStick::update() {
    const auto rect = screenRectOf(*this);
    const auto& in = world().service<engine::Input>();
    // A held finger is never swapped for another. One claimed here falls through to the next block
    // and deflects the stick in the same frame.
    if (fingerId < 0 && rect) {
        for (const engine::Touch& t : in.touches()) {
            if (landsOn(*this, t, *rect)) {
                fingerId = t.fingerId;
                break;
            }
        }
    }
    if (fingerId >= 0) {
        const engine::Touch* t = in.touchByFinger(fingerId);
        if (!t || lifted(*t) || !rect) {
            release();
        } else {
            value = deflection(t->position, rect->center(), rect->size() * 0.5f);
        }
    }
    write();
}

// No update runs while disabled, so the zero has to be sent here or the axes would keep the last
// deflection.
void TouchStick::onDisable() {
    release();
    if (world().findService<engine::Input>()) {
        write();
    }
}

void TouchStick::registerType(engine::World& world) {
    world.types()
        .add<TouchStick>("TouchStick")
        .field("horizontalAxis", &TouchStick::horizontalAxis)
        .field("verticalAxis", &TouchStick::verticalAxis)
        .field("knob", &TouchStick::knob)
        .field("value", &TouchStick::value)
        .field("fingerId", &TouchStick::fingerId);
}

void KeyPress::update() {
    const bool held = world().service<engine::Input>().keyHeld(key);
    // Acts on the change from up to held. A Joystick on the object takes precedence, and its
    // Button is clicked only if there is none.
    if (held && !held_) {
        if (Joystick* pad = getComponent<Joystick>()) {
            pad->tapTwice();
        } else if (auto* button = getComponent<engine::Button>()) {
            button->click();
        }
    }
    held_ = held;
}

void KeyPress::registerType(engine::World& world) {
    world.types().add<KeyPress>("KeyPress").field("key", &KeyPress::key);
}

void TouchLookArea::write() {
    auto& in = world().service<engine::Input>();
    in.setAxisDrag(horizontalAxis, kLookSource, value.x);
    in.setAxisDrag(verticalAxis, kLookSource, value.y);
}

void TouchLookArea::update() {
    const auto& in = world().service<engine::Input>();
    if (fingerId < 0) {
        if (const auto rect = screenRectOf(*this)) {
            for (const engine::Touch& t : in.touches()) {
                if (landsOn(*this, t, *rect)) {
                    fingerId = t.fingerId;
                    break;
                }
            }
        }
    }
    value = {0, 0};
    if (fingerId >= 0) {
        const engine::Touch* t = in.touchByFinger(fingerId);
        // The movement is read before the lift is tested, so the last stretch of a drag still
        // counts. At the default sensitivity, 60 pixels give 0.1.
        if (t) {
            value = t->deltaPosition * sensitivity;
        }
        if (!t || lifted(*t)) {
            fingerId = -1;
        }
    }
    write();
}

// Drops the finger too, so after being enabled again the area waits for a new touch to land.
void TouchLookArea::onDisable() {
    fingerId = -1;
    value = {0, 0};
    if (world().findService<engine::Input>()) {
        write();
    }
}

void TouchLookArea::registerType(engine::World& world) {
    world.types()
        .add<TouchLookArea>("TouchLookArea")
        .field("horizontalAxis", &TouchLookArea::horizontalAxis)
        .field("verticalAxis", &TouchLookArea::verticalAxis)
        .field("sensitivity", &TouchLookArea::sensitivity)
        .field("value", &TouchLookArea::value)
        .field("fingerId", &TouchLookArea::fingerId);
}

} // namespace game
