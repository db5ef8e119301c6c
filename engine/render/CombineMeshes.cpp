/*
 * Folds the renderers under a parent into one renderer on the parent, baking each source's
 * transform and colour into the vertices. It picks the sources, checks that the parent's own
 * renderer can be replaced, fills one geometry per material group, and only then switches the
 * sources off and hands over the result. Both early exits come before any renderer is changed.
 */
#include "engine/render/CombineMeshes.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

int combineChildMeshes(GameObject& parent) {
    std::vector<MeshRenderer*> sources;
    for (MeshRenderer* r : parent.getComponentsInChildren<MeshRenderer>()) {
        // The result of an earlier merge counts as a source, so a second call with nothing new
        // under the parent returns 1.
        if (r->isActiveAndEnabled() && !r->traits().transparent &&
            (r->combined || primitiveFromName(r->mesh))) {
            sources.push_back(r);
        }
    }
    if (sources.empty()) {
        return 0;
    }
    MeshRenderer* target = parent.getComponent<MeshRenderer>();
    if (target && std::find(sources.begin(), sources.end(), target) == sources.end()) {
        // Replacing it would lose what it shows (a transparent or switched-off material).
        parent.world().log().warning("combineChildMeshes: " + parent.path() +
                                     " has a MeshRenderer that cannot be merged; nothing merged");
        return 0;
    }
    using Key = std::tuple<const TextureImage*, bool, float, float>;
    struct Group {
        CombinedMeshPart part;
        MeshGeometry geometry;
    };
    // Sorted by texture address first, which can differ between runs, so `order` drives the output
    // instead.
    std::map<Key, Group> groups;
    std::vector<Key> order; // first appearance, so the draw order is stable
    PrimitiveCache primitives;
    const Mat4 toParent = parent.transform().worldToLocal();

    auto add = [&](const MeshGeometry& g, const Mat4& m, const Vec4& tint,
                   const AssetRef<TextureImage>& texture, const Vec2& offset,
                   const std::string& shader) {
        // Transparent renderers were filtered out above, so only the lit flag of a shader splits
        // groups: "Standard" and "Legacy Shaders/Diffuse" share one, which keeps the name seen
        // first.
        const Key key{texture.get(), shaderTraits(shader).lit, offset.x, offset.y};
        auto [it, fresh] = groups.try_emplace(key);
        if (fresh) {
            it->second.part = CombinedMeshPart{nullptr, texture, offset, shader};
            order.push_back(key);
        }
        it->second.geometry.append(g, m, tint);
    };
    for (MeshRenderer* r : sources) {
        const Color& c = r->color;
        const Vec4 tint{c.r, c.g, c.b, c.a};
        const Mat4 m = toParent * r->transform().localToWorld();
        if (r->combined) {
            for (const auto& p : r->combined->parts) {
                add(*p.geometry, m, tint, p.texture, p.textureOffset, p.shader);
            }
        } else {
            add(*primitives.get(*primitiveFromName(r->mesh)), m, tint, r->texture, r->textureOffset,
                r->shader);
        }
    }
    auto merged = std::make_shared<CombinedMesh>();
    for (const Key& k : order) {
        Group& g = groups.at(k);
        g.part.geometry = std::make_shared<const MeshGeometry>(std::move(g.geometry));
        merged->parts.push_back(std::move(g.part));
    }
    // The target may be among these; it is enabled again below.
    for (MeshRenderer* r : sources) {
        r->setEnabled(false);
    }
    if (!target) {
        target = &parent.addComponent<MeshRenderer>();
    }
    // The tint is already in the vertices: a 0.5 grey left here would darken them to 0.25.
    target->color = Color{1, 1, 1, 1};
    target->texture = {};
    target->textureOffset = {0, 0};
    target->shader = "Standard";
    target->combined = std::move(merged);
    target->setEnabled(true);
    return static_cast<int>(sources.size());
}

} // namespace engine
