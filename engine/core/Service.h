#pragma once
#include <string>

namespace engine {

class World;

// A facility of the engine added to a world (physics, navigation, audio, ...). It overrides the
// phase hooks it needs; the world calls them in the frame order written in World::frame.
class Service {
public:
    virtual ~Service() = default;

    virtual void input() {}
    virtual void physicsStep(double /*dt*/) {}
    virtual void physicsEvents() {}
    virtual void advance(double /*dt*/) {}
    virtual void ui() {}
    virtual void render() {}
    // Around scene changes: the old scene's objects are gone before onSceneUnloaded; the new
    // scene's objects exist (and have awoken) before onSceneLoaded.
    virtual void onSceneUnloaded() {}
    virtual void onSceneLoaded(const std::string& /*sceneName*/) {}
};

} // namespace engine
