#pragma once
// A box that carves the navigation mesh while it is enabled, its object active, and `carving`
// set. The box is `center` and `size` in the object's space; it follows the object's position,
// scale and turn about Y (a box tilted off the vertical carves its upright bounding box). A
// non-carving obstacle leaves the mesh alone, so paths still run through it, but it stands in
// the agents' way: an agent keeps its radius from the box and slides along its sides (a closed
// door stops the agent in front of it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class TypeRegistry;

class NavMeshObstacle : public Component {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
    bool carving = false;

    static void registerType(TypeRegistry& types);

    // Whether the mesh is carved by this box now (after the last advance).
    bool isCarving() const { return carve_.id != 0; }
    // Whether the box holds agents back instead: enabled, its object active, not carving.
    bool blocks() const;

    void onEnable() override;
    void onDisable() override;

    // Called by the Navigation service.
    struct Box {
        Vec3 center{0};
        Vec3 halfExtents{0};
        float yaw = 0; // radians
    };
    Box worldBox() const;
    void sync(TiledNavMesh& mesh);
    void uncarve(TiledNavMesh* mesh);

private:
    struct Carve {
        TiledNavMesh::ObstacleId id = 0;
        Box box;
    };
    Carve carve_;
    Box seen_; // the box at the last sync, to tell a resting box from a moving one
    bool reported_ = false;
};

} // namespace engine
