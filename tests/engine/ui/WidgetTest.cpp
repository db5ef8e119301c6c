// Widget values and events: fades, value-changed only on a real change, scene bindings.
#include <cmath>
#include <functional>
#include <limits>

#include "UiFixture.h"

namespace engine::test {
namespace {

// Holds one image filling the canvas, with game time stopped. The tests start a fade and advance
// it by passing real seconds to frame().
class Fades : public UiWorld {
protected:
    Fades() {
        world.time().timeScale = 0; // fades run on real time: a paused game still fades
        GameObject& canvas = makeCanvas();
        image = &place("Fader", canvas, {0, 0}, {800, 600}).addComponent<Image>();
        frame(0.1);
    }
    Image* image = nullptr;
};

TEST_F(Fades, NewFadeStartsFromWhereTheOldOneGotTo) {
    // From full alpha to 0 in one second, so the two quarter-second frames below leave it halfway,
    // at 0.5.
    image->crossFadeAlpha(0, 1);
    frame(0.25);
    frame(0.25);
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(image->isFading());

    // The new fade takes its own full second for the remaining distance: after half of it, alpha
    // is 0.5 + 0.5 * 0.5 = 0.75. Replacing a fade must not make the value jump, which is checked
    // before any frame runs.
    image->crossFadeAlpha(1, 1); // replaces the fade to 0
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
    frame(0.25);
    frame(0.25);
    EXPECT_NEAR(image->alpha(), 0.75f, 1e-4f);
    // The stored alpha (a scene field, watchable) follows at each UI pass.
    EXPECT_NEAR(readField(*image, "alpha")->get<float>(), 0.75f, 1e-4f);
    // Together with the earlier 0.5 s this makes 1.1 s, past the end of the fade, so alpha must
    // stop at exactly 1 and the fade must finish.
    frame(0.3);
    frame(0.3);
    EXPECT_FLOAT_EQ(image->alpha(), 1);
    EXPECT_FALSE(image->isFading());
    // color.a is the image's own: the fade multiplies it when drawn.
    image->color.a = 0.5f;
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

TEST_F(Fades, ZeroOrBadDurationSetsAtOnceAndBadTargetKeepsTheValue) {
    LogCapture log(world.log());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float target, duration, expected;
    };
    // The cases share one image and run in order. The last one has no valid target, so its
    // expected 0.4 is what the case before it left behind. No frame runs in between, because each
    // result must hold as soon as the call returns.
    for (const Case& c :
         {Case{0.2f, 0, 0.2f}, Case{0.7f, -1, 0.7f}, Case{0.4f, nan, 0.4f}, Case{nan, 1, 0.4f}}) {
        image->crossFadeAlpha(c.target, c.duration);
        EXPECT_FLOAT_EQ(image->alpha(), c.expected) << c.target << " over " << c.duration;
        EXPECT_FALSE(image->isFading());
    }
    // Only the bad target is reported with this message; zero, negative and NaN durations just set
    // the value.
    EXPECT_EQ(log.count("fade target must be a number"), 1u);
}

TEST_F(Fades, SetAlphaEndsARunningFade) {
    image->crossFadeAlpha(0, 1);
    frame(0.25);
    image->setAlpha(0.9f);
    // Were the old fade still running, this frame would move alpha away from 0.9.
    frame(0.25);
    EXPECT_FLOAT_EQ(image->alpha(), 0.9f);
}

// ---- value changed only on a real change ----------------------------------------------------

class ValueChanged : public UiWorld {
protected:
    ValueChanged() {
        GameObject& canvas = makeCanvas();
        toggle = &place("Toggle", canvas, {0, 0}, {50, 50}).addComponent<Toggle>();
        slider = &place("Slider", canvas, {0, 100}, {400, 40}).addComponent<Slider>();
        dropdown = &place("Dropdown", canvas, {0, 200}, {200, 40}).addComponent<Dropdown>();
        toggle->onValueChanged.addListener(
            [this](bool on) { events.push_back(std::string("toggle:") + (on ? "on" : "off")); });
        // Tenths are logged as whole numbers, so 3 reads "slider:30" and an unrounded 3.2 would
        // show up as "slider:32".
        slider->onValueChanged.addListener(
            [this](float v) { events.push_back("slider:" + std::to_string(std::lround(v * 10))); });
        dropdown->onValueChanged.addListener(
            [this](int v) { events.push_back("dropdown:" + std::to_string(v)); });
        dropdown->setOptions({"Low", "Medium", "High"});
        slider->setMaxValue(10);
        slider->setWholeNumbers(true);
        // The setup calls above run with listeners already attached; whatever they reported must
        // not count in a test.
        events.clear();
    }

