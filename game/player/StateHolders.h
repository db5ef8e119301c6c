#pragma once
// Small components of the player with no behaviour of their own: values other parts set and
// read, and a few that scenes still carry. `SlowMotion` slows the game when it starts.
#include "engine/core/Component.h"
#include "game/player/ScreenRect.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

// Which storey the player is on; the floor triggers set one and clear the others.
class checkMapFloor : public engine::Component {
public:
    bool playerFloor1 = false;
    bool playerFloor2 = false;
    bool playerFloor3 = false;
    bool haveFirstLapp = false;
    bool havesecondLapp = false;
    bool havethirdLapp = false;
};

class checkplayerPos : public engine::Component {
public:
    engine::Handle<engine::GameObject> player;
};

class FlashlightButton : public engine::Component {};

class PlayerHealthOwn : public engine::Component {};

class HealthBarStretch : public engine::Component {
public:
    float scaledWidth = 0;
    float scaledHeight = 0;
    ScreenRect defaultRect;
    engine::Handle<engine::Image> gui;
};

class SlowMotion : public engine::Component {
public:
    static constexpr double kTimeScale = 0.4;
    void start() override;
};

void registerStateHolderTypes(engine::World& world);

} // namespace game
