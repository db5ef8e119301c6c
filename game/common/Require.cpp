/*
 * Builds the text of a missing-component error and throws it.
 */
#include "game/common/Require.h"

namespace game {

void missingComponent(const engine::Component& owner, std::string_view field,
                      const engine::GameObject* target, const std::string& wanted) {
    std::string text = "\"" + owner.gameObject().path() + "\" " + owner.typeName();
    // The field is tested before the target, because requireBeside passes an empty field together
    // with a target that is not null.
    if (field.empty()) {
        text += ": no " + wanted + " on its own object";
    } else if (!target) {
        text += "." + std::string(field) + ": not set (wants a " + wanted + ")";
    } else {
        text += "." + std::string(field) + ": no " + wanted + " on \"" + target->path() + "\"";
    }
    throw engine::NullReferenceError(text);
}

} // namespace game
