#pragma once
// The button target beside the spider's hatch: a shot or an arrow shuts the hatch, once. With the
// spider in its nest it is shut away for good; with the spider out, its markers move behind the
// hatch and it hunts; while it bites the player nothing happens and the button stays usable.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class shootSpiderButton : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr engine::Vec3 kNestBehindHatch{20.28f, 91.04f, -17.06f};
    static constexpr engine::Vec3 kStartBehindHatch{22.68f, 90.5774f, -9.64f};

    bool buttonShot = false; // the hatch is shut
    Object luckaAnim;        // the hatch: plays "SpiderLuckaClose" and the falling sound
    Object spider;           // carries spiderControll
    Object spiderTrigger1, spiderTrigger2, leaveTrigger;
    Object shootbutton;
    Object foodPos, spiderNestpos, spiderStartpos;
    engine::AssetRef<engine::AudioClip> luckaFaller;

    // The shotgun's hit.
    void closeSpiderlucka();
    // An arrow's hit.
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    void hit(bool byArrow);
    void shutHatch();
};

} // namespace game
