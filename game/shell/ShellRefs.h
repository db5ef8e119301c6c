#pragma once
// The shell's scene references: panels, widgets and the kept managers, switched by name-less
// calls. A reference the scene left empty raises the usual NullReferenceError.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/common/Require.h"

namespace game::shell {

inline engine::GameObject& object(const engine::Component& owner, std::string_view field,
                                  const engine::Handle<engine::GameObject>& target) {
    if (engine::GameObject* o = target.get()) {
        return *o;
    }
    missingComponent(owner, field, nullptr, "GameObject");
}

inline void setShown(const engine::Component& owner, std::string_view field,
                     const engine::Handle<engine::GameObject>& target, bool shown) {
    object(owner, field, target).setActive(shown);
}

// Plays the click of `ljudHolder`'s ButtonClicks.
void clickSound(const engine::Component& owner, std::string_view field,
                const engine::Handle<engine::GameObject>& ljudHolder);

} // namespace game::shell
