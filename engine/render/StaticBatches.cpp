/*
 * Groups unchanging renderers by cell and look, then bakes each group into one mesh. build() fills
 * members_ and batches_, which refer to each other by index, and merge() turns the members of a
 * batch into geometry. refresh() later compares members with the state recorded at build time,
 * flags those that differ and merges their batches again. Flagged members stay in members_, so the
 * indices hold until the next build() or clear().
 */
#include "engine/render/StaticBatches.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// The mesh name must be a known primitive: build() and merge() dereference primitiveFromName()
// without testing it again.
bool eligible(const MeshRenderer& r) {
    return r.gameObject().isStatic() && r.isActiveAndEnabled() && !r.combined &&
           !r.traits().transparent && primitiveFromName(r.mesh).has_value();
}

bool unchanged(const StaticBatches::Member& m, const MeshRenderer& r) {
    return r.isActiveAndEnabled() && r.gameObject().isStatic() &&
           r.transform().version() == m.transformVersion && r.color == m.color &&
           r.mesh == m.mesh && r.shader == m.shader && r.texture.get() == m.texture &&
           r.textureOffset == m.textureOffset && r.renderQueue == m.renderQueue && !r.combined;
}

} // namespace

void StaticBatches::clear() {
    batches_.clear();
    members_.clear();
    drawn_.clear();
    built_ = false;
}

void StaticBatches::build(World& world, int detail) {
    clear();
    built_ = true;
    detail_ = detail;
    using Key = std::tuple<int, int, int, const TextureImage*, float, float, bool, int>;
    std::map<Key, size_t> index;
    for (MeshRenderer* r : world.live<MeshRenderer>()) {
        if (!eligible(*r)) {
            continue;
        }
        const Mat4& model = r->transform().localToWorld();
        const MeshGeometry& shape = *primitives_.get(*primitiveFromName(r->mesh), detail_);
        const Vec3 center = Vec3(model * Vec4(shape.boundsCenter(), 1));
        const Vec3 axes = r->transform().lossyScale();
        // The largest axis stretches the bounding sphere: a radius of 0.5 under scale (1, 4, 2)
        // becomes 2.
        const float scale = std::max({axes.x, axes.y, axes.z});
        // floor, not truncation, keeps cells equally wide across zero: centre (7, 1, -2) gives
        // cell (1, 0, -1), where truncation would put z = -2 in the same cell as z = 2. The centre
        // alone decides, so an object that crosses a border still belongs to one batch.
        const glm::ivec3 cell = glm::ivec3(glm::floor(center / kCellSize));
        const bool lit = r->traits().lit;
        // Colour is left out of the key because merge() writes it into the vertices.
        const Key key{
            cell.x, cell.y,        cell.z, r->texture.get(), r->textureOffset.x, r->textureOffset.y,
            lit,    r->renderQueue};
        // try_emplace keeps an existing index; for a new key it stores the position the batch is
        // about to take in batches_.
        auto [it, fresh] = index.try_emplace(key, batches_.size());
        if (fresh) {
            StaticBatch b;
            b.texture = r->texture;
            b.textureOffset = r->textureOffset;
            b.lit = lit;
            b.renderQueue = r->renderQueue;
            batches_.push_back(std::move(b));
        }
        Member m;
        m.renderer = r->handleAs<MeshRenderer>();
        m.batch = it->second;
        m.center = center;
        m.radius = shape.boundsRadius() * scale;
        m.transformVersion = r->transform().version();
        m.color = r->color;
        m.mesh = r->mesh;
        m.shader = r->shader;
        m.texture = r->texture.get();
        m.textureOffset = r->textureOffset;
        m.renderQueue = r->renderQueue;
        batches_[it->second].members.push_back(members_.size());
        members_.push_back(std::move(m));
        drawn_.insert(r);
    }
    for (StaticBatch& b : batches_) {
        merge(b);
    }
}

void StaticBatches::merge(StaticBatch& batch) {
    MeshGeometry g;
    for (size_t i : batch.members) {
        const Member& m = members_[i];
        const MeshRenderer* r = m.renderer.get();
        if (m.left || !r) {
            continue;
        }
        const Vec4 tint{m.color.r, m.color.g, m.color.b, m.color.a};
        // Members still in were either just recorded or have passed unchanged(), so the current
        // matrix is the one they were batched with.
        g.append(*primitives_.get(*primitiveFromName(m.mesh), detail_),
                 r->transform().localToWorld(), tint);
    }
    batch.geometry =
        g.indices.empty() ? nullptr : std::make_shared<const MeshGeometry>(std::move(g));
}

int StaticBatches::refresh() {
    // One flag per batch, so a batch that loses several members is merged only once.
    std::vector<bool> stale(batches_.size(), false);
    int left = 0;
    for (Member& m : members_) {
        if (m.left) {
            continue;
        }
        const MeshRenderer* r = m.renderer.get();
        if (r && !r->isDestroyed() && unchanged(m, *r)) {
            continue;
        }
        m.left = true;
        ++left;
        stale[m.batch] = true;
    }
    if (left == 0) {
        return 0;
    }
    // From the members still in: a destroyed one's address may already belong to a new renderer.
    drawn_.clear();
    for (const Member& m : members_) {
        if (!m.left) {
            drawn_.insert(m.renderer.get());
        }
    }
    for (size_t b = 0; b < batches_.size(); ++b) {
        if (stale[b]) {
            merge(batches_[b]);
        }
    }
    return left;
}

} // namespace engine
