/*
 * Keeps a flat list of the objects under the active canvases and uses it to lay them out, route
 * touches and queued presses to widgets, and fill a UiBatch. ui() lays out before it routes,
 * because hit tests read the rects that layout stored. The list runs parents first, so drawing
 * walks it forwards and hit testing backwards. A version counter and a check of the hierarchy
 * decide when it is rebuilt. Components are held by handle, since game code run by a press may
 * destroy them. One dropdown list can be open at a time, and it then takes the touches.
 */
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGlRenderer.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Colour tints of a selectable's own image: pressed darker, not interactable greyed out.
constexpr Color kNormalTint{1, 1, 1, 1};
// Tints are multiplied into the image's colour: a channel of 0.5 becomes 0.39 while pressed.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

// The look of the widgets that draw themselves.
constexpr Color kTrack{0.25f, 0.25f, 0.25f, 0.9f};
constexpr Color kTrackFill{0.85f, 0.85f, 0.85f, 1};
constexpr Color kKnob{1, 1, 1, 1};
constexpr Color kBox{1, 1, 1, 1};
constexpr Color kMark{0.2f, 0.2f, 0.2f, 1};
constexpr Color kLabel{0.2f, 0.2f, 0.2f, 1};
constexpr Color kPanel{0.97f, 0.97f, 0.97f, 1};
constexpr Color kChosen{0.78f, 0.85f, 1, 1};

Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Whether a widget of a known kind responds now.
bool canReact(const Component& c, UiService::Kind kind) {
    // The casts below are unchecked, so `kind` must be what kindOf() returned for this component.
    if (!c.isActiveAndEnabled()) {
        return false;
    }
    switch (kind) {
    case UiService::Kind::Button:
        return static_cast<const Button&>(c).interactable;
    case UiService::Kind::Slider:
        return static_cast<const Slider&>(c).interactable;
    case UiService::Kind::Toggle:
        return static_cast<const Toggle&>(c).interactable;
    case UiService::Kind::Dropdown:
        return static_cast<const Dropdown&>(c).interactable;
    case UiService::Kind::None:
        break;
    }
    return false;
}

Rect inset(const Rect& r, float left, float right) {
    return {{r.min.x + left, r.min.y}, {r.max.x - right, r.max.y}};
}

} // namespace

// With `drawing` false nothing is attached to the renderer or drawn to the screen, while layout,
// routing and buildBatch() work as usual.
UiService::UiService(World& world, bool drawing) : world_(world), drawing_(drawing) {
    // Canvases enabled before the service existed told nobody.
    for (Canvas* c : world.findObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled()) {
            canvases_.push_back(c->handleAs<Canvas>());
        }
    }
}

// The overlay callback given to the renderer shares this flag and tests it before it touches the
// service, so the renderer may outlive the service.
UiService::~UiService() {
    *alive_ = false;
}

// Uses the input's size only when both sides are positive; without an input service, or before it
// knows a size, the fallback applies.
Vec2 UiService::screenSize() const {
    if (const Input* in = world_.findService<Input>()) {
        const Vec2 s = in->screenSize();
        if (s.x > 0 && s.y > 0) {
            return s;
        }
    }
    return fallbackScreen_;
}

// Casts rather than comparing exact types, so a game's subclass of Button counts as a Button.
UiService::Kind UiService::kindOf(const Component* c) {
    if (dynamic_cast<const Button*>(c)) {
        return Kind::Button;
    }
    if (dynamic_cast<const Toggle*>(c)) {
        return Kind::Toggle;
    }
    if (dynamic_cast<const Slider*>(c)) {
        return Kind::Slider;
    }
    if (dynamic_cast<const Dropdown*>(c)) {
        return Kind::Dropdown;
    }
    return Kind::None;
}

// ---- the widget list ----------------------------------------------------------------------

void UiService::elementEnabled(UiElement& element) {
    // Makes the next needsRebuild() return true; the list itself is left alone until then.
    ++version_;
    if (auto* c = dynamic_cast<Canvas*>(&element)) {
        const HandleBase h = c->handle();
        // A canvas enabled again moves to the end, and so is drawn over the others. Removing it
        // first keeps it from being listed twice, and handles of dead canvases go along with it.
        std::erase_if(canvases_, [&](const Handle<Canvas>& e) { return e == h || !e; });
        canvases_.push_back(c->handleAs<Canvas>());
    }
}

