#pragma once
// Two companions of the use targets: the cage bolt that drops after it was pulled, and the state
// beside the pressure-plate puzzle that places its pictures and retags the planked door.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// On each cage bolt: once its pull clip plays, the bolt falls, its sparkle goes and it is gone.
class sprintScript : public engine::Component {
public:
    static constexpr double kFallDelay = 1;
    static constexpr double kGoneDelay = 5;

    engine::Handle<engine::GameObject> sparcle1;
    bool sprintGone = false; // the bolt's drop has started

    void update() override;
    engine::Sequence dropBolt();

    static void registerType(engine::World& world);
};

class haveObjects : public engine::Component {
public:
    static constexpr float kPairedIronX = 0.44f;
    static constexpr float kPairedHandleX = 0.56f;
    static constexpr float kAloneX = 0.5f;

    bool handleOK = false, ironKlumpOK = false;
    bool brakedPlanka1 = false, brakedPlanka2 = false;
    bool playerStandOnPlatta = false;
    engine::Handle<engine::GameObject> handleBild, ironKlumpBild, plankaDoorHolder, crowbarBild;
    bool plankaDoorTag = false; // the plank door was retagged

    void update() override;
    // Once: the planked door becomes an ordinary closed door.
    void doorTag();

    static void registerType(engine::World& world);
};

} // namespace game
