/*
 * Turns a bake into a live Detour mesh, answers path and nearest-point queries on it, and carves
 * boxes out of it. The bake's layers go to the tile cache, which keeps them as the source for each
 * later rebuild; the mesh itself starts from the bake's built tiles or, if it has none, from those
 * layers. Adding or removing an obstacle queues requests in the cache and sets dirty_, and
 * update() runs the cache until the mesh has caught up. Queries read the mesh as it stands, so a
 * queued carve may not show in them until update() has run.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/RecastSupport.h"

namespace engine {

namespace {

using namespace navdetail;

// Caps both the polygon corridor and the corner list in findPath. A longer corridor is cut after
// its first 512 polygons, so it no longer ends at the goal polygon and the path is reported as
// Partial.
constexpr int kMaxPathPolys = 512;
constexpr int kQueryNodes = 4096;
constexpr int kMaxObstacles = 2048;
// How far (in cells) a tile's simplified outline may stray from the walkable area's edge.
constexpr float kMaxSimplificationError = 1.3f;
// A tile-cache obstacle carves at most this many tile layers (DT_MAX_TOUCHED_TILES), and one
// update pass rebuilds at most 64 tiles; requests are flushed in batches that stay within both.
constexpr int kTouchLimit = DT_MAX_TOUCHED_TILES;
// With DT_MAX_TOUCHED_TILES at 8 this is 8 requests, and 8 requests of at most 8 tiles each fill
// the 64 exactly.
constexpr int kRequestsPerFlush = 64 / DT_MAX_TOUCHED_TILES;

// Detour reads a point as three consecutive floats, so this relies on x, y and z lying next to
// each other in Vec3.
const float* ptr(const Vec3& v) {
    return &v.x;
}

// Nearest point over every polygon in a box: findNearestPoly's own choice favours the polygon
// under the point, which is not the nearest in a straight line.
class NearestPoint final : public dtPolyQuery {
public:
    NearestPoint(const dtNavMeshQuery& query, const Vec3& center)
        : query_(query), center_(center) {}
    // Detour may call this several times for one search, a batch of polygons each time, so the
    // best point so far lives in members and not in locals. The strict comparison keeps the
    // earlier polygon on a tie.
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs,
                 int count) override {
        for (int i = 0; i < count; ++i) {
            Vec3 p;
            if (dtStatusSucceed(query_.closestPointOnPoly(refs[i], ptr(center_), &p.x, nullptr))) {
                const Vec3 d = p - center_;
                const float d2 = glm::dot(d, d);
                if (d2 < bestDistance2) {
                    bestDistance2 = d2;
                    best = p;
                }
            }
        }
    }
    // Squared, so no root is taken per polygon. Starting at infinity lets the first polygon win at
    // whatever distance.
    float bestDistance2 = std::numeric_limits<float>::infinity();
    Vec3 best{0};

private:
    const dtNavMeshQuery& query_;
    Vec3 center_;
};

} // namespace

// A part of an obstacle box, small enough to carve every tile layer it touches.
struct ObstacleBlock {
    // World-space centre, but half sizes along the box's own axes: the yaw is not stored, as all
    // blocks of one box share it.
    Vec3 center, half;
};

// The tile cache is given the addresses of alloc, codec and flags in create(), so this object must
// stay where it is for as long as the cache lives.
struct TiledNavMesh::TileCacheSupport {
    using Obstacles = std::unordered_map<ObstacleId, std::vector<dtObstacleRef>>;
    dtTileCacheAlloc alloc;
    LayerCodec codec;
    WalkableFlags flags;
    // One id can stand for several cache obstacles, because addBoxObstacle() may split a large box
    // into blocks.
    Obstacles obstacles;
    // Starts at 1 because 0 is the id returned on failure.
    ObstacleId nextObstacle = 1;
    // Counts accepted adds and removals alike, since both go into the same request queue; update()
    // sets it back to zero.
    int requestsSinceFlush = 0;
    // Kept between calls: a door that swings is carved again every few frames, and once these
    // have grown to its size that takes no allocation.
    std::vector<ObstacleBlock> todo, blocks;
    std::vector<dtObstacleRef> refs;
    std::vector<Obstacles::node_type> spare; // entries of removed obstacles, reused
};

// Detour objects come from Detour's own allocator, so they must go back through its matching free
// functions and not through delete.
void TiledNavMesh::Deleters::operator()(dtNavMesh* p) const {
    dtFreeNavMesh(p);
}
void TiledNavMesh::Deleters::operator()(dtNavMeshQuery* p) const {
    dtFreeNavMeshQuery(p);
}
void TiledNavMesh::Deleters::operator()(dtTileCache* p) const {
    dtFreeTileCache(p);
}

// An empty path or a single corner gives 0. Corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7.
float NavPath::length() const {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        sum += glm::distance(corners[i - 1], corners[i]);
    }
    return sum;
}

// Both are defaulted here and not in the header because destroying support_ needs the full
// definition of TileCacheSupport.
TiledNavMesh::TiledNavMesh() = default;
TiledNavMesh::~TiledNavMesh() = default;

// Each early return drops the half-built object, and its deleters free whatever was allocated by
// then. The order matters: the layers must be in the cache before tiles can be built from them,
// and the query needs an initialised mesh.
std::unique_ptr<TiledNavMesh> TiledNavMesh::create(const NavMeshBake& bake, std::string& error) {
    if (bake.layers.empty() || bake.tilesX <= 0 || bake.tilesZ <= 0) {
        error = "the navigation mesh bake is empty";
        return nullptr;
    }
    std::unique_ptr<TiledNavMesh> nav(new TiledNavMesh());
    nav->settings_ = bake.settings;
    nav->geometryHash_ = bake.geometryHash;
    // With the default agent height of 2 m this widens the bounds by 3 m on every side.
    // samplePosition() and addBoxObstacle() clip against these bounds.
    const Vec3 margin(1.0f + bake.settings.agentHeight);
    nav->boundsMin_ = bake.boundsMin - margin;
    nav->boundsMax_ = bake.boundsMax + margin;
    nav->support_ = std::make_unique<TileCacheSupport>();
    const NavBakeSettings& s = bake.settings;
    const int layerCount = static_cast<int>(bake.layers.size());

    dtTileCacheParams tcp{};
    // The mesh below gets the same origin and tile size; otherwise a tile rebuilt by the cache
    // would land in a different place from the one it replaces.
    std::copy(ptr(bake.boundsMin), ptr(bake.boundsMin) + 3, tcp.orig);
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    // The tile cache truncates climb / cell height; a hair more keeps 0.45 / 0.05 at 9 cells.
    tcp.walkableClimb = s.agentMaxClimb + 1e-3f * s.cellHeight;
    tcp.maxSimplificationError = kMaxSimplificationError;
    // Rounded up to a power of two: 300 layers get 512 slots.
    tcp.maxTiles = static_cast<int>(dtNextPow2(static_cast<unsigned>(layerCount)));
    tcp.maxObstacles = kMaxObstacles;
    nav->cache_.reset(dtAllocTileCache());
    if (!nav->cache_ ||
        dtStatusFailed(nav->cache_->init(&tcp, &nav->support_->alloc, &nav->support_->codec,
                                         &nav->support_->flags))) {
        error = "the tile cache could not be set up";
        return nullptr;
    }

    // Polygon references are 32 bits: 10 of salt, the rest shared by tile and polygon index.
    const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(layerCount))));
    // For 300 layers, 512 slots take 9 bits and leave 13, or 8192 polygons per tile. 4096 layers
    // still pass with 12 and 10 bits; one more needs 13 tile bits, leaves 9, and is refused.
    const int polyBits = 22 - tileBits;
    if (polyBits < 10) {
        error = "the bake has " + std::to_string(layerCount) + " tile layers, too many";
        return nullptr;
    }
    dtNavMeshParams np{};
    std::copy(ptr(bake.boundsMin), ptr(bake.boundsMin) + 3, np.orig);
    np.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    np.tileHeight = np.tileWidth;
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << polyBits;
    nav->mesh_.reset(dtAllocNavMesh());
    if (!nav->mesh_ || dtStatusFailed(nav->mesh_->init(&np))) {
        error = "the navigation mesh could not be set up";
        return nullptr;
    }

    std::vector<dtCompressedTileRef> refs;
    refs.reserve(bake.layers.size());
    for (const auto& layer : bake.layers) {
        // The free-data flag hands the buffer to the cache, which releases it with dtFree, so it
        // must come from dtAlloc and be a copy of the bake's bytes.
        auto* data = static_cast<unsigned char*>(dtAlloc(layer.size(), DT_ALLOC_PERM));
        if (!data) {
            error = "out of memory for the navigation mesh";
            return nullptr;
        }
        std::copy(layer.begin(), layer.end(), data);
        dtCompressedTileRef ref = 0;
        if (dtStatusFailed(nav->cache_->addTile(data, static_cast<int>(layer.size()),
                                                DT_COMPRESSEDTILE_FREE_DATA, &ref))) {
            // Ownership passes only on success; after a failed add the buffer is still ours to
            // free.
            dtFree(data);
            error = "the navigation mesh bake has a bad or repeated tile layer";
            return nullptr;
        }
        refs.push_back(ref);
    }
    // These tiles skip the build at load. The layers added above are still needed, since a carve
    // rebuilds a tile from its layer and replaces the one added here.
    for (const auto& tile : bake.tiles) {
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        if (!data) {
            error = "out of memory for the navigation mesh";
            return nullptr;
        }
        std::copy(tile.begin(), tile.end(), data);
        if (dtStatusFailed(nav->mesh_->addTile(data, static_cast<int>(tile.size()),
                                               DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            error = "the navigation mesh bake has a bad or repeated tile";
            return nullptr;
        }
    }
    // The emptiness test sits in the loop condition, so the loop does nothing when the bake
    // brought built tiles.
    for (size_t i = 0; bake.tiles.empty() && i < refs.size(); ++i) {
        if (dtStatusFailed(nav->cache_->buildNavMeshTile(refs[i], nav->mesh_.get()))) {
            error = "a navigation mesh tile could not be built from its layer";
            return nullptr;
        }
    }
    for (int i = 0; i < nav->mesh_->getMaxTiles(); ++i) {
        // The const view is needed because Detour's public getTile(int) is the const overload; the
        // non-const one is private.
        const dtMeshTile* tile = std::as_const(*nav->mesh_).getTile(i);
        // A polygon index that needs more than polyBits would spill into the tile bits of its
        // reference and name a polygon of another tile.
        if (tile->header && tile->header->polyCount > np.maxPolys) {
            error = "a navigation mesh tile has more polygons than its references can address";
            return nullptr;
        }
    }

    nav->query_.reset(dtAllocNavMeshQuery());
    if (!nav->query_ || dtStatusFailed(nav->query_->init(nav->mesh_.get(), kQueryNodes))) {
        error = "the navigation query could not be set up";
        return nullptr;
    }
    nav->filter_ = std::make_unique<dtQueryFilter>();
    // A polygon must carry this flag to be seen by any search that passes this filter.
    nav->filter_->setIncludeFlags(kWalkFlag);
    nav->filter_->setExcludeFlags(0);
    return nav;
}

// Works in three steps: snap both points to polygons, find a corridor of polygons between them,
// then pull a string through the corridor to get the corners. A failure at any step returns a path
// with status None and no corners.
NavPath TiledNavMesh::findPath(const Vec3& from, const Vec3& to) const {
    NavPath path;
    if (!usable(from) || !usable(to)) {
        return path;
    }
    dtPolyRef startRef = 0, endRef = 0;
    Vec3 start{0}, end{0};
    query_->findNearestPoly(ptr(from), ptr(kSnapExtents), filter_.get(), &startRef, &start.x);
    query_->findNearestPoly(ptr(to), ptr(kSnapExtents), filter_.get(), &endRef, &end.x);
    // A zero reference means no walkable polygon lies within kSnapExtents of that point.
    if (!startRef || !endRef) {
        return path;
    }
    std::array<dtPolyRef, kMaxPathPolys> polys{};
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(),
                                             polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        return path;
    }
    // When the goal cannot be reached Detour still succeeds, with a corridor to the polygon it
    // found nearest to the goal, so only the last polygon tells the two cases apart.
    const bool complete = polys[static_cast<size_t>(count - 1)] == endRef;
    if (!complete) {
        // Moves the end onto the last polygon reached, so that the corners finish there and not at
        // the unreachable goal.
        query_->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], &end.x, &end.x, nullptr);
    }
    std::array<float, 3 * kMaxPathPolys> straight{};
    int corners = 0;
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, polys.data(), count,
                                                straight.data(), nullptr, nullptr, &corners,
                                                kMaxPathPolys))) {
        return path;
    }
    path.status = complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    for (int i = 0; i < corners; ++i) {
        // The corners are packed as x, y, z: corner 2 sits at floats 6, 7 and 8.
        const auto k = static_cast<size_t>(3 * i);
        path.corners.emplace_back(straight[k], straight[k + 1], straight[k + 2]);
    }
    return path;
}

std::optional<Vec3> TiledNavMesh::samplePosition(const Vec3& point, float maxDistance) const {
    // Written as a negated comparison so that a NaN distance is refused as well as a negative one.
    if (!(maxDistance >= 0.0f) || !usable(point)) {
        return std::nullopt;
    }
    // Only the part of the search box that holds mesh (a huge distance must not mean a search
    // over millions of empty tiles).
    const Vec3 lo = glm::max(point - Vec3(maxDistance), boundsMin_);
    const Vec3 hi = glm::min(point + Vec3(maxDistance), boundsMax_);
    // The clipped box is inside out on some axis when the search box misses the mesh bounds
    // altogether.
    if (glm::any(glm::greaterThan(lo, hi))) {
        return std::nullopt;
    }
    NearestPoint nearest(*query_, point);
    const Vec3 mid = 0.5f * (lo + hi), extents = 0.5f * (hi - lo);
    query_->queryPolygons(ptr(mid), ptr(extents), filter_.get(), &nearest);
    // The search covers a box, but the promise is a sphere: with maxDistance 1, a mesh point
    // offset by (0.9, 0, 0.9) is in the box, yet its squared distance of 1.62 exceeds 1.
    if (nearest.bestDistance2 > maxDistance * maxDistance) {
        return std::nullopt;
    }
    return nearest.best;
}

bool TiledNavMesh::isOnMesh(const Vec3& point, float tolerance) const {
    if (!usable(point) || !(tolerance >= 0.0f)) {
        return false;
    }
    // Only 1 mm wide in plan, so that the search looks straight up and down. The cap keeps an
    // infinite tolerance from reaching Detour.
    const Vec3 extents(1e-3f, std::min(tolerance, kWorldLimit), 1e-3f);
    dtPolyRef ref = 0;
    Vec3 nearest{0};
    bool over = false;
    query_->findNearestPoly(ptr(point), ptr(extents), filter_.get(), &ref, &nearest.x, &over);
    // The height is tested again because the search picks polygons by their bounds: a sloped
    // polygon's bounds can meet the box while its surface at this point is farther off than the
    // tolerance.
    return ref != 0 && over && std::abs(nearest.y - point.y) <= tolerance;
}

std::vector<Vec3> TiledNavMesh::triangles() const {
    std::vector<Vec3> out;
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile->header) {
            continue;
        }
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are links between two points and have no surface to draw.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) {
                continue;
            }
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (int t = 0; t < detail.triCount; ++t) {
                // Each detail triangle takes four bytes: three vertex indices, then edge flags,
                // which are not used here.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + t) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Indices below vertCount name the polygon's own corners, the rest its extra
                    // detail vertices. In a polygon of 5 corners, index 6 is detail vertex
                    // vertBase + 1.
                    const float* v =
                        tri[k] < poly.vertCount
                            ? &tile->verts[poly.verts[tri[k]] * 3]
                            : &tile->detailVerts[(detail.vertBase + tri[k] - poly.vertCount) * 3];
                    out.emplace_back(v[0], v[1], v[2]);
                }
            }
        }
    }
    return out;
}

// Taken while obstacles are carved, the copy holds the carved polygons, so a bake needs it from a
// mesh without any.
std::vector<std::vector<uint8_t>> TiledNavMesh::tileData() const {
    std::vector<std::vector<uint8_t>> out;
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        if (const dtMeshTile* tile = mesh.getTile(i); tile->header && tile->data) {
            out.emplace_back(tile->data, tile->data + tile->dataSize);
        }
    }
    return out;
}

size_t TiledNavMesh::polygonCount() const {
    size_t n = 0;
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        if (const dtMeshTile* tile = mesh.getTile(i); tile->header) {
            n += static_cast<size_t>(tile->header->polyCount);
        }
    }
    return n;
}

// Grows the box, clips it if it is huge, splits it into blocks and queues one cache obstacle per
// block. It may call update() itself when the queue fills, so version_ can rise and held polygon
// references go stale during the call.
TiledNavMesh::ObstacleId TiledNavMesh::addBoxObstacle(const Vec3& center, const Vec3& halfExtents,
                                                      float yawRadians, std::string& error) {
    if (!usable(center) || !usable(halfExtents) || !std::isfinite(yawRadians)) {
        error = "the obstacle box is not finite or lies out of the world";
        return 0;
    }
    // The layers were eroded by the agent radius at the bake, the carve is not: grow the box by
    // it so that agents keep their body clear of the obstacle. Grow it down by the agent height
    // so that a box the agent cannot pass under carves the floor beneath it.
    const float r = settings_.agentRadius, below = settings_.agentHeight;
    // The top stays and only the bottom drops. A 1 m cube standing on height 0 has its half size
    // go from 0.5 to (0.9, 1.5, 0.9) and its centre from 0.5 to -0.5 with the default agent, so it
    // spans -2 to 1. Negative half extents count as zero.
    Vec3 half = glm::max(halfExtents, Vec3(0.0f)) + Vec3(r, 0.5f * below, r);
    Vec3 mid = center - Vec3(0, 0.5f * below, 0);
    // Only the part over the mesh matters; a turned box that big is taken as its upright bounds.
    const Vec3 span = boundsMax_ - boundsMin_;
    if (half.x > span.x || half.y > span.y || half.z > span.z) {
        const float c = std::abs(std::cos(yawRadians)), s = std::abs(std::sin(yawRadians));
        // Half sizes of the axis-aligned box around the turned one: at a quarter turn x and z
        // simply swap.
        const Vec3 upright(c * half.x + s * half.z, half.y, s * half.x + c * half.z);
        const Vec3 lo = glm::max(mid - upright, boundsMin_),
                   hi = glm::min(mid + upright, boundsMax_);
        if (glm::any(glm::greaterThan(lo, hi))) {
            error = "the obstacle box lies away from the navigation mesh";
            return 0;
        }
        mid = 0.5f * (lo + hi);
        half = 0.5f * (hi - lo);
        // The clipped box is upright, so the yaw must be cleared before the sine and cosine below
        // are taken from it.
        yawRadians = 0.0f;
    }
    TileCacheSupport& sup = *support_;
    // Blocks of the box, each small enough to carve every tile layer it touches.
    using Block = ObstacleBlock;
    std::vector<Block>& todo = sup.todo;
    std::vector<Block>& blocks = sup.blocks;
    todo.clear();
    blocks.clear();
    todo.push_back({mid, half});
    const float c = std::cos(yawRadians), s = std::sin(yawRadians);
    // Turns an offset along the box's axes into world space. At a quarter turn, local (0, 0, 1)
    // becomes (1, 0, 0), the +Z towards +X of the engine's yaw.
    auto toWorld = [&](const Vec3& local) {
        return Vec3(c * local.x + s * local.z, local.y, -s * local.x + c * local.z);
    };
    while (!todo.empty()) {
        const Block p = todo.back();
        todo.pop_back();
        // 1.42 is just over the square root of two, so the radius covers the box at any angle:
        // half sizes 0.9 and 0.5 give 1.278.
        const float reach = std::abs(yawRadians) < 1e-5f
                                ? 0.0f
                                : 1.42f * std::max(p.half.x, p.half.z); // as the cache bounds it
        const Vec3 ext = reach > 0 ? Vec3(reach, p.half.y, reach) : p.half;
        // Room for 32 results is enough: the search stops there, and any count above 8 already
        // means a split.
        std::array<dtCompressedTileRef, 4 * kTouchLimit> touched{};
        int n = 0;
        cache_->queryTiles(ptr(p.center - ext), ptr(p.center + ext), touched.data(), &n,
                           static_cast<int>(touched.size()));
        const bool small = p.half.x + p.half.y + p.half.z < 0.2f; // never split to crumbs
        // The cap of about 256 pieces makes the loop end however large the box is.
        if (n <= kTouchLimit || small || blocks.size() + todo.size() > 256) {
            blocks.push_back(p);
            continue;
        }
        // Halves the longest side; on a tie x goes before y and y before z.
        const int axis = p.half.x >= p.half.y && p.half.x >= p.half.z ? 0
                         : p.half.y >= p.half.z                       ? 1
                                                                      : 2;
        Vec3 h = p.half;
        h[axis] *= 0.5f;
        Vec3 offset(0);
        offset[axis] = h[axis];
        todo.push_back({p.center + toWorld(offset), h});
        // The halves meet without a gap: a half length of 4 becomes two blocks of 2, centred at +2
        // and -2. The box was grown before the split, so the blocks need no further margin.
        todo.push_back({p.center - toWorld(offset), h});
    }

    std::vector<dtObstacleRef>& refs = sup.refs;
    refs.clear();
    for (const Block& p : blocks) {
        dtObstacleRef ref = 0;
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (sup.requestsSinceFlush >= kRequestsPerFlush) {
                update();
            }
            dtStatus status;
            // Uses the same threshold as the reach above, so the tiles counted there match the
            // kind of obstacle added here.
            if (std::abs(yawRadians) < 1e-5f) {
                status =
                    cache_->addBoxObstacle(ptr(p.center - p.half), ptr(p.center + p.half), &ref);
            } else {
                status = cache_->addBoxObstacle(ptr(p.center), ptr(p.half), yawRadians, &ref);
            }
            if (dtStatusSucceed(status)) {
                ++sup.requestsSinceFlush;
                dirty_ = true;
                break;
            }
            ref = 0;
            // Only a full request queue is worth a second try, since update() empties it. Running
            // out of obstacle slots is not cured by waiting.
            if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
                break;
            }
            update();
        }
        if (!ref) {
            for (const dtObstacleRef added : refs) {
                cache_->removeObstacle(added);
            }
            error = "the navigation mesh holds no more than " + std::to_string(kMaxObstacles) +
                    " obstacle boxes";
            return 0;
        }
        refs.push_back(ref);
    }
    const ObstacleId id = sup.nextObstacle++;
    if (sup.spare.empty()) {
        sup.obstacles.emplace(id, refs);
    } else {
        TileCacheSupport::Obstacles::node_type entry = std::move(sup.spare.back());
        sup.spare.pop_back();
        // A map key can be changed only while its node is outside the map, so the id is set before
        // the insert. assign() then reuses the memory the old list had.
        entry.key() = id;
        entry.mapped().assign(refs.begin(), refs.end());
        sup.obstacles.insert(std::move(entry));
    }
    return id;
}

// An unknown id, 0 or one already removed is ignored. As with adding, a full queue makes this call
// update() midway.
void TiledNavMesh::removeObstacle(ObstacleId id) {
    TileCacheSupport& sup = *support_;
    const auto it = sup.obstacles.find(id);
    if (it == sup.obstacles.end()) {
        return;
    }
    for (const dtObstacleRef ref : it->second) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (sup.requestsSinceFlush >= kRequestsPerFlush) {
                update();
            }
            const dtStatus status = cache_->removeObstacle(ref);
            if (dtStatusSucceed(status)) {
                ++sup.requestsSinceFlush;
                dirty_ = true;
                break;
            }
            if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
                break;
            }
            update();
        }
    }
    // Must come after the loop, which walks the list inside this entry. Extracting keeps the node
    // and its list for the next obstacle.
    sup.spare.push_back(sup.obstacles.extract(it));
}

bool TiledNavMesh::update() {
    // Can be reset before the early return because each counted request also sets dirty_: a clean
    // mesh has nothing queued.
    support_->requestsSinceFlush = 0;
    if (!dirty_) {
        return false;
    }
    dirty_ = false;
    // One tile is rebuilt per call: run until the cache reports it is up to date, so that the
    // mesh agents plan on next is the carved one. The bound only guards against a cache that
    // never settles.
    for (int i = 0; i < 4 * kMaxObstacles; ++i) {
        bool upToDate = false;
        // Each pass rebuilds at most one tile, and the cache takes in queued requests only once
        // its earlier rebuilds are done.
        const dtStatus status = cache_->update(0.0f, mesh_.get(), &upToDate);
        if (upToDate || dtStatusFailed(status)) {
            break;
        }
    }
    // Rises once per call, however many tiles were rebuilt.
    ++version_;
    return true;
}

} // namespace engine