void UiService::elementDisabled(UiElement& element) {
    ++version_;
    if (auto* c = dynamic_cast<Canvas*>(&element)) {
        const HandleBase h = c->handle();
        std::erase_if(canvases_, [&](const Handle<Canvas>& e) { return e == h || !e; });
    }
    if (auto* d = dynamic_cast<Dropdown*>(&element)) {
        // An open list catches the touches, so it must not outlast its dropdown being switched
        // off.
        closeDropdown(*d);
    }
}

void UiService::onSceneUnloaded() {
    // Presses are forgotten without a release or a click. Canvases and fading images that outlived
    // the scene keep their place, since only dead handles are removed below.
    presses_.clear();
    openDropdown_ = {};
    dropdownItems_.clear();
    std::erase_if(fading_, [](const Handle<Image>& h) { return !h; });
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
    ++version_;
}

bool UiService::needsRebuild() const {
    if (builtVersion_ != version_) {
        return true;
    }
    // Reparenting or destroying plain objects tells no UI component: compare the shape.
    for (const Node& n : nodes_) {
        // The handle tells whether the object still exists. The stored transform pointers are only
        // compared and never followed, as what they point to may be gone.
        const GameObject* o = n.object.get();
        if (!o || o->isDestroyed() || !o->activeInHierarchy()) {
            return true;
        }
        // A child added or removed shows in its parent's count, and a moved object shows in its
        // own parent pointer.
        const Transform& t = o->transform();
        if (&t != n.transform || t.childCount() != n.childCount ||
            t.parent() != n.parentTransform) {
            return true;
        }
    }
    return false;
}

void UiService::rebuild() {
    nodes_.clear();
    std::erase_if(canvases_, [](const Handle<Canvas>& h) { return !h; });
    for (const Handle<Canvas>& h : canvases_) {
        Canvas* c = h.get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject().isDestroyed()) {
            continue;
        }
        // A canvas inside another canvas is laid out as part of it.
        const GameObject* parent = c->gameObject().parent();
        if (parent && parent->getComponentInParent<Canvas>()) {
            continue;
        }
        addNode(c->gameObject(), -1);
    }
    builtVersion_ = version_;
}

// Appends the object and its subtree depth first. layout() needs a parent to come before its
// children, and drawing and hit tests take the order as back to front. `parent` is an index into
// nodes_, or -1 for a canvas at the root.
void UiService::addNode(GameObject& object, int parent) {
    if (!object.activeInHierarchy() || object.isDestroyed()) {
        return;
    }
    // The slot this node will take; it holds because nothing is appended before the push_back
    // below.
    const int index = static_cast<int>(nodes_.size());
    Node n;
    n.object = object.handle();
    n.transform = &object.transform();
    n.parentTransform = object.transform().parent();
    n.childCount = object.transform().childCount();
    n.parent = parent;
    if (parent < 0) {
        n.canvas = object.component<Canvas>();
    }
    // One look at each component: exact types by typeid, game subclasses of a widget by cast.
    Component* widget = nullptr;
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->isDestroyed()) {
            continue;
        }
        const std::type_info& type = typeid(*c);
        if (type == typeid(RectTransform)) {
            // The first component of a kind wins, here and in the branches below; further ones on
            // the same object are ignored.
            n.rect = n.rect ? n.rect : c->handleAs<RectTransform>();
        } else if (type == typeid(Image)) {
            n.image = n.image ? n.image : c->handleAs<Image>();
        } else if (type == typeid(Text)) {
            n.text = n.text ? n.text : c->handleAs<Text>();
        } else if (type == typeid(Button) || type == typeid(Toggle) || type == typeid(Slider) ||
                   type == typeid(Dropdown)) {
            widget = widget ? widget : c;
        } else if (dynamic_cast<UiElement*>(c)) {
            // A subclass takes the first free slot it fits.
            if (!n.rect && dynamic_cast<RectTransform*>(c)) {
                n.rect = c->handleAs<RectTransform>();
            } else if (!n.image && dynamic_cast<Image*>(c)) {
                n.image = c->handleAs<Image>();
            } else if (!n.text && dynamic_cast<Text*>(c)) {
                n.text = c->handleAs<Text>();
            } else if (!widget && kindOf(c) != Kind::None) {
                widget = c;
            }
        }
    }
    if (widget) {
        n.widget = widget->handleAs<Component>();
        n.kind = kindOf(widget);
        n.handler = index;
    } else {
        // The handler is the nearest widget at or above an object. With a button at node 4 and its
        // icon at node 5, the icon's handler is 4, so touching the icon presses the button.
        // Without a widget above, it is -1.
        n.handler = parent >= 0 ? nodes_[static_cast<size_t>(parent)].handler : -1;
    }
    if (n.kind == Kind::Dropdown) {
        // The first child with a text in its subtree supplies the caption; drawNode() writes the
        // caption itself only when none is found.
        for (Transform* child : object.transform().children()) {
            if (Text* label = child->gameObject().getComponentInChildren<Text>()) {
                n.caption = label->handleAs<Text>();
                break;
            }
        }
    }
    // Must happen before the recursion: the children read this node's handler by index. Indices
    // are used instead of pointers because the vector may move as it grows.
    nodes_.push_back(std::move(n));
    for (Transform* child : object.transform().children()) {
        addNode(child->gameObject(), index);
    }
}

