#pragma once
// The UI of a world: every frame (the ui phase) it lays out the widgets of the active canvases,
// routes touches and scripted button presses to them and, when drawing, draws them after the
// 3D pass (the render phase). Everything runs on unscaled time, so menus work while the game
// is paused at time scale 0.
//
// Touches go to the topmost touch target under the finger (an enabled Image with
// raycastTarget, or a slider, toggle or dropdown), then to the nearest widget on that object or
// its parents: pointer down when the finger lands, pointer up when it lifts, a click when it
// lifts over the widget it landed on; a slider follows the finger while it is held.
//
// Drawing goes through the Renderer's overlays when there is a Renderer, so the UI lands in the
// frame before it is presented and in screenshots; without one (a loop of the caller's own)
// the render hook draws into the current GL context.
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"
#include "engine/ui/Font.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiBatch.h"

namespace engine {

class World;
class Component;
class GameObject;
class Transform;
class UiElement;
class Canvas;
class RectTransform;
class Image;
class Text;
class Button;
class Slider;
class Toggle;
class Dropdown;
class UiGlRenderer;
class Renderer;

class UiService : public Service {
public:
    enum class Kind { None, Button, Slider, Toggle, Dropdown };

    UiService(World& world, bool drawing);
    ~UiService() override;
    UiService(const UiService&) = delete;
    UiService& operator=(const UiService&) = delete;

    void ui() override;
    void render() override;
    void onSceneUnloaded() override;

    // ---- for game code (the look area and the virtual stick keep off the widgets)
    // Whether a touch target of the UI lies under a screen point, as of the last UI pass.
    bool isOverUi(Vec2 screenPixel) const;
    // Whether the finger is over the UI now.
    bool isPointerOverUi(int fingerId) const;
    // Whether the finger landed on the UI: such a touch belongs to the UI until it lifts.
    bool touchBeganOverUi(int fingerId) const;
    // The topmost touch target under a point (null over nothing).
    GameObject* widgetAt(Vec2 screenPixel) const;

    // The screen in pixels: the input's screen size, or the one set here when there is no
    // input service.
    Vec2 screenSize() const;
    void setScreenSize(Vec2 pixels) { fallbackScreen_ = pixels; }
    bool drawing() const { return drawing_; }

    // ---- the pass in pieces (tests and the benchmark)
    void layout();
    void route();
    // The frame's quads; needs no GL context.
    const UiBatch& buildBatch();
    // The UI font, loaded on first use; null (logged once) when it cannot be read.
    const Font* font();
    // The font is the one `pending` loads instead of the default file; its first use waits for
    // it. Called before that use (once the font is loaded, it stays).
    void useFontWhenLoaded(std::future<LoadedFont> pending);
    // The rectangle of a widget resolved now through its parents, if it is under a canvas.
    std::optional<Rect> resolveNow(const GameObject& object) const;
    size_t widgetCount() const { return nodes_.size(); }

    // ---- from the widgets
    void elementEnabled(UiElement& element);
    void elementDisabled(UiElement& element);
    void structureChanged() { ++version_; }
    void fadeStarted(Image& image);
    void openDropdown(Dropdown& dropdown);
    void closeDropdown(const Dropdown& dropdown);
    bool isDropdownOpen(const Dropdown& dropdown) const;

private:
    struct Node {
        Handle<GameObject> object;
        const Transform* transform = nullptr;       // compared, never read, when validating
        const Transform* parentTransform = nullptr; // likewise
        size_t childCount = 0;
        int parent = -1;
        int handler = -1; // nearest node (this or a parent) with a widget
        Kind kind = Kind::None;
        Handle<Canvas> canvas; // roots only
        Handle<RectTransform> rect;
        Handle<Image> image;
        Handle<Text> text;
        Handle<Component> widget;
        Handle<Text> caption; // a dropdown's label
        // From the last layout.
        ResolvedRect resolved;
        bool target = false;
    };

    struct Press {
        int fingerId = 0;
        Handle<Component> widget;
        Kind kind = Kind::None;
        int listItem = -1; // an option of the open dropdown list
        bool overUi = false;
        bool downSent = false;
    };

    struct Hit {
        int node = -1;
        int listItem = -1;
        bool overUi = false;
    };

    bool needsRebuild() const;
    void rebuild();
    void addNode(GameObject& object, int parent);
    Hit hitTest(Vec2 p) const;
    void layoutDropdownList();
    void routeTouches();
    void runButtonCommands();
    void pressBegan(int fingerId, Vec2 position);
    void pressMoved(const Press& press, Vec2 position);
    void pressEnded(const Press& press, Vec2 position, bool canceled);
    void dragSlider(Slider& slider, Vec2 position);
    void clickWidget(Component& widget, Kind kind);
    bool sameWidgetUnder(Vec2 position, const Handle<Component>& widget) const;
    const Node* nodeOf(const HandleBase& widget) const;
    void drawNode(const Node& node);
    void drawText(const std::string& text, const Rect& box, float pixelSize, const Color& color,
                  int alignment);
    void drawDropdownList();
    void attachToRenderer();
    void drawToScreen(Vec2 framePixels);
    static Kind kindOf(const Component* c);

    World& world_;
    bool drawing_;
    Vec2 fallbackScreen_{1280, 720};
    uint64_t version_ = 1;
    uint64_t builtVersion_ = 0;
    std::vector<Handle<Canvas>> canvases_;
    std::vector<Node> nodes_;
    std::vector<Press> presses_;
    std::vector<Handle<Image>> fading_;

    Handle<Component> openDropdown_;
    std::vector<Rect> dropdownItems_;
    Rect dropdownPanel_;
    float dropdownPixelScale_ = 1;

    std::unique_ptr<Font> font_;
    std::future<LoadedFont> pendingFont_;
    bool fontFailed_ = false;
    UiBatch batch_;
    std::unique_ptr<UiGlRenderer> gl_;
    bool glFailed_ = false;
    Renderer* renderer_ = nullptr; // draws us as an overlay
    // The overlay outlives this service when the renderer goes last; it checks this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
