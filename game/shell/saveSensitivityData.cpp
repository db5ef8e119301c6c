/*
 * Lets one copy of the look sensitivity serve the whole run. A copy that wakes while a kept one
 * exists redirects its scene's references there and destroys its own object; otherwise start keeps
 * the object and loads the stored value. The kept copy reads the store only in its start.
 */
#include "game/shell/saveSensitivityData.h"

#include <functional>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/SettingsKeys.h"

namespace game {

void saveSensitivityData::awake() {
    for (saveSensitivityData* other : world().findObjectsOfType<saveSensitivityData>()) {
        if (other != this && other->kept_) {
            duplicate_ = true;
            // References are redirected while this copy still exists, since its handles are what
            // the walk searches for.
            sendReadersTo(*other);
            world().destroy(gameObject());
            return;
        }
    }
}

void saveSensitivityData::start() {
    // Should start still run after awake gave this copy up, it must not mark itself as kept.
    if (duplicate_) {
        return;
    }
    world().keepAcrossLoads(gameObject());
    kept_ = true;
    const int stored = world().service<engine::Settings>().getInt(keys::slideData);
    // A stored 0 gives 150; a stored 320 gives 320.
    sliderValue = stored == 0 ? kDefaultSensitivity : static_cast<float>(stored);
}

// Every reference of the scene, shown or hidden, that names this copy's object or this component
// names the kept one's instead. The whole scene has been created when a component wakes.
void saveSensitivityData::sendReadersTo(saveSensitivityData& kept) {
    const engine::HandleBase myObject = gameObject().handle();
    const engine::HandleBase myself = handle();
    const engine::HandleBase keptObject = kept.gameObject().handle();
    const engine::HandleBase keptSelf = kept.handle();
    const std::function<void(engine::HandleBase&)> redirect = [&](engine::HandleBase& h) {
        if (h == myObject) {
            h = keptObject;
        } else if (h == myself) {
            h = keptSelf;
        }
    };
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        for (const auto& c : o.components()) {
            for (const engine::FieldInfo& f : c->type().fields) {
                if (f.visitRefs) {
                    f.visitRefs(*c, redirect);
                }
            }
        }
        for (engine::Transform* t : o.transform().children()) {
            walk(t->gameObject());
        }
    };
    for (engine::GameObject* root : world().roots()) {
        // The kept object's own tree needs no redirecting; the other roots are walked with all
        // their children.
        if (root != &kept.gameObject()) {
            walk(*root);
        }
    }
}

void saveSensitivityData::registerType(engine::World& world) {
    world.types()
        .add<saveSensitivityData>("saveSensitivityData")
        .field("sliderValue", &saveSensitivityData::sliderValue);
}

} // namespace game