// The result points into nodes_ and is good only until the next rebuild. Null when the widget is
// not in the list.
const UiService::Node* UiService::nodeOf(const HandleBase& widget) const {
    for (const Node& n : nodes_) {
        if (n.widget == widget) {
            return &n;
        }
    }
    return nullptr;
}

// ---- layout -------------------------------------------------------------------------------

void UiService::layout() {
    // Comes first, since the loop below follows the parent indices and handles stored in the
    // nodes.
    if (needsRebuild()) {
        rebuild();
    }
    const double now = world_.time().unscaledTime;
    for (const Handle<Image>& h : fading_) {
        if (Image* image = h.get()) {
            image->advanceFade(now);
        }
    }
    // Runs after the advance, so a fade that has just finished leaves the list in the same pass.
    std::erase_if(fading_, [](const Handle<Image>& h) { return !h || !h->isFading(); });

    const Vec2 screen = screenSize();
    for (Node& n : nodes_) {
        if (n.parent < 0) {
            Canvas* c = n.canvas.get();
            const float scale =
                c ? canvasScaleFactor(screen, c->referenceResolution, c->matchWidthOrHeight) : 1;
            if (c) {
                // Stored on the canvas so that it matches the rects resolved in this pass.
                c->scaleFactor_ = scale;
            }
            n.resolved = resolveCanvas(screen, scale);
        } else {
            // Parents stand earlier in the list, so this rect was already resolved in this pass.
            const ResolvedRect& parent = nodes_[static_cast<size_t>(n.parent)].resolved;
            RectTransform* rt = n.rect.get();
            // An object without a rect transform hands its parent's rect on to its children
            // unchanged.
            n.resolved = rt ? resolveChild(parent, rt->placement()) : parent;
        }
        if (RectTransform* rt = n.rect.get()) {
            rt->screenRect_ = n.resolved.screen;
        }
        const Image* image = n.image.get();
        // `interactable` plays no part here: a greyed-out button still catches the touch and keeps
        // it from reaching what lies behind.
        n.target = image && image->enabled() && image->raycastTarget;
        if (n.kind != Kind::None && n.kind != Kind::Button) {
            // Sliders, toggles and dropdowns draw themselves, so they are touch targets too.
            const Component* w = n.widget.get();
            n.target = n.target || (w && w->enabled());
        }
    }
    // Goes last because the open list hangs on the rect its dropdown has just been given.
    layoutDropdownList();
}

void UiService::layoutDropdownList() {
    dropdownItems_.clear();
    auto* d = static_cast<Dropdown*>(openDropdown_.get());
    const Node* node = d ? nodeOf(openDropdown_) : nullptr;
    // A dropdown that was destroyed, left the node list or cannot react any more loses its list
    // here.
    if (!d || !node || !d->interactable || !d->isActiveAndEnabled()) {
        openDropdown_ = {};
        return;
    }
    const Rect r = node->resolved.screen;
    const float h = r.height();
    const float total = h * static_cast<float>(d->options().size());
    const float roomBelow = r.min.y;
    const float roomAbove = screenSize().y - r.max.y;
    // The list opens downwards if it fits or if there is at least as much room below as above. On
    // a screen 600 high, a dropdown from y 50 to 80 with 4 options needs 120; there is 50 below
    // and 520 above, so it opens upwards with its top at 80 + 120 = 200.
    const bool below = roomBelow >= total || roomBelow >= roomAbove;
    const float top = below ? r.min.y : r.max.y + total;
    for (size_t i = 0; i < d->options().size(); ++i) {
        // Options run down from the top, each as high as the dropdown. In the example above the
        // first spans 170 to 200 and the last 80 to 110.
        const float y = top - h * static_cast<float>(i);
        dropdownItems_.push_back({{r.min.x, y - h}, {r.max.x, y}});
    }
    dropdownPanel_ = {{r.min.x, top - total}, {r.max.x, top}};
    dropdownPixelScale_ = node->resolved.pixelScaleY();
}

