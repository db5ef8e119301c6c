#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiElement.h"

namespace engine {

class TypeRegistry;

// A rectangle, plain or showing a texture (assets/textures/<sprite>.png), tinted by `color`.
// `fillAmount` (0..1) shows that part of it from the left, for bars and hold progress.
//
// Fades work like a canvas renderer's alpha: crossFadeAlpha moves a separate alpha, which
// multiplies color.a when drawn, from its current value to the target over `duration` real
// seconds (unscaled, so fades run at time scale 0); a new fade starts from wherever the
// previous one got to and replaces it.
class Image : public UiElement {
public:
    std::string sprite;
    Color color{1, 1, 1, 1};
    float fillAmount = 1;
    bool raycastTarget = true;

    void crossFadeAlpha(float target, float duration);
    // The fade alpha now (1 unless faded or set).
    float alpha() const;
    // Sets the fade alpha at once and ends a running fade.
    void setAlpha(float alpha);
    bool isFading() const { return fading_; }
    // What is drawn: color.a times the fade alpha.
    float drawnAlpha() const { return color.a * alpha(); }

    static void registerType(TypeRegistry& types);

private:
    friend class UiService;
    float fadeValueAt(double unscaledTime) const;
    // Moves the stored alpha (the "alpha" field) to the fade's value; ends a finished fade.
    void advanceFade(double unscaledTime);

    float alpha_ = 1; // scene field "alpha"
    float fadeFrom_ = 1, fadeTo_ = 1;
    double fadeStart_ = 0, fadeDuration_ = 0;
    bool fading_ = false;
};

} // namespace engine
