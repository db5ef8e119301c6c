#pragma once
// Moves every playing clip once per frame, in the world's advance phase (after the timed
// sequences, before the late updates), with the scaled frame time: at time scale 0 clips stand
// still. Kinematic bodies moved by clips follow through Transform::version().
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace engine {

class World;

// Base of the components the animation service drives (Animation, Animator). They join the
// service while active and enabled.
class AnimatedComponent : public Component {
public:
    // One frame of scaled game time; `frame` is the world's frame count.
    virtual void advanceAnimation(double dt, int64_t frame) = 0;

protected:
    void joinService();
    void leaveService();

private:
    bool joined_ = false;
};

class AnimationService : public Service {
public:
    explicit AnimationService(World& world) : world_(world) {}

    void advance(double dt) override;

    void add(AnimatedComponent& c);
    void remove(AnimatedComponent& c);
    // Components driven now.
    size_t count() const;

private:
    World& world_;
    std::vector<Handle<AnimatedComponent>> entries_; // a removed entry is reset, then dropped
    bool holes_ = false;
};

} // namespace engine