namespace {

// From the canvas down to `o`, each rect transform placed in its parent's rect; the walk up is the
// call stack, so resolving allocates nothing.
ResolvedRect resolveBelow(const ResolvedRect& canvasRect, const GameObject& o,
                          const GameObject& canvas) {
    if (&o == &canvas) {
        return canvasRect; // the canvas itself covers the screen
    }
    // The parent is not null here: the caller passes a canvas found on the object or above it, so
    // the recursion stops there at the latest.
    ResolvedRect r = resolveBelow(canvasRect, *o.parent(), canvas);
    if (const auto* rt = o.getComponent<RectTransform>()) {
        r = resolveChild(r, rt->placement());
    }
    return r;
}

} // namespace

// Works from the live hierarchy and not from nodes_, so it answers correctly between a change and
// the next layout. Gives nothing for an inactive object or one without an enabled canvas at or
// above it.
std::optional<Rect> UiService::resolveNow(const GameObject& object) const {
    // The outermost canvas lays everything out.
    const Canvas* canvas = nullptr;
    const GameObject* canvasObject = nullptr;
    // There is no early exit: each canvas found higher up replaces the one before, which leaves
    // the outermost.
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const Canvas* c = o->getComponent<Canvas>(); c && c->enabled()) {
            canvas = c;
            canvasObject = o;
        }
    }
    if (!canvas || !object.activeInHierarchy()) {
        return std::nullopt;
    }
    const Vec2 screen = screenSize();
    const ResolvedRect r = resolveCanvas(
        screen, canvasScaleFactor(screen, canvas->referenceResolution, canvas->matchWidthOrHeight));
    return resolveBelow(r, object, *canvasObject).screen;
}

// ---- hit tests and queries ----------------------------------------------------------------

UiService::Hit UiService::hitTest(Vec2 p) const {
    Hit hit;
    if (openDropdown_) {
        // An open list catches every touch: one on an option picks it, any other closes it.
        hit.overUi = true;
        for (size_t i = 0; i < dropdownItems_.size(); ++i) {
            if (dropdownItems_[i].contains(p)) {
                hit.listItem = static_cast<int>(i);
            }
        }
        return hit;
    }
    // Runs backwards because later nodes are drawn on top, so the first hit is the one visible
    // there. The decrement sits in the condition so that the unsigned index can reach 0 and still
    // stop.
    for (size_t i = nodes_.size(); i-- > 0;) {
        const Node& n = nodes_[i];
        if (n.target && n.resolved.screen.contains(p)) {
            hit.node = static_cast<int>(i);
            hit.overUi = true;
            return hit;
        }
    }
    return hit;
}

bool UiService::isOverUi(Vec2 screenPixel) const {
    return hitTest(screenPixel).overUi;
}

GameObject* UiService::widgetAt(Vec2 screenPixel) const {
    const Hit h = hitTest(screenPixel);
    // This is the object that was hit, which may be an icon inside a button and not the button
    // itself.
    return h.node >= 0 ? nodes_[static_cast<size_t>(h.node)].object.get() : nullptr;
}

bool UiService::isPointerOverUi(int fingerId) const {
    const Input* in = world_.findService<Input>();
    const Touch* t = in ? in->touchByFinger(fingerId) : nullptr;
    return t && isOverUi(t->position);
}

bool UiService::touchBeganOverUi(int fingerId) const {
    // A known press keeps the answer from the moment it began, wherever the finger has moved
    // since.
    for (const Press& p : presses_) {
        if (p.fingerId == fingerId) {
            return p.overUi;
        }
    }
    // Game code asks during the frame's updates, before the UI has seen a new touch.
    const Input* in = world_.findService<Input>();
    const Touch* t = in ? in->touchByFinger(fingerId) : nullptr;
    return t && t->phase == TouchPhase::Began && isOverUi(t->position);
}

// Compares handlers, not the objects hit, so going down on a button's icon and up on its label
// still counts as the same widget.
bool UiService::sameWidgetUnder(Vec2 position, const Handle<Component>& widget) const {
    const Hit h = hitTest(position);
    if (h.node < 0) {
        return false;
    }
    const int handler = nodes_[static_cast<size_t>(h.node)].handler;
    return handler >= 0 && nodes_[static_cast<size_t>(handler)].widget == widget;
}

// ---- routing ------------------------------------------------------------------------------

void UiService::ui() {
    attachToRenderer();
    // Must precede route(), whose hit tests and slider drags use the rects computed here.
    layout();
    route();
}

void UiService::route() {
    routeTouches();
    runButtonCommands();
}

