// UI components from scene files, with the field names scenes use, and the drawing batch built
// without GL.
#include <filesystem>
#include <fstream>
#include <future>
#include <unistd.h>

#include "UiFixture.h"
#include "engine/ui/Font.h"

namespace engine::test {
namespace {

// The returned path is the asset root, not the JSON file, and the scene itself lies in its
// "scenes" folder. Process id plus test name keep parallel runs apart, while a second call within
// one test lands in the same root. The temporary stream closes at the end of its statement, so the
// file is complete before the path is returned.
std::filesystem::path writeScene(const std::string& name, const std::string& json) {
    const auto root = std::filesystem::temp_directory_path() /
                      ("vexa-ui-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / (name + ".json")) << json;
    return root;
}

// Several values are picked to show a rule at work: color alpha and "alpha" are both 0.5 so their
// product can be told from either, and the slider's value 3 lies above its maximum of 1.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Game", "components": [{"type": "Recorder"}]},
  {"name": "Canvas", "components": [
     {"type": "Canvas", "referenceResolution": [400, 300], "matchWidthOrHeight": 0.5}],
   "children": [
     {"name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 10], "sizeDelta": [100, 40]},
        {"type": "Image", "sprite": "button", "color": [1, 0, 0, 0.5], "fillAmount": 1,
         "raycastTarget": true, "alpha": 0.5},
        {"type": "Button", "interactable": true,
         "onClick": [{"target": "Game", "component": "Recorder", "method": "Hit"}],
         "onPointerDown": [], "onPointerUp": []}],
      "children": [{"name": "Label", "components": [
        {"type": "Text", "text": "Play", "fontSize": 20, "color": [0, 0, 0],
         "alignment": "MiddleCenter", "rightToLeft": false}]}]},
     {"name": "Volume", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [200, 20]},
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 3, "wholeNumbers": false,
         "onValueChanged": []}]},
     {"name": "Music", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 70], "sizeDelta": [20, 20]},
        {"type": "Toggle", "isOn": true, "onValueChanged": []}]},
     {"name": "Quality", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, 40], "sizeDelta": [100, 20]},
        {"type": "Dropdown", "options": ["Low", "High"], "value": 1, "onValueChanged": []}]}
   ]}
]})";

class SceneData : public UiWorld {
protected:
    // The scene is written while the base class's argument is evaluated, so the file exists before
    // the world is constructed.
    SceneData() : UiWorld(WorldConfig{writeScene("Menu", kMenu), 1}) {}
    // A derived destructor body runs before the base's members are destroyed, so the world can
    // still be asked for its root here.
    ~SceneData() override { std::filesystem::remove_all(world.assets().root()); }
};

TEST_F(SceneData, LoadsWidgetsAndTheirBindings) {
    std::vector<std::string> errors;
    ASSERT_TRUE(world.loadSceneNow("Menu", &errors)) << (errors.empty() ? "" : errors[0]);
    frame();
    auto* image = world.find("Canvas/Play")->getComponent<Image>();
    EXPECT_EQ(image->sprite, "button");
    // The color's alpha times the widget's own: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(image->drawnAlpha(), 0.25f);
    // Values outside their limits come in without an event; a toggle keeps its state.
    EXPECT_FLOAT_EQ(world.find("Canvas/Volume")->getComponent<Slider>()->value(), 1);
    EXPECT_TRUE(world.find("Canvas/Music")->getComponent<Toggle>()->isOn());
    // Option indices count from zero, so value 1 is the second entry.
    EXPECT_EQ(world.find("Canvas/Quality")->getComponent<Dropdown>()->captionText(), "High");

    // 800 x 600 against 400 x 300: twice the size; the button sits 20 px above the bottom.
    const Rect r = world.find("Canvas/Play")->getComponent<RectTransform>()->screenRect();
    // Both axes give scale 2, so the match setting cannot change the result. Across, the anchor is
    // at 400 and the width 100 * 2 = 200 is centred on it: 300 to 500. Upwards, 10 * 2 = 20 is the
    // lower edge and 40 * 2 = 80 the height, which ends at 100.
    EXPECT_EQ(r, (Rect{{300, 20}, {500, 100}}));
    // The centre of that rectangle; the hit must be the button itself and not its child Label.
    EXPECT_EQ(ui->widgetAt({400, 60}), world.find("Canvas/Play"));
    tap({400, 60});
    // Touch down and up together make one click, which reaches the recorder through the method
    // name "Hit" given in the scene.
    EXPECT_EQ(world.find("Game")->getComponent<Recorder>()->hits, 1);
}

