#pragma once
// A world with input and a headless UI, and helpers to place widgets in screen pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Install.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiService.h"

namespace engine::test {

// A game component whose registered methods scene bindings can call.
class Recorder : public Component {
public:
    int hits = 0;
    void hit() { ++hits; }
};

class UiWorld : public ::testing::Test {
protected:
    explicit UiWorld(WorldConfig config = {}) : world(std::move(config)) {
        input = &world.addService<Input>();
        installUi(world, /*drawing=*/false);
        ui = &world.service<UiService>();
        input->setScreenSize({800, 600});
        world.types().add<Recorder>("Recorder").method("Hit", &Recorder::hit);
    }

    GameObject& makeCanvas(const std::string& name = "Canvas") {
        GameObject& o = world.createObject(name);
        o.addComponent<Canvas>().referenceResolution = {800, 600};
        return o;
    }

    // A widget at [min, min + size] in its parent's units, anchored at the parent's bottom left.
    GameObject& place(const std::string& name, GameObject& parent, Vec2 min, Vec2 size) {
        GameObject& o = world.createObject(name, &parent);
        auto& rt = o.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.anchoredPosition = min;
        rt.sizeDelta = size;
        return o;
    }

    // A button with an image that logs "<name>:down", "<name>:up" and "<name>:click".
    Button& button(const std::string& name, GameObject& parent, Vec2 min, Vec2 size) {
        GameObject& o = place(name, parent, min, size);
        o.addComponent<Image>();
        auto& b = o.addComponent<Button>();
        b.onPointerDown.addListener([this, name] { events.push_back(name + ":down"); });
        b.onPointerUp.addListener([this, name] { events.push_back(name + ":up"); });
        b.addListener([this, name] { events.push_back(name + ":click"); });
        return b;
    }

    void frame(double seconds = 1.0 / 60) { world.frame(seconds); }

    void tap(Vec2 p, int finger = 0) {
        input->touchDown(finger, p);
        frame();
        input->touchUp(finger, p);
        frame();
    }

    World world;
    Input* input = nullptr;
    UiService* ui = nullptr;
    std::vector<std::string> events;
};

} // namespace engine::test