void UiService::routeTouches() {
    const Input* in = world_.findService<Input>();
    if (!in) {
        return;
    }
    auto find = [this](int finger) {
        return std::find_if(presses_.begin(), presses_.end(),
                            [finger](const Press& p) { return p.fingerId == finger; });
    };
    for (const Touch& t : in->touches()) {
        // Looked up anew for each touch, because handling one can add or remove presses and
        // invalidate iterators.
        auto it = find(t.fingerId);
        switch (t.phase) {
        case TouchPhase::Began:
            if (it != presses_.end()) {
                const Press old = *it; // the same finger again without an end
                presses_.erase(it);
                // Ended as canceled: a held button is released, but nothing is clicked.
                pressEnded(old, t.position, true);
            }
            pressBegan(t.fingerId, t.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (it != presses_.end()) {
                pressMoved(*it, t.position);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it != presses_.end()) {
                // Copied and erased before pressEnded(), which may run game code. A reference into
                // presses_ would not survive the erase.
                const Press p = *it;
                presses_.erase(it);
                pressEnded(p, t.position, t.phase == TouchPhase::Canceled);
            }
            break;
        }
    }
    // A finger that vanished without an end lets go of what it held.
    for (size_t i = 0; i < presses_.size();) {
        if (!in->touchByFinger(presses_[i].fingerId)) {
            const Press p = presses_[i];
            presses_.erase(presses_.begin() + static_cast<std::ptrdiff_t>(i));
            // The position is never looked at here, since a canceled press returns before it is
            // tested.
            pressEnded(p, {-1, -1}, true);
        } else {
            ++i;
        }
    }
}

// Each press is recorded, even one that hit nothing, so that touchBeganOverUi() can answer for the
// finger later.
void UiService::pressBegan(int fingerId, Vec2 position) {
    const Hit hit = hitTest(position);
    Press p;
    p.fingerId = fingerId;
    p.overUi = hit.overUi;
    if (openDropdown_) {
        p.listItem = hit.listItem;
        // A touch beside the open list closes it and does nothing more; the widget underneath is
        // not pressed.
        if (hit.listItem < 0) {
            openDropdown_ = {};
            dropdownItems_.clear();
        }
        presses_.push_back(p);
        return;
    }
    if (hit.node >= 0) {
        const int handler = nodes_[static_cast<size_t>(hit.node)].handler;
        if (handler >= 0) {
            p.widget = nodes_[static_cast<size_t>(handler)].widget;
            p.kind = nodes_[static_cast<size_t>(handler)].kind;
        }
    }
    Component* w = p.widget.get();
    // Remembers that pointerDown() goes out, so pressEnded() sends the matching pointerUp() even
    // if the button has stopped being interactable by then, and sends none to a button that was
    // disabled from the start.
    p.downSent = w && p.kind == Kind::Button && canReact(*w, p.kind);
    // Stored before the widget is told, so game code called from there already finds this finger's
    // press.
    presses_.push_back(p);
    if (!w || !canReact(*w, p.kind)) {
        return;
    }
    if (p.kind == Kind::Button) {
        static_cast<Button*>(w)->pointerDown();
    } else if (p.kind == Kind::Slider) {
        // A slider jumps to the finger on touch down, without waiting for a move.
        dragSlider(*static_cast<Slider*>(w), position);
    }
}

void UiService::pressMoved(const Press& press, Vec2 position) {
    if (press.kind != Kind::Slider) {
        return;
    }
    if (auto* s = static_cast<Slider*>(press.widget.get()); s && canReact(*s, Kind::Slider)) {
        dragSlider(*s, position);
    }
}

void UiService::pressEnded(const Press& press, Vec2 position, bool canceled) {
    if (press.listItem >= 0) {
        auto* d = static_cast<Dropdown*>(openDropdown_.get());
        // An option counts only when the finger lifts over the one it went down on. After sliding
        // off it or a cancel, the list stays open.
        if (d && !canceled && hitTest(position).listItem == press.listItem) {
            // Closed before the value is set, so a list opened by code reacting to the new value
            // is not closed again here.
            openDropdown_ = {};
            dropdownItems_.clear();
            d->setValue(press.listItem);
        }
        return;
    }
    Component* w = press.widget.get();
    if (!w) {
        return;
    }
    if (press.kind == Kind::Button && press.downSent) {
        // Sent for canceled presses too, and wherever the finger is, so a button does not stay
        // pressed.
        static_cast<Button*>(w)->pointerUp();
    }
    // The up may have destroyed or switched off the widget.
    w = press.widget.get();
    // A click needs the finger to lift over the widget it went down on; dragging away before
    // letting go calls it off.
    if (!w || canceled || !sameWidgetUnder(position, press.widget)) {
        return;
    }
    clickWidget(*w, press.kind);
}

void UiService::clickWidget(Component& widget, Kind kind) {
    // Checked again at the end of a press, because the widget may have been disabled while the
    // finger was down.
    if (!canReact(widget, kind)) {
        return;
    }
    switch (kind) {
    case Kind::Button:
        static_cast<Button&>(widget).click();
        break;
    case Kind::Toggle: {
        auto& t = static_cast<Toggle&>(widget);
        t.setIsOn(!t.isOn());
        break;
    }
    case Kind::Dropdown: {
        auto& d = static_cast<Dropdown&>(widget);
        if (d.isExpanded()) {
            d.hide();
        } else {
            d.show();
        }
        break;
    }
    case Kind::Slider:
    case Kind::None:
        break;
    }
}

void UiService::dragSlider(Slider& slider, Vec2 position) {
    const Node* n = nodeOf(slider.handle());
    if (!n) {
        return;
    }
    const Rect& r = n->resolved.screen;
    // A rect without width would divide by zero. For a slider from x 100 to 300, a finger at 150
    // gives (150 - 100) / 200 = 0.25.
    if (r.width() > 0) {
        slider.setNormalizedValue((position.x - r.min.x) / r.width());
    }
}

void UiService::runButtonCommands() {
    const Input* in = world_.findService<Input>();
    if (!in) {
        return;
    }
    // A copy: a press may run game code that queues more (they count from the next frame).
    const std::vector<ButtonCommand> commands = in->buttonCommands();
    for (const ButtonCommand& cmd : commands) {
        GameObject* o = world_.find(cmd.path);
        if (!o) {
            world_.log().warning("ui: no active object \"" + cmd.path + "\" to press");
            continue;
        }
        // The first kind found is pressed, in the order button, toggle, dropdown; sliders cannot
        // be pressed by command.
        Component* widget = o->getComponent<Button>();
        if (!widget) {
            widget = o->getComponent<Toggle>();
        }
        if (!widget) {
            widget = o->getComponent<Dropdown>();
        }
        if (!widget) {
            world_.log().warning("ui: \"" + cmd.path +
                                 "\" has no button, toggle or dropdown to press");
            continue;
        }
        const Kind kind = kindOf(widget);
        // An Up still reaches a button that can no longer react, so that one held by an earlier
        // Down is let go.
        if (!canReact(*widget, kind) &&
            !(kind == Kind::Button && cmd.kind == ButtonCommand::Kind::Up)) {
            world_.log().warning("ui: \"" + cmd.path + "\" is not interactable; press ignored");
            continue;
        }
        if (kind == Kind::Button) {
            auto* b = static_cast<Button*>(widget);
            // Pressing and releasing may run game code that destroys the button, so the handle is
            // tested before each further step.
            const Handle<Button> h = b->handleAs<Button>();
            switch (cmd.kind) {
            case ButtonCommand::Kind::Click:
                b->pointerDown();
                if (h) {
                    h->pointerUp();
                }
                if (h) {
                    h->click();
                }
                break;
            case ButtonCommand::Kind::Down:
                b->pointerDown();
                break;
            case ButtonCommand::Kind::Up:
                b->pointerUp();
                break;
            }
        } else if (cmd.kind == ButtonCommand::Kind::Click) {
            // Toggles and dropdowns know only whole clicks; a Down or Up for them is passed over
            // without a warning.
            clickWidget(*widget, kind);
        }
    }
}

// ---- dropdown list --------------------------------------------------------------------------

void UiService::openDropdown(Dropdown& dropdown) {
    // Replaces a list that is already open. It is laid out at once so its options can be hit
    // before the next layout(); a dropdown that is not in nodes_ is closed again right away.
    openDropdown_ = dropdown.handleAs<Component>();
    layoutDropdownList();
}

void UiService::closeDropdown(const Dropdown& dropdown) {
    // Does nothing if another dropdown's list is the open one.
    if (openDropdown_ == dropdown.handle()) {
        openDropdown_ = {};
        dropdownItems_.clear();
    }
}

bool UiService::isDropdownOpen(const Dropdown& dropdown) const {
    return openDropdown_ && openDropdown_ == dropdown.handle();
}

void UiService::fadeStarted(Image& image) {
    const HandleBase h = image.handle();
    // A fade can start again while the image is still listed; a second entry would advance it
    // twice per layout.
    if (std::none_of(fading_.begin(), fading_.end(),
                     [&](const Handle<Image>& e) { return e == h; })) {
        fading_.push_back(image.handleAs<Image>());
    }
}

// ---- drawing ------------------------------------------------------------------------------

const Font* UiService::font() {
    // Loads on first use. A failure is final: the flag stops further attempts, so the error is
    // logged once and not every frame.
    if (!font_ && !fontFailed_) {
        std::string error;
        if (pendingFont_.valid()) {
            // Waits here if the load is still running. get() also empties the future, so it can be
            // read only once.
            LoadedFont loaded = pendingFont_.get();
            font_ = std::move(loaded.font);
            error = std::move(loaded.error);
        } else {
            font_ = Font::load(Font::defaultFile(world_.assets().root()), error);
        }
        if (!font_) {
            fontFailed_ = true;
            world_.log().error("ui: " + error + "; texts are not drawn");
        }
    }
    return font_.get();
}

// Takes effect only if it comes before the first call of font() that loads or fails; later ones no
// longer look at the future.
void UiService::useFontWhenLoaded(std::future<LoadedFont> pending) {
    pendingFont_ = std::move(pending);
}

// `alignment` is cast to TextAnchor without a check, so it has to hold one of its values.
void UiService::drawText(const std::string& text, const Rect& box, float pixelSize,
                         const Color& color, int alignment) {
    const Font* f = font();
    if (!f || text.empty()) {
        return;
    }
    const TextLayout t = layoutText(*f, decodeUtf8(text), box.size(),
                                    {pixelSize, static_cast<TextAnchor>(alignment)});
    for (const GlyphQuad& q : t.quads) {
        // Glyph rects are relative to the box, so its corner is added to place them on the screen.
        batch_.quad({q.rect.min + box.min, q.rect.max + box.min}, q.uvMin, q.uvMax, color,
                    UiTexture::kFont);
    }
}

// Draws from back to front: the image, then the parts of a slider, toggle or dropdown, then the
// object's own text.
void UiService::drawNode(const Node& node) {
    const Rect& r = node.resolved.screen;
    const float px = node.resolved.pixelScaleY();
    const Component* widget = node.widget.get(); // this object's own widget
    const bool reacts = widget && canReact(*widget, node.kind);
    Color tint = kNormalTint;
    // A switched-off widget component leaves its image as it is.
    if (widget && widget->enabled()) {
        const bool pressed =
            node.kind == Kind::Button && static_cast<const Button*>(widget)->isPressed();
        // Disabled goes before pressed, so a button switched to not interactable while held looks
        // greyed out.
        tint = !reacts ? kDisabledTint : pressed ? kPressedTint : kNormalTint;
    }

    if (const Image* image = node.image.get(); image && image->enabled()) {
        Color c = image->color * tint;
        // Replaces the alpha from the product above: it comes from drawnAlpha(), not from the
        // image's colour.
        c.a = image->drawnAlpha() * tint.a;
        // std::clamp would let NaN through, so it is caught first and counts as full.
        const float fill =
            std::isnan(image->fillAmount) ? 1 : std::clamp(image->fillAmount, 0.0f, 1.0f);
        // The rect and the uv range below are cut by the same share, which crops the picture
        // instead of squeezing it: fill 0.25 of a 200 pixel wide image draws 50 pixels with u from
        // 0 to 0.25.
        const Rect filled{r.min, {r.min.x + r.width() * fill, r.max.y}};
        const uint32_t texture =
            image->sprite.empty() ? UiTexture::kWhite : batch_.sprite(image->sprite);
        // Sprite rows run bottom to top, as the texture assets store them.
        batch_.quad(filled, {0, 0}, {fill, 1}, c, texture);
    }

    if (widget && widget->enabled()) {
        const float dim = reacts ? 1.0f : 0.5f;
        auto faded = [dim](Color c) {
            c.a *= dim;
            return c;
        };
        const float cy = r.center().y;
        const float h = r.height();
        switch (node.kind) {
        case Kind::Slider: {
            const float t = static_cast<const Slider*>(widget)->normalizedValue();
            // The track is a quarter of the height, centred: 10 pixels for a slider 40 high. The
            // knob is as wide as the slider is high and centred on the value, so at either end
            // half of it sticks out of the rect.
            const Rect track{{r.min.x, cy - h * 0.125f}, {r.max.x, cy + h * 0.125f}};
            batch_.rect(track, faded(kTrack));
            batch_.rect({track.min, {r.min.x + r.width() * t, track.max.y}}, faded(kTrackFill));
            const float x = r.min.x + r.width() * t;
            batch_.rect({{x - h * 0.5f, r.min.y}, {x + h * 0.5f, r.max.y}}, faded(kKnob));
            break;
        }
        case Kind::Toggle: {
            // The box is a square at the left edge, limited by the smaller side so that it stays
            // inside the rect. With a side of 50 the mark is inset by 11 and is 28 wide.
            const float side = std::min(h, r.width());
            const Rect box{{r.min.x, cy - side * 0.5f}, {r.min.x + side, cy + side * 0.5f}};
            batch_.rect(box, faded(kBox));
            if (static_cast<const Toggle*>(widget)->isOn()) {
                const float in = side * 0.22f;
                batch_.rect({box.min + Vec2(in, in), box.max - Vec2(in, in)}, faded(kMark));
            }
            break;
        }
        case Kind::Dropdown: {
            const auto* d = static_cast<const Dropdown*>(widget);
            if (!node.caption) {
                // A strip as wide as the dropdown is high stays free on the right for the arrow
                // drawn next.
                drawText(d->captionText(), inset(r, h * 0.25f, h), h * 0.5f, faded(kLabel),
                         static_cast<int>(TextAnchor::MiddleLeft));
            }
            drawText("\u25BC", inset(r, 0, h * 0.25f), h * 0.4f, faded(kLabel),
                     static_cast<int>(TextAnchor::MiddleRight));
            break;
        }
        case Kind::Button:
        case Kind::None:
            break;
        }
    }

    if (Text* text = node.text.get(); text && text->enabled() && !text->text.empty()) {
        if (const Font* f = font()) {
            // The font size is scaled to screen pixels: size 14 with px = 2 is laid out at 28. The
            // tint does not reach the text, which keeps its own colour.
            const TextLayout& t =
                text->layoutFor(*f, r.size(), static_cast<float>(text->fontSize) * px);
            const PackedColor color = PackedColor::from(text->color);
            for (const GlyphQuad& q : t.quads) {
                batch_.quad({q.rect.min + r.min, q.rect.max + r.min}, q.uvMin, q.uvMax, color,
                            UiTexture::kFont);
            }
        }
    }
}

void UiService::drawDropdownList() {
    const auto* d = static_cast<const Dropdown*>(openDropdown_.get());
    // The options are empty when no layout has placed them, and then the panel rect is not current
    // either.
    if (!d || dropdownItems_.empty()) {
        return;
    }
    batch_.rect(dropdownPanel_, kPanel);
    for (size_t i = 0; i < dropdownItems_.size(); ++i) {
        const Rect& item = dropdownItems_[i];
        if (static_cast<int>(i) == d->value()) {
            batch_.rect(item, kChosen);
        }
        const float h = item.height();
        drawText(d->options()[i], inset(item, h * 0.25f, h * 0.25f), h * 0.5f, kLabel,
                 static_cast<int>(TextAnchor::MiddleLeft));
    }
}

const UiBatch& UiService::buildBatch() {
    // Widgets shown by this frame's clicks are drawn now rather than a frame late.
    if (needsRebuild()) {
        layout();
    }
    // Follows the possible layout() and precedes the drawing, since the batch still holds the
    // previous frame.
    batch_.clear();
    for (const Node& n : nodes_) {
        drawNode(n);
    }
    // Drawn last so the open list covers the widgets, in line with hitTest(), which asks it first.
    drawDropdownList();
    return batch_;
}

// Called from both ui() and render(), because the renderer may become available after this
// service. Once renderer_ is set the overlay is not added a second time.
void UiService::attachToRenderer() {
    if (!drawing_ || renderer_) {
        return;
    }
    if (Renderer* r = world_.findService<Renderer>()) {
        renderer_ = r;
        // The callback holds its own share of the flag, so the flag can still be read after the
        // service is gone.
        r->addOverlay([this, alive = alive_](glm::ivec2 frame) {
            if (*alive) {
                drawToScreen(Vec2(frame));
            }
        });
    }
}

void UiService::render() {
    attachToRenderer();
    // With a renderer attached its overlay callback does the drawing; drawing here as well would
    // paint the UI twice.
    if (drawing_ && !renderer_) {
        drawToScreen(screenSize());
    }
}

void UiService::drawToScreen(Vec2 framePixels) {
    buildBatch();
    // Made at the first draw, as it needs a current GL context. It is tried only once, so a
    // failure is logged a single time.
    if (!gl_ && !glFailed_) {
        std::string error;
        gl_ = UiGlRenderer::create(error);
        if (!gl_) {
            glFailed_ = true;
            world_.log().error("ui: " + error + "; the UI is not drawn");
        }
    }
    if (gl_) {
        // The batch is in screenSize() pixels, the size the layout used, and is stretched to the
        // frame when the two differ.
        gl_->draw(batch_, screenSize(), framePixels, font(), world_.assets(), world_.log());
    }
}

} // namespace engine
