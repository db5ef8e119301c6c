#pragma once
// Static scenery merged into a few large meshes: the renderers of objects marked static in scene
// data (walls, floors, fixed furniture) that share a texture, a texture offset, lighting and a
// render queue are baked into one world-space mesh per cell of space, colours in the vertices,
// so a room costs a handful of draws. The renderers themselves are left as they are (picking,
// colliders and game code see no difference); they are only not drawn one by one.
//
// Static means "does not change". One that does anyway (moves, is switched off, changes its
// colour, mesh, shader, texture or queue) leaves its batch for good and is drawn on its own from
// then on; its batch is rebuilt without it. Transparent renderers and merged child meshes are
// never batched: the first need sorting, the second are already merged.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureImage.h"

namespace engine {

class World;
class MeshRenderer;

struct StaticBatch {
    std::shared_ptr<const MeshGeometry> geometry; // world space; null when every member left
    AssetRef<TextureImage> texture;
    Vec2 textureOffset{0, 0};
    bool lit = true;
    int renderQueue = 2000;
    std::vector<size_t> members; // into StaticBatches::members()
};

class StaticBatches {
public:
    struct Member {
        Handle<MeshRenderer> renderer;
        size_t batch = 0;
        bool left = false;
        Vec3 center{0, 0, 0}; // world bounds, for choosing the batch's lights
        float radius = 0;
        // What it looked like when merged.
        uint32_t transformVersion = 0;
        Color color;
        std::string mesh, shader;
        const TextureImage* texture = nullptr;
        Vec2 textureOffset{0, 0};
        int renderQueue = 0;
    };

    // Edge of the cubic cells that split the scenery, so that view culling still skips what is
    // out of sight and a batch is reached by few lights.
    static constexpr float kCellSize = 5;

    // Merges the active, enabled, opaque static primitive renderers of `world`, round shapes at
    // level of detail `detail`. Replaces what was built before.
    void build(World& world, int detail = 0);
    void clear();
    bool built() const { return built_; }
    int detail() const { return detail_; }

    // Lets go of the members that changed since they were merged and rebuilds their batches;
    // returns how many left.
    int refresh();

    // True while `r` is drawn as part of a batch.
    bool contains(const MeshRenderer& r) const { return drawn_.count(&r) != 0; }

    const std::vector<StaticBatch>& batches() const { return batches_; }
    const std::vector<Member>& members() const { return members_; }

private:
    void merge(StaticBatch& batch);

    std::vector<StaticBatch> batches_;
    std::vector<Member> members_;
    std::unordered_set<const MeshRenderer*> drawn_;
    PrimitiveCache primitives_;
    int detail_ = 0;
    bool built_ = false;
};

} // namespace engine
