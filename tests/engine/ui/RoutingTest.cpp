// Touches reaching widgets and scripted presses by object path.
#include <cctype>
#include <ostream>

#include "UiFixture.h"

namespace engine::test {
namespace {

using Events = std::vector<std::string>;

// One canvas of overlapping widgets (800 x 600 screen, canvas units = pixels):
//   Back   [0,400]x[0,300]    button
//   Front  [200,600]x[0,300]  button, a later sibling over Back; its child Label is a plain
//                             image at [250,350]x[50,150] whose touches go to Front
//   Panel  [600,800]x[0,300]  plain image (no button) holding the button Inner [650,750]x[50,150]
//   Under  [0,300]x[300,500]  button, beneath the inactive button Hidden at the same place and
//                             a disabled image Ghost and a raycast-less image Glass
//   Blocked[400,800]x[300,500] button, beneath the non-interactable button Locked
class Routing : public UiWorld {
protected:
    Routing() {
        world.time().timeScale = 0; // menus work while the game is paused
        GameObject& canvas = makeCanvas();
        button("Back", canvas, {0, 0}, {400, 300});
        Button& front = button("Front", canvas, {200, 0}, {400, 300});
        place("Label", front.gameObject(), {50, 50}, {100, 100}).addComponent<Image>();
        GameObject& panel = place("Panel", canvas, {600, 0}, {200, 300});
        panel.addComponent<Image>();
        button("Inner", panel, {50, 50}, {100, 100});
        button("Under", canvas, {0, 300}, {300, 200});
        button("Hidden", canvas, {0, 300}, {300, 200}).gameObject().setActive(false);
        place("Ghost", canvas, {0, 300}, {300, 200}).addComponent<Image>().setEnabled(false);
        place("Glass", canvas, {0, 300}, {300, 200}).addComponent<Image>().raycastTarget = false;
        button("Blocked", canvas, {400, 300}, {400, 200});
        button("Locked", canvas, {400, 300}, {400, 200}).interactable = false;
        frame();
    }
};

struct TapCase {
    const char* label;
    Vec2 point;
    const char* clicked; // "" for none
    bool overUi;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.label;
}

class TapRouting : public Routing, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapRouting, GoesToTheTopmostLiveWidget) {
    const TapCase& c = GetParam();
    EXPECT_EQ(ui->isOverUi(c.point), c.overUi);
    tap(c.point);
    const std::string name = c.clicked;
    const Events expected =
        name.empty() ? Events{} : Events{name + ":down", name + ":up", name + ":click"};
    EXPECT_EQ(events, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, TapRouting,
    ::testing::Values(TapCase{"alone", {100, 100}, "Back", true},
                      TapCase{"later sibling on top", {300, 20}, "Front", true},
                      TapCase{"child image goes to its button", {300, 100}, "Front", true},
                      TapCase{"child of a plain image", {700, 100}, "Inner", true},
                      TapCase{"plain image blocks", {620, 250}, "", true},
                      TapCase{
                          "inactive, disabled and raycast-less skipped", {100, 400}, "Under", true},
                      TapCase{"non-interactable blocks and does nothing", {600, 400}, "", true},
                      TapCase{"nothing there", {400, 550}, "", false}),
    [](const auto& param) {
        std::string n = param.param.label;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return n;
    });

TEST_F(Routing, ReleaseElsewhereGivesUpWithoutClick) {
    input->touchDown(0, {100, 100});
    frame();
    EXPECT_EQ(events, (Events{"Back:down"}));
    input->touchMove(0, {700, 100});
    frame();
    input->touchUp(0, {700, 100}); // over Inner, which never saw the down
    frame();
    EXPECT_EQ(events, (Events{"Back:down", "Back:up"}));
}

TEST_F(Routing, HoldKeepsTheButtonPressedAndTwoFingersWorkApart) {
    auto* back = world.find("Canvas/Back")->getComponent<Button>();
    input->touchDown(0, {100, 100});
    input->touchDown(1, {700, 100});
    frame();
    frame();
    EXPECT_TRUE(back->isPressed());
    input->touchUp(1, {700, 100});
    frame();
    EXPECT_TRUE(back->isPressed());
    input->touchUp(0, {100, 100});
    frame();
    EXPECT_FALSE(back->isPressed());
    EXPECT_EQ(events, (Events{"Back:down", "Inner:down", "Inner:up", "Inner:click", "Back:up",
                              "Back:click"}));
}

TEST_F(Routing, TouchOwnershipForTheLookAreaAndTheStick) {
    input->touchDown(0, {100, 100}); // on Back
    input->touchDown(1, {400, 550}); // on nothing
    frame();
    EXPECT_TRUE(ui->touchBeganOverUi(0));
    EXPECT_FALSE(ui->touchBeganOverUi(1));
    input->touchMove(0, {400, 550});
    input->touchMove(1, {100, 100});
    frame();
    // Where the finger is now, and where it landed, are two questions.
    EXPECT_TRUE(ui->touchBeganOverUi(0));
    EXPECT_FALSE(ui->isPointerOverUi(0));
    EXPECT_FALSE(ui->touchBeganOverUi(1));
    EXPECT_TRUE(ui->isPointerOverUi(1));
    EXPECT_EQ(ui->widgetAt({700, 100})->name(), "Inner");
    EXPECT_EQ(ui->widgetAt({400, 550}), nullptr);
}

TEST_F(Routing, NewTouchIsKnownToGameCodeBeforeTheUiPass) {
    // The game's updates run before the UI phase: a touch that began this frame is judged by
    // where it is.
    input->touchDown(0, {100, 100});
    input->input();
    EXPECT_TRUE(ui->touchBeganOverUi(0));
}

TEST_F(Routing, HidingAPanelMovesTouchesToWhatIsBeneath) {
    world.find("Canvas/Front")->setActive(false);
    tap({300, 100});
    EXPECT_EQ(events, (Events{"Back:down", "Back:up", "Back:click"}));
}

TEST_F(Routing, WidgetDestroyedDuringAPressIsLetGo) {
    input->touchDown(0, {100, 100});
    frame();
    world.destroy(*world.find("Canvas/Back"));
    frame();
    input->touchUp(0, {100, 100});
    frame();
    frame();
    EXPECT_EQ(events, (Events{"Back:down"}));
    EXPECT_FALSE(ui->isOverUi({100, 100}));
}

TEST_F(Routing, CanvasEnabledLaterDrawsAndCatchesAbove) {
    GameObject& overlay = makeCanvas("Overlay");
    button("Pause", overlay, {0, 0}, {800, 600});
    frame();
    tap({100, 100});
    EXPECT_EQ(events, (Events{"Pause:down", "Pause:up", "Pause:click"}));
    overlay.setActive(false);
    events.clear();
    tap({100, 100});
    EXPECT_EQ(events, (Events{"Back:down", "Back:up", "Back:click"}));
}

// ---- scripted presses -----------------------------------------------------------------------

TEST_F(Routing, ScriptedPressesByPath) {
    using Kind = ButtonCommand::Kind;
    LogCapture log(world.log());
    auto* back = world.find("Canvas/Back")->getComponent<Button>();

    input->queueButton({"Canvas/Back", Kind::Click});
    frame();
    EXPECT_EQ(events, (Events{"Back:down", "Back:up", "Back:click"}));

    events.clear();
    input->queueButton({"Canvas/Panel/Inner", Kind::Down});
    frame();
    EXPECT_TRUE(world.find("Canvas/Panel/Inner")->getComponent<Button>()->isPressed());
    input->queueButton({"Canvas/Panel/Inner", Kind::Up});
    frame();
    EXPECT_EQ(events, (Events{"Inner:down", "Inner:up"}));

    // Presses by path ignore what covers a button, but not whether it can react.
    events.clear();
    input->queueButton({"Canvas/Locked", Kind::Click});
    input->queueButton({"Canvas/Hidden", Kind::Click});
    input->queueButton({"Canvas/Nowhere", Kind::Click});
    input->queueButton({"Canvas/Panel", Kind::Click});
    frame();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.count("\"Canvas/Locked\" is not interactable"), 1u);
    EXPECT_EQ(log.count("no active object \"Canvas/Hidden\""), 1u);
    EXPECT_EQ(log.count("no active object \"Canvas/Nowhere\""), 1u);
    EXPECT_EQ(log.count("\"Canvas/Panel\" has no button"), 1u);
    EXPECT_FALSE(back->isPressed());
}

// ---- slider, toggle, dropdown -----------------------------------------------------------------

class Controls : public UiWorld {
protected:
    Controls() {
        GameObject& canvas = makeCanvas();
        slider = &place("Volume", canvas, {100, 500}, {400, 40}).addComponent<Slider>();
        slider->setMaxValue(10);
        slider->onValueChanged.addListener([this](float v) { values.push_back(v); });
        toggle = &place("Music", canvas, {100, 400}, {40, 40}).addComponent<Toggle>();
        toggle->onValueChanged.addListener([this](bool on) { values.push_back(on ? 1.f : 0.f); });
        dropdown = &place("Quality", canvas, {100, 300}, {200, 40}).addComponent<Dropdown>();
        dropdown->setOptions({"Low", "Medium", "High"});
        dropdown->onValueChanged.addListener([this](int v) { values.push_back(float(v)); });
        // A caption child shows the choice.
        place("Label", dropdown->gameObject(), {0, 0}, {200, 40}).addComponent<Text>();
        frame();
    }
    Slider* slider = nullptr;
    Toggle* toggle = nullptr;
    Dropdown* dropdown = nullptr;
    std::vector<float> values;
};

TEST_F(Controls, SliderFollowsTheFingerWithinItsLimits) {
    input->touchDown(0, {300, 520}); // the middle
    frame();
    input->touchMove(0, {400, 600}); // drags keep going off the bar
    frame();
    input->touchMove(0, {900, 600});
    frame();
    input->touchMove(0, {950, 600}); // still the maximum: no event
    frame();
    input->touchUp(0, {950, 600});
    frame();
    EXPECT_EQ(values, (std::vector<float>{5, 7.5f, 10}));
    slider->interactable = false;
    tap({100, 520});
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(Controls, ToggleFlipsOnEachTap) {
    tap({120, 420});
    tap({120, 420});
    EXPECT_EQ(values, (std::vector<float>{1, 0}));
}

TEST_F(Controls, DropdownOpensPicksAndCloses) {
    auto* label = world.find("Canvas/Quality/Label")->getComponent<Text>();
    EXPECT_EQ(label->text, "Low");
    tap({200, 320});
    ASSERT_TRUE(dropdown->isExpanded());
    // The list hangs below: Low [260,300], Medium [220,260], High [180,220]. While open it
    // catches every touch, the slider's included.
    EXPECT_TRUE(ui->isOverUi({400, 520}));
    tap({200, 200});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(label->text, "High");

    tap({200, 320});
    tap({200, 200}); // High again: no change
    tap({200, 320});
    tap({600, 100}); // outside: closes, changes nothing
    EXPECT_FALSE(dropdown->isExpanded());
    tap({300, 520}); // and the slider works again
    EXPECT_EQ(values, (std::vector<float>{2, 5}));
}

TEST_F(Controls, RectsFollowTheScreenSize) {
    const Rect before = slider->getComponent<RectTransform>()->screenRect();
    EXPECT_EQ(before, (Rect{{100, 500}, {500, 540}}));
    input->setScreenSize({1600, 1200});
    frame();
    EXPECT_EQ(slider->getComponent<RectTransform>()->screenRect(),
              (Rect{{200, 1000}, {1000, 1080}}));
    // Moved by code: resolved at once on request, by the next pass otherwise.
    auto* rt = slider->getComponent<RectTransform>();
    rt->anchoredPosition = {0, 0};
    EXPECT_EQ(rt->computeScreenRect(), (Rect{{0, 0}, {800, 80}}));
    EXPECT_EQ(rt->screenRect(), (Rect{{200, 1000}, {1000, 1080}}));
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

TEST(LateUi, FindsCanvasesMadeBeforeItWasInstalled) {
    World world;
    auto& input = world.addService<Input>();
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    installUi(world, /*drawing=*/false);
    GameObject& o = world.createObject("Button", &canvas);
    o.addComponent<Image>();
    int clicks = 0;
    o.addComponent<Button>().addListener([&] { ++clicks; });
    input.touchDown(0, {640, 360});
    world.frame(0.02);
    input.touchUp(0, {640, 360});
    world.frame(0.02);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine::test
