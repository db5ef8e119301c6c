#pragma once
// Small effects that scene objects carry for a look or a one-off set-up: merging a group's meshes
// into one, a render-order tweak, scrolling water, fixed speeds for two clips and an object that
// removes itself after a moment.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class MeshRenderer;
class World;
} // namespace engine

namespace game {

// When it starts, merges the meshes of its object and of the object's active children into the
// object's own renderer and switches those children off; the object then stands at local
// position 0 again, since the merged mesh is in world space. That is right only when the
// object's parent, rotation and scale are identities (the scene check holds the scene to it).
// CombineMesh makes the merged mesh solid; CombineMesh2 leaves it without a collider.
class CombineMesh : public engine::Component {
public:
    void start() override;
    static void registerType(engine::World& world);
};

class CombineMesh2 : public engine::Component {
public:
    void start() override;
    static void registerType(engine::World& world);
};

// Merges as above; `solid` adds the mesh collider. Returns the number of meshes merged.
int mergeMeshesInWorldSpace(engine::Component& owner, bool solid);

// When it starts, puts every renderer of its object and of its active children into render queue
// 2002, just after the ordinary opaque geometry.
class InvinsibleObj : public engine::Component {
public:
    static constexpr int kQueue = 2002;
    void start() override;
    static void registerType(engine::World& world);
};

// Scrolls two water textures by the game clock: the surface swings to and fro, the water running
// from a pipe flows on.
class WaterMovement : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> waterSurface;
    engine::Handle<engine::MeshRenderer> pipeWater;

    void update() override;
    static void registerType(engine::World& world);

    // The two offsets at `time` seconds since start-up.
    static engine::Vec2 surfaceOffset(double time);
    static engine::Vec2 pipeOffset(double time);
};

// Slows the figure's "Attack" clip to a tenth when it starts.
class animationSpeed : public engine::Component {
public:
    static constexpr float kSpeed = 0.1f;
    engine::Handle<engine::GameObject> orlith;
    void start() override;
    static void registerType(engine::World& world);
};

// Plays the camera's "EndBookCamera" clip at half speed when it starts.
class animationSpeed1 : public engine::Component {
public:
    static constexpr float kSpeed = 0.5f;
    engine::Handle<engine::GameObject> CameraAnim;
    void start() override;
    static void registerType(engine::World& world);
};

// Removes its object 1.3 seconds after it first starts.
class destroyInSeconds : public engine::Component {
public:
    static constexpr double kDelay = 1.3;
    void start() override;
    static void registerType(engine::World& world);

private:
    engine::Sequence destroyLater();
};

} // namespace game
