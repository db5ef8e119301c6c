#pragma once
// Hints that hide themselves: the code that shows one sets the flag and forgets it.
#include "engine/core/Component.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

// "Vexa is gone for a while": shows `text` for 5 s from the first request; asking again while it
// shows does not restart the count.
class VexaGoneText : public engine::Component {
public:
    static constexpr float kShowSeconds = 5;

    bool textOnOff = false;
    float timer = 0;
    engine::Handle<engine::Image> text;

    void update() override;
    static void registerType(engine::World& world);
};

// "Get closer": the remote-control button shows `needToGetCloserText` and starts the count; the
// hint goes away 3 s later.
class remoteTextScript : public engine::Component {
public:
    static constexpr float kShowSeconds = 3;

    engine::Handle<engine::GameObject> needToGetCloserText;
    bool textTimerOnOff = false;
    float textTimer = 0;

    void update() override;
    static void registerType(engine::World& world);
};

} // namespace game
