/*
 * Gives scene objects their one-off set-up in start, while the water recomputes its texture
 * offsets from the clock on every update. The two combine components share one merge routine and
 * differ only in the collider flag. That routine reads the source renderers, sorts their geometry
 * into groups by material, switches their objects off and hands the result to the owner's
 * renderer, in that order, because the owner is itself one of the sources. The clip components
 * change animation states reached through a handle, and the delayed removal runs as a sequence.
 */
#include "game/house/SceneEffects.h"

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/Require.h"

namespace game {

namespace {
constexpr const char* kAttackClip = "Attack";
constexpr const char* kBookCameraClip = "EndBookCamera";
} // namespace

// ---- mesh merging -------------------------------------------------------------------------------

int mergeMeshesInWorldSpace(engine::Component& owner, bool solid) {
    engine::GameObject& object = owner.gameObject();
    auto& own = requireBeside<engine::MeshRenderer>(owner);
    // 1. The renderers of the object and of its active children, the object's own first.
    const std::vector<engine::MeshRenderer*> filters =
        object.getComponentsInChildren<engine::MeshRenderer>();

    // 2. Each one's mesh in world space, grouped by material; then its object goes off.
    using Key = std::tuple<const engine::TextureImage*, std::string, float, float>;
    // The geometry stays outside the part while pieces are still being appended, because the part
    // takes it as a shared const mesh once the group is complete.
    struct Group {
        engine::CombinedMeshPart part;
        engine::MeshGeometry geometry;
    };
    // Used for lookup only. Its own iteration order follows texture addresses, which can differ
    // from run to run, so the output loop walks the order list instead.
    std::map<Key, Group> groups;
    std::vector<Key> order; // first appearance: a stable draw order
    engine::PrimitiveCache primitives;
    // Appends one piece to the group with the same texture, shader and offset. The tint is not
    // part of the key but goes in with the piece, so a red and a blue cube that are otherwise
    // alike end up in one group.
    auto record = [&](const engine::MeshGeometry& g, const engine::Mat4& toWorld,
                      const engine::Vec4& tint, const engine::AssetRef<engine::TextureImage>& tex,
                      const engine::Vec2& offset, const std::string& shader) {
        const Key key{tex.get(), shader, offset.x, offset.y};
        auto [it, fresh] = groups.try_emplace(key);
        if (fresh) {
            it->second.part = engine::CombinedMeshPart{nullptr, tex, offset, shader};
            order.push_back(key);
        }
        it->second.geometry.append(g, toWorld, tint);
    };
    int merged = 0;
    for (engine::MeshRenderer* r : filters) {
        // The matrix has to be read while the owner is still in its scene position. Moving the
        // owner to the origin before this loop would shift the children along with it.
        const engine::Mat4 toWorld = r->transform().localToWorld();
        const engine::Vec4 tint{r->color.r, r->color.g, r->color.b, r->color.a};
        if (r->combined) {
            for (const auto& p : r->combined->parts) {
                record(*p.geometry, toWorld, tint, p.texture, p.textureOffset, p.shader);
            }
        } else if (const auto shape = engine::primitiveFromName(r->mesh)) {
            record(*primitives.get(*shape), toWorld, tint, r->texture, r->textureOffset, r->shader);
        }
        // Counts renderers and not parts: one that already shows a combined mesh of three parts
        // adds 1.
        ++merged;
        // The list includes the owner's own renderer, so the owner goes off here too and has to be
        // switched on again at the end.
        r->gameObject().setActive(false);
    }

    // 3. The object's own renderer shows the merged mesh; each part keeps its colour.
    auto mesh = std::make_shared<engine::CombinedMesh>();
    auto collision = std::make_shared<engine::physics::MeshData>();
    for (const Key& k : order) {
        Group& g = groups.at(k);
        // Indices count from 0 within each group, but the collision mesh has one vertex list for
        // all groups. If the first group has 24 vertices, index 5 of the second becomes 29.
        const int base = static_cast<int>(collision->vertices.size());
        for (const auto& v : g.geometry.vertices) {
            collision->vertices.push_back(v.position);
        }
        for (uint32_t i : g.geometry.indices) {
            collision->indices.push_back(base + static_cast<int>(i));
        }
        g.geometry.computeBounds();
        // The move empties the group's geometry, so the collision copy and the bounds have to be
        // done by now.
        g.part.geometry = std::make_shared<const engine::MeshGeometry>(std::move(g.geometry));
        mesh->parts.push_back(std::move(g.part));
    }
    // The owner's former colour has already gone into its pieces as their tint, so the renderer
    // itself turns white.
    own.color = engine::Color{1, 1, 1, 1};
    own.texture = {};
    own.textureOffset = {0, 0};
    own.shader = "Standard";
    own.combined = std::move(mesh);

    // 4. Back at the local origin, and on again.
    object.transform().setLocalPosition({0, 0, 0});
    object.setActive(true);
    if (solid) {
        object.addComponent<engine::MeshCollider>().meshData = std::move(collision);
    }
    return merged;
}

void CombineMesh::start() {
    mergeMeshesInWorldSpace(*this, true);
}

void CombineMesh::registerType(engine::World& world) {
    world.types().add<CombineMesh>("CombineMesh");
}

void CombineMesh2::start() {
    mergeMeshesInWorldSpace(*this, false);
}

void CombineMesh2::registerType(engine::World& world) {
    world.types().add<CombineMesh2>("CombineMesh2");
}

// ---- render order -------------------------------------------------------------------------------

void InvinsibleObj::start() {
    for (engine::MeshRenderer* r : gameObject().getComponentsInChildren<engine::MeshRenderer>()) {
        r->renderQueue = kQueue;
    }
}

void InvinsibleObj::registerType(engine::World& world) {
    world.types().add<InvinsibleObj>("InvinsibleObj");
}

// ---- water --------------------------------------------------------------------------------------

engine::Vec2 WaterMovement::surfaceOffset(double time) {
    // Ping-pong of time * 0.2 over a length of 1: up from 0 to 1 and back down, period 2.
    const double r = std::fmod(time * 0.2, 2.0);
    // At 7.5 seconds r is 1.5, which folds back to 0.5 and gives 0.025 on both axes. A full swing
    // takes ten seconds.
    const float p = 0.05f * static_cast<float>(r <= 1 ? r : 2 - r);
    return {p, p};
}

engine::Vec2 WaterMovement::pipeOffset(double time) {
    // The whole part is dropped while the value is still a double, so the scroll does not grow
    // coarser as the clock runs on. At 4 seconds the offsets are about 0.8 and 0.2.
    auto frac = [](double v) { return static_cast<float>(v - std::floor(v)); };
    return {frac(time * 0.2), frac(time * 1.3)};
}

void WaterMovement::update() {
    const double time = world().time().time;
    require<engine::MeshRenderer>(*this, "waterSurface", waterSurface).textureOffset =
        surfaceOffset(time);
    require<engine::MeshRenderer>(*this, "pipeWater", pipeWater).textureOffset = pipeOffset(time);
}

void WaterMovement::registerType(engine::World& world) {
    world.types()
        .add<WaterMovement>("WaterMovement")
        .field("waterSurface", &WaterMovement::waterSurface)
        .field("pipeWater", &WaterMovement::pipeWater);
}

// ---- clip speeds --------------------------------------------------------------------------------

void animationSpeed::start() {
    require<engine::Animation>(*this, "orlith", orlith).state(kAttackClip).setSpeed(kSpeed);
}

void animationSpeed::registerType(engine::World& world) {
    world.types()
        .add<animationSpeed>("animationSpeed")
        .field("orlith", &animationSpeed::orlith)
        .expects<engine::Animation>();
}

void animationSpeed1::start() {
    auto& anim = require<engine::Animation>(*this, "CameraAnim", CameraAnim);
    // The speed is set before play, so the clip runs at this rate from its beginning.
    anim.state(kBookCameraClip).setSpeed(kSpeed);
    anim.play(kBookCameraClip);
}

void animationSpeed1::registerType(engine::World& world) {
    world.types()
        .add<animationSpeed1>("animationSpeed1")
        .field("CameraAnim", &animationSpeed1::CameraAnim)
        .expects<engine::Animation>();
}

// ---- self-removal -------------------------------------------------------------------------------

void destroyInSeconds::start() {
    startSequence(destroyLater());
}

engine::Sequence destroyInSeconds::destroyLater() {
    const engine::Handle<destroyInSeconds> self = handleAs<destroyInSeconds>();
    co_await engine::waitSeconds(kDelay);
    self->world().destroy(self->gameObject());
}

void destroyInSeconds::registerType(engine::World& world) {
    world.types().add<destroyInSeconds>("destroyInSeconds");
}

} // namespace game