TEST_F(SceneData, UnknownUiFieldIsRejected) {
    // This goes into the root the fixture's world already uses, so the scene can be loaded by
    // name.
    writeScene("Bad", R"({"objects": [{"name": "C", "components": [
        {"type": "Text", "txt": "typo"}]}]})");
    std::vector<std::string> errors;
    EXPECT_FALSE(world.loadSceneNow("Bad", &errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("txt"), std::string::npos) << errors[0];
}

// ---- the batch, without GL ----------------------------------------------------------------

// A font loaded elsewhere is the one texts use; one that failed is logged once and no text is
// drawn, as when the default file cannot be read.
TEST_F(UiWorld, AFontLoadedElsewhereIsTheOneUsed) {
    std::promise<LoadedFont> baked;
    ui->useFontWhenLoaded(baked.get_future());
    std::string error;
    LoadedFont loaded{Font::load(Font::defaultFile("no-assets"), error, 20), ""};
    ASSERT_NE(loaded.font, nullptr) << error;
    // Taken before the move below empties the local; comparing addresses then shows that the UI
    // serves this very font.
    const Font* expected = loaded.font.get();
    baked.set_value(std::move(loaded));
    EXPECT_EQ(ui->font(), expected);
    EXPECT_EQ(ui->font()->bakeSize(), 20); // not the default file's 40
}

TEST_F(UiWorld, AFontThatFailedElsewhereIsLoggedOnce) {
    LogCapture log(world.log());
    std::promise<LoadedFont> failed;
    ui->useFontWhenLoaded(failed.get_future());
    failed.set_value({nullptr, "cannot open font /gone.ttf"});
    EXPECT_EQ(ui->font(), nullptr);
    // Asking again must neither yield a font nor add a second log line.
    EXPECT_EQ(ui->font(), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("cannot open font /gone.ttf"), std::string::npos);
}

TEST_F(UiWorld, BatchDrawsFillFadeTintAndTextInOrder) {
    GameObject& canvas = makeCanvas();
    GameObject& bar = place("Bar", canvas, {100, 100}, {200, 20});
    auto& image = bar.addComponent<Image>();
    image.color = {1, 0, 0, 0.5f};
    image.fillAmount = 0.25f;
    image.setAlpha(0.5f);
    GameObject& label = place("Label", canvas, {0, 300}, {800, 100});
    auto& text = label.addComponent<Text>();
    text.text = "Hi there";
    text.color = {0, 1, 0, 1};
    auto& off = place("Off", canvas, {0, 0}, {10, 10}).addComponent<Image>();
    // A disabled image must add no quad, which the exact count below would reveal.
    off.setEnabled(false);
    frame();

    const UiBatch& batch = ui->buildBatch();
    ASSERT_NE(ui->font(), nullptr);
    ASSERT_EQ(batch.quadCount(), 1u + 7u); // the bar, then 7 glyphs ("Hi there" less a space)
    const UiVertex& v = batch.vertices()[0];
    EXPECT_FLOAT_EQ(v.x, 100);
    EXPECT_FLOAT_EQ(batch.vertices()[1].x, 150); // a quarter of 200
    EXPECT_EQ(v.r, 255);
    // 0.25 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(v.a, 64); // 0.5 * 0.5
    // Neighbouring quads with the same texture share a command: one for the bar, one for all seven
    // glyphs.
    ASSERT_EQ(batch.commands().size(), 2u);
    EXPECT_EQ(batch.commands()[0].texture, UiTexture::kWhite);
    EXPECT_EQ(batch.commands()[1].texture, UiTexture::kFont);
    // Each quad has four vertices, so index 4 is the first corner of the first glyph, in the
    // text's green.
    EXPECT_EQ(batch.vertices()[4].g, 255);

    // A pressed button's image is tinted darker; one that cannot react is greyed out.
    auto& b = bar.addComponent<Button>();
    b.pointerDown();
    EXPECT_EQ(ui->buildBatch().vertices()[0].r, 199);
    // Released first, so that the next check sees the disabled look without the pressed tint.
    b.pointerUp();
    b.interactable = false;
    // Disabling halves the alpha: 0.25 * 0.5 * 255 = 31.875, rounded to 32.
    EXPECT_EQ(ui->buildBatch().vertices()[0].a, 32);
}

} // namespace
} // namespace engine::test
