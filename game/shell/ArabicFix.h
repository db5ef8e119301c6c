#pragma once
// The right-to-left shaping of a text for display, done once: each line on its own, Arabic
// letters in their joined presentation forms (lam-alef fused), in display order, the digits
// 0-9 as Arabic-Indic digits and the harakat (short-vowel marks) left out. The line breaks stay.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

std::string fixArabic(std::string_view text);

// Shapes the text of the Text widget on its object once, when it starts.
class ArabicFix : public engine::Component {
public:
    void start() override;
    static void registerType(engine::World& world);
};

} // namespace game
