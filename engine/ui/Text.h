#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Font;
class TypeRegistry;

// A text in its widget's rectangle: wrapped at the rectangle's width, aligned by `alignment`
// ("UpperLeft", "UpperCenter", ... "LowerRight"). `fontSize` is in canvas units. With
// `rightToLeft` the text is shaped and reordered (Arabic joining and ligatures, digits kept
// left to right). Style tags (<b>, <color=..>, ...) are left out rather than shown. Lines past
// the bottom of the rectangle still show (they overflow). Texts do not block touches.
class Text : public UiElement {
public:
    std::string text;
    int fontSize = 14;
    Color color{0.196f, 0.196f, 0.196f, 1};
    std::string alignment = "UpperLeft";
    bool rightToLeft = false;

    // The parsed alignment; an unknown name reads as UpperLeft (and is logged once).
    TextAnchor anchor() const;

    static void registerType(TypeRegistry& types);

private:
    friend class UiService;
    // Glyph layout of the last draw, kept while nothing it depends on changes.
    const TextLayout& layoutFor(const Font& font, Vec2 box, float pixelSize);
    struct Cache {
        std::string text;
        const Font* font = nullptr;
        Vec2 box{-1, -1};
        float pixelSize = -1;
        TextAnchor anchor = TextAnchor::UpperLeft;
        bool rightToLeft = false;
        TextLayout layout;
    };
    Cache cache_;
    mutable std::string warnedAlignment_;
};

} // namespace engine