    // One action and the exact events it must cause, where an empty list means silence; the text
    // names the step when it fails.
    struct Step {
        const char* what;
        std::function<void(ValueChanged&)> act;
        std::vector<std::string> expected;
    };
    // Only the event list is reset between steps. Widget values carry over, so each expectation
    // depends on the steps before it, and reordering them changes the outcome.
    void run(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            events.clear();
            s.act(*this);
            EXPECT_EQ(events, s.expected) << s.what;
        }
    }

public: // the steps' lambdas reach the widgets through the fixture
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    Dropdown* dropdown = nullptr;
};

TEST_F(ValueChanged, Toggle) {
    // The toggle starts off. The silent change must really store the value: the following
    // setIsOn(false) then finds nothing to change, and the last step fires again.
    run({
        {"same value", [](auto& t) { t.toggle->setIsOn(false); }, {}},
        {"on", [](auto& t) { t.toggle->setIsOn(true); }, {"toggle:on"}},
        {"on again", [](auto& t) { t.toggle->setIsOn(true); }, {}},
        {"without notify", [](auto& t) { t.toggle->setIsOnWithoutNotify(false); }, {}},
        {"off after a silent off", [](auto& t) { t.toggle->setIsOn(false); }, {}},
        {"on", [](auto& t) { t.toggle->setIsOn(true); }, {"toggle:on"}},
    });
}

TEST_F(ValueChanged, SliderClampsAndRoundsBeforeComparing) {
    LogCapture log(world.log());
    // With whole numbers and a range of 0 to 10, 3.2 becomes 3 and equals the current value, while
    // 20 and 11 both become 10, so only the first of them fires. Lowering the maximum to 5 pulls
    // 10 down to 5, and the normalized 0.2 of that range is 1. NaN is refused, which leaves the 1
    // checked afterwards.
    run({
        {"set", [](auto& t) { t.slider->setValue(3); }, {"slider:30"}},
        {"rounds to the same", [](auto& t) { t.slider->setValue(3.2f); }, {}},
        {"clamped to max", [](auto& t) { t.slider->setValue(20); }, {"slider:100"}},
        {"clamped to the same", [](auto& t) { t.slider->setValue(11); }, {}},
        {"lower max pulls the value", [](auto& t) { t.slider->setMaxValue(5); }, {"slider:50"}},
        {"normalized", [](auto& t) { t.slider->setNormalizedValue(0.2f); }, {"slider:10"}},
        {"not a number",
         [](auto& t) { t.slider->setValue(std::numeric_limits<float>::quiet_NaN()); },
         {}},
    });
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_TRUE(log.contains("value must be a number"));
}

TEST_F(ValueChanged, DropdownClampsToItsOptions) {
    // Index 7 is clamped to 2, already the current choice, so nothing fires, whereas -1 becomes 0
    // and does. The silent 5 is clamped as well, to the single option left, as the caption shows.
    run({
        {"same value", [](auto& t) { t.dropdown->setValue(0); }, {}},
        {"pick", [](auto& t) { t.dropdown->setValue(2); }, {"dropdown:2"}},
        {"past the end is the last", [](auto& t) { t.dropdown->setValue(7); }, {}},
        {"below zero is the first", [](auto& t) { t.dropdown->setValue(-1); }, {"dropdown:0"}},
        {"fewer options, same choice", [](auto& t) { t.dropdown->setOptions({"Only"}); }, {}},
        {"silent", [](auto& t) { t.dropdown->setValueWithoutNotify(5); }, {}},
    });
    EXPECT_EQ(dropdown->captionText(), "Only");
}

// ---- events -------------------------------------------------------------------------------

TEST_F(UiWorld, EventRunsBindingsThenListenersAndContainsFailures) {
    GameObject& canvas = makeCanvas();
    GameObject& target = world.createObject("Target");
    auto& recorder = target.addComponent<Recorder>();
    auto& b = place("Play", canvas, {0, 0}, {10, 10}).addComponent<Button>();
    b.onClick.bindings.push_back({target.handle(), "Recorder", "Hit"});
    // The failing binding sits between a good one and the listeners, so the counts below show that
    // neither side suffers from it.
    b.onClick.bindings.push_back({target.handle(), "Recorder", "NoSuchMethod"});
    int listened = 0;
    const int id = b.addListener([&] { ++listened; });
    // An exception from a listener must end up in the log and not escape from click().
    b.addListener([&] { throw NullReferenceError("missing Door"); });
    LogCapture log(world.log());

    b.click();
    EXPECT_EQ(recorder.hits, 1);
    EXPECT_EQ(listened, 1);
    EXPECT_EQ(log.count("NoSuchMethod"), 1u);
    EXPECT_EQ(log.count("missing Door"), 1u);

    b.onClick.removeListener(id);
    // Clicks are ignored while the button is not interactable. Of the three clicks in this test
    // only the first and last count, giving 2 hits, and the removed listener stays at 1.
    b.interactable = false;
    b.click();
    b.interactable = true;
    b.click();
    EXPECT_EQ(recorder.hits, 2);
    EXPECT_EQ(listened, 1);
}

TEST_F(UiWorld, CopiesKeepSceneBindingsButNotCodeListeners) {
    GameObject& canvas = makeCanvas();
    GameObject& target = world.createObject("Target");
    auto& recorder = target.addComponent<Recorder>();
    GameObject& original = place("Play", canvas, {0, 0}, {10, 10});
    auto& b = original.addComponent<Button>();
    b.onClick.bindings.push_back({target.handle(), "Recorder", "Hit"});
    int listened = 0;
    b.addListener([&] { ++listened; });

    GameObject& copy = world.instantiate(original);
    auto* copied = copy.getComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick.listenerCount(), 0u);
    // The target lies outside the copied object, so the copy's binding still reaches the same
    // recorder, while the original's listener is not called.
    copied->click();
    EXPECT_EQ(recorder.hits, 1);
    EXPECT_EQ(listened, 0);
}

} // namespace
} // namespace engine::test
