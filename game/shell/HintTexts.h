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

// A hint that sinks slowly while it shows: from its start height it goes down 0.001 a frame (a
// step per frame, not per second) for 3 s, then it is put back at its start height and hidden.
// Its start step (setting the height and the show flag) runs only the first time its object is
// active; a later showing sets `travelDown` itself.
class TextInactivate : public engine::Component {
public:
    static constexpr float kStartHeight = 14.15f;
    static constexpr float kShowSeconds = 3;
    static constexpr float kStepPerFrame = 0.001f;

    bool travelDown = false;
    float timer = kShowSeconds;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);

protected:
    virtual float startHeight() const { return kStartHeight; }
};

// The same at another height.
class TextInactive2 : public TextInactivate {
public:
    static constexpr float kStartHeight2 = 14.27f;
    static void registerType(engine::World& world);

protected:
    float startHeight() const override { return kStartHeight2; }
};

// Destroys its object 3 s after it first became active.
class DestroyText : public engine::Component {
public:
    static constexpr double kLifeSeconds = 3;
    void start() override;
    static void registerType(engine::World& world);

private:
    engine::Sequence destroyLater();
};

} // namespace game
