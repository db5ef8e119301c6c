// The UI components: their values, events and registration. Layout, routing and drawing live
// in UiService.
#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiService.h"
#include "engine/ui/Utf8.h"

namespace engine {

// ---- UiElement -----------------------------------------------------------------------------

UiService* UiElement::uiService() const {
    // Looked up on each call and null in a world without a UiService, so the callers below test it
    // and then do nothing.
    return world().findService<UiService>();
}

void UiElement::onEnable() {
    if (UiService* s = uiService()) {
        s->elementEnabled(*this);
    }
}

void UiElement::onDisable() {
    if (UiService* s = uiService()) {
        s->elementDisabled(*this);
    }
}

void UiElement::onDestroy() {
    if (UiService* s = uiService()) {
        s->structureChanged();
    }
}

// ---- Canvas, RectTransform -----------------------------------------------------------------

void Canvas::registerType(TypeRegistry& types) {
    types.add<Canvas>("Canvas")
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

RectSpec RectTransform::placement() const {
    // Only the x and y of the local scale reach the layout; z is dropped.
    const Vec3 s = transform().localScale();
    return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, {s.x, s.y}};
}

Rect RectTransform::computeScreenRect() const {
    // Asks the service to resolve the rect now, so a change made since the last layout counts.
    // With no service or no result, the stored screenRect_ is returned.
    if (const UiService* s = uiService()) {
        if (auto r = s->resolveNow(gameObject())) {
            return *r;
        }
    }
    return screenRect_;
}

void RectTransform::registerType(TypeRegistry& types) {
    types.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

// ---- Image ---------------------------------------------------------------------------------

float Image::fadeValueAt(double unscaledTime) const {
    if (!fading_) {
        return alpha_;
    }
    // The divisor is above zero because crossFadeAlpha is where a fade starts, and it refuses
    // other durations. Fading from 1 to 0 over 2 s, at 0.5 s k is 0.25 and the alpha 0.75.
    const double k = std::clamp((unscaledTime - fadeStart_) / fadeDuration_, 0.0, 1.0);
    return fadeFrom_ + (fadeTo_ - fadeFrom_) * static_cast<float>(k);
}

float Image::alpha() const {
    // Computed from the clock on each read, so a caller sees the right value even before
    // advanceFade has run in this frame.
    return fadeValueAt(world().time().unscaledTime);
}

void Image::advanceFade(double unscaledTime) {
    alpha_ = fadeValueAt(unscaledTime);
    // The end is tested on elapsed time, and the target is then stored exactly, since the
    // interpolation can miss it by a rounding error.
    if (fading_ && unscaledTime - fadeStart_ >= fadeDuration_) {
        fading_ = false;
        alpha_ = fadeTo_;
    }
}

void Image::setAlpha(float alpha) {
    if (!std::isfinite(alpha)) {
        world().log().warning("ui: Image on \"" + gameObject().path() +
                              "\": alpha must be a number; kept " + std::to_string(this->alpha()));
        return;
    }
    // Ends a running fade; otherwise the next advanceFade would overwrite the value set here.
    fading_ = false;
    alpha_ = alpha;
}

void Image::crossFadeAlpha(float target, float duration) {
    if (!std::isfinite(target)) {
        world().log().warning("ui: Image on \"" + gameObject().path() +
                              "\": fade target must be a number; fade ignored");
        return;
    }
    const double now = world().time().unscaledTime;
    // Sampled before the fade fields change, so a fade begun in the middle of another starts from
    // the alpha shown now and doesn't jump.
    const float current = fadeValueAt(now);
    // Written as a negation so that NaN is caught along with zero and negative durations. An
    // infinite one would never move off its start, so it also goes straight to the target.
    if (!(duration > 0) || !std::isfinite(duration)) {
        fading_ = false;
        alpha_ = target;
        return;
    }
    alpha_ = current;
    fadeFrom_ = current;
    fadeTo_ = target;
    fadeStart_ = now;
    fadeDuration_ = duration;
    fading_ = true;
    if (UiService* s = uiService()) {
        s->fadeStarted(*this);
    }
}

void Image::registerType(TypeRegistry& types) {
    types.add<Image>("Image")
        .field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fillAmount", &Image::fillAmount)
        .field("raycastTarget", &Image::raycastTarget)
        .field("alpha", &Image::alpha_);
}

// ---- Text ----------------------------------------------------------------------------------

TextAnchor Text::anchor() const {
    if (auto a = parseTextAnchor(alignment)) {
        return *a;
    }
    // Remembers the last bad string, so a caller asking every frame gets one warning until the
    // alignment changes to another unknown value.
    if (warnedAlignment_ != alignment) {
        warnedAlignment_ = alignment;
        world().log().warning("ui: Text on \"" + gameObject().path() + "\": unknown alignment \"" +
                              alignment + "\"; using UpperLeft");
    }
    return TextAnchor::UpperLeft;
}

const TextLayout& Text::layoutFor(const Font& font, Vec2 box, float pixelSize) {
    // Resolved before the comparison, so the key holds the parsed anchor and two unknown
    // spellings, both UpperLeft, share a layout.
    const TextAnchor a = anchor();
    // Every input of layoutText is part of this key; a new one must be added here and below, or
    // stale layouts are returned. The font is compared by address. The returned reference points
    // into the cache, so the next call with other inputs changes what it refers to.
    if (cache_.font != &font || cache_.box != box || cache_.pixelSize != pixelSize ||
        cache_.anchor != a || cache_.rightToLeft != rightToLeft || cache_.text != text) {
        cache_.font = &font;
        cache_.box = box;
        cache_.pixelSize = pixelSize;
        cache_.anchor = a;
        cache_.rightToLeft = rightToLeft;
        cache_.text = text;
        cache_.layout =
            layoutText(font, stripStyleTags(decodeUtf8(text)), box, {pixelSize, a, rightToLeft});
    }
    return cache_.layout;
}

void Text::registerType(TypeRegistry& types) {
    types.add<Text>("Text")
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("color", &Text::color)
        .field("alignment", &Text::alignment)
        .field("rightToLeft", &Text::rightToLeft);
}

// ---- Button --------------------------------------------------------------------------------

void Button::pointerDown() {
    if (!canReact()) {
        return;
    }
    // Counted before the event, so a handler already sees the button as pressed. It is a count,
    // not a flag, because several touches can hold one button: with two down, lifting one leaves
    // 1.
    ++pressCount_;
    onPointerDown.invoke(*this, "onPointerDown");
}

void Button::pointerUp() {
    // Tests only for active and enabled, not canReact, so a press already counted can still be
    // released once canReact turns false. An inactive button drops all its presses without an
    // event.
    if (!isActiveAndEnabled()) {
        pressCount_ = 0;
        return;
    }
    // An up can come without a counted down, for instance when pointerDown was refused; the floor
    // keeps the count at 0, and the event still fires.
    pressCount_ = std::max(0, pressCount_ - 1);
    onPointerUp.invoke(*this, "onPointerUp");
}

void Button::click() {
    if (canReact()) {
        onClick.invoke(*this, "onClick");
    }
}

void Button::registerType(TypeRegistry& types) {
    types.add<Button>("Button")
        .field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("onPointerDown", &Button::onPointerDown)
        .field("onPointerUp", &Button::onPointerUp)
        .method("Click", &Button::click);
}

// ---- Slider --------------------------------------------------------------------------------

float Slider::constrain(float v) const {
    // The limits may be given in either order, and std::clamp is undefined when its low bound is
    // above the high one.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::assign(float v, bool notify) {
    if (!std::isfinite(v)) {
        world().log().warning("ui: Slider on \"" + gameObject().path() +
                              "\": value must be a number; kept " + std::to_string(value_));
        return;
    }
    // Compared after constraining, so dragging past the end is silent: with a maximum of 10 and
    // the value at 10, 15 becomes 10 and nothing fires.
    const float c = constrain(v);
    if (c == value_) {
        return;
    }
    // Stored before the event, so handlers read the new value, and a handler that sets the same
    // value again returns at the comparison above instead of recursing.
    value_ = c;
    if (notify) {
        onValueChanged.invoke(*this, "onValueChanged", value_);
    }
}

void Slider::setValue(float v) {
    assign(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    assign(v, false);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (minValue_ == maxValue_) {
        return 0;
    }
    // Works for reversed limits too, as both signs flip: from 10 to 0 with value 7.5 gives -2.5 /
    // -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) {
    // Checked before the clamp below, which would turn infinity into a valid 1.
    if (!std::isfinite(t)) {
        assign(t, true); // logs
        return;
    }
    // With limits 10 and 20, 0.25 gives 12.5, which whole numbers then round to 13.
    setValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::setMinValue(float v) {
    if (!std::isfinite(v)) {
        world().log().warning("ui: Slider on \"" + gameObject().path() +
                              "\": minValue must be a number");
        return;
    }
    minValue_ = v;
    // Fits the current value to the new limit, with an event only if it moves: value 2 with a new
    // minimum of 5 and a maximum of 10 becomes 5 and fires.
    assign(value_, true);
}

void Slider::setMaxValue(float v) {
    if (!std::isfinite(v)) {
        world().log().warning("ui: Slider on \"" + gameObject().path() +
                              "\": maxValue must be a number");
        return;
    }
    maxValue_ = v;
    assign(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    // Switching on rounds 2.4 to 2 and fires; switching off leaves the 2, as the fraction is not
    // kept.
    assign(value_, true);
}

void Slider::awake() {
    // Scene data may hold a value outside the limits: bring it in without an event.
    if (!std::isfinite(minValue_)) {
        minValue_ = 0;
    }
    if (!std::isfinite(maxValue_)) {
        maxValue_ = 1;
    }
    // Runs after both limits are repaired, since constrain relies on them. A value that is not a
    // number falls back to minValue.
    value_ = std::isfinite(value_) ? constrain(value_) : constrain(minValue_);
}

void Slider::registerType(TypeRegistry& types) {
    // The fields are bound to the members, not the setters, so values written through them pass
    // neither constrain nor the event; awake makes up for that on load.
    types.add<Slider>("Slider")
        .field("interactable", &Slider::interactable)
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("onValueChanged", &Slider::onValueChanged);
}

// ---- Toggle --------------------------------------------------------------------------------

void Toggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    // Stored before the event so that handlers read the new state.
    isOn_ = on;
    onValueChanged.invoke(*this, "onValueChanged", on);
}

void Toggle::registerType(TypeRegistry& types) {
    types.add<Toggle>("Toggle")
        .field("interactable", &Toggle::interactable)
        .field("isOn", &Toggle::isOn_)
        .field("onValueChanged", &Toggle::onValueChanged);
}

// ---- Dropdown ------------------------------------------------------------------------------

int Dropdown::clamp(int v) const {
    // With no options the upper bound below would be -1, under the lower one. Otherwise, with
    // three options, 7 becomes 2 and -1 becomes 0.
    if (options_.empty()) {
        return 0;
    }
    return std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setValue(int v) {
    const int c = clamp(v);
    if (c == value_) {
        return;
    }
    value_ = c;
    // The caption is updated before the event, so handlers find value and label in agreement.
    refreshShownValue();
    onValueChanged.invoke(*this, "onValueChanged", value_);
}

void Dropdown::setValueWithoutNotify(int v) {
    value_ = clamp(v);
    refreshShownValue();
}

void Dropdown::setOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // A shorter list can leave the selection past its end: index 4 with two new options becomes 1,
    // and no event tells of it.
    value_ = clamp(value_);
    refreshShownValue();
}

void Dropdown::addOption(std::string option) {
    options_.push_back(std::move(option));
    // Matters for the first option, which turns an empty caption into its text.
    refreshShownValue();
}

void Dropdown::clearOptions() {
    options_.clear();
    value_ = 0;
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    // Searches the children's subtrees in order and writes to the first Text found, so the order
    // of children decides which one is the caption. With no Text below, nothing happens.
    for (Transform* child : transform().children()) {
        if (Text* label = child->gameObject().getComponentInChildren<Text>(true)) {
            label->text = captionText();
            return;
        }
    }
}

std::string Dropdown::captionText() const {
    // Clamped again because the registered field can hold an index that awake has not yet brought
    // in.
    return options_.empty() ? std::string() : options_[static_cast<size_t>(clamp(value_))];
}

void Dropdown::show() {
    if (!interactable || !isActiveAndEnabled() || options_.empty()) {
        return;
    }
    if (UiService* s = uiService()) {
        s->openDropdown(*this);
    }
}

void Dropdown::hide() {
    // Has none of show's conditions, so a list can still be closed after the dropdown was disabled
    // or made non-interactable.
    if (UiService* s = uiService()) {
        s->closeDropdown(*this);
    }
}

bool Dropdown::isExpanded() const {
    // The open state is held by the service, not here; without a service it reads as closed.
    const UiService* s = uiService();
    return s && s->isDropdownOpen(*this);
}

void Dropdown::awake() {
    value_ = clamp(value_);
}

void Dropdown::start() {
    refreshShownValue();
}

void Dropdown::registerType(TypeRegistry& types) {
    types.add<Dropdown>("Dropdown")
        .field("interactable", &Dropdown::interactable)
        .field("options", &Dropdown::options_)
        .field("value", &Dropdown::value_)
        .field("onValueChanged", &Dropdown::onValueChanged);
}

} // namespace engine
