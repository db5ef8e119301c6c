/*
 * Turns a soup of triangles into walkable tile layers and finished mesh tiles, and carries the
 * result to and from disk. bakeNavMesh checks its input, cuts the xz bounds into square tiles and
 * lets bakeTile append the layers of each one to a shared NavMeshBake; a TiledNavMesh built from
 * those layers then supplies the mesh tiles. encodeNavMesh and decodeNavMesh mirror each other
 * field by field, so a change of order in one must be made in the other. Decoding checks lengths,
 * checksum and ranges before it hands a bake out. Failures come back as an empty or false result
 * with the reason in `error`.
 */
#include "engine/nav/NavBake.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <Recast.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/RecastSupport.h"
#include "engine/nav/RunLength.h"

namespace engine {

// Writer and Reader copy numbers as they lie in memory, so the byte order of the machine is the
// byte order of the file.
static_assert(std::endian::native == std::endian::little, "nav mesh files are little-endian");
static_assert(sizeof(Vec3) == 3 * sizeof(float), "vertices are handed to Recast as floats");

namespace {

using namespace navdetail;

// A tile's worth of layers is plenty: walkable floors, stair landings and table tops stacked
// above one cell. More than this many tile layers would leave too few bits for polygons in a
// 32-bit polygon reference.
constexpr int kMaxTileLayers = 4096;

// Recast objects must go back to Recast's own free functions, not to delete. The overload is
// picked by pointer type, so each early return in bakeTile releases what it holds.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <class T> using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The agent and the tile measured in voxels: walkableHeight and walkableClimb count steps of
// cellHeight, the other three count steps of cellSize.
struct Cells {
    int walkableHeight, walkableClimb, walkableRadius, border, width;
};

// Height and radius round up and climb rounds down, so the voxel agent is never slimmer or nimbler
// than the one asked for. With a radius of 0.5 m and cells of 0.2 m the radius is 3 cells and the
// border 6, so a tile of 64 cells is rasterised 76 cells wide.
Cells cellsOf(const NavBakeSettings& s) {
    Cells c{};
    c.walkableHeight = ceilCells(s.agentHeight, s.cellHeight);
    c.walkableClimb = floorCells(s.agentMaxClimb, s.cellHeight);
    c.walkableRadius = ceilCells(s.agentRadius, s.cellSize);
    c.border = c.walkableRadius + 3; // the erosion must see past the tile edge
    c.width = s.tileSize + 2 * c.border;
    return c;
}

// Returns an empty string for usable settings, else the reason. Both baking and decoding pass
// through here. A NaN fails both comparisons in `in` and is therefore refused as out of range.
std::string checkSettings(const NavBakeSettings& s) {
    auto in = [](float v, float lo, float hi) { return v >= lo && v <= hi; };
    if (!in(s.cellSize, 0.01f, 1.0f) || !in(s.cellHeight, 0.01f, 1.0f)) {
        return "cell size and height must lie between 0.01 and 1 m";
    }
    if (!in(s.agentRadius, 0.0f, 10.0f) || !in(s.agentHeight, 0.1f, 20.0f) ||
        !in(s.agentMaxClimb, 0.0f, 10.0f) || !in(s.agentMaxSlope, 0.0f, 89.0f)) {
        return "agent radius 0-10 m, height 0.1-20 m, climb 0-10 m and slope 0-89 degrees";
    }
    // This comes after the range tests because the radius is converted to cells here. A radius of
    // 3 cells leaves room for tiles of up to 255 - 2 * 6 = 243 cells; a radius of 10 m at cells of
    // 1 cm makes the limit negative, so no tile size passes.
    if (s.tileSize < 16 || s.tileSize > 255 - 2 * (ceilCells(s.agentRadius, s.cellSize) + 3)) {
        return "tile size must be 16 cells or more and fit a layer of 255 cells with its border";
    }
    return {};
}

// What all tiles of one bake have in common. It mostly borrows: the settings, cells, soup and
// vectors must outlive it.
struct TileInput {
    const NavBakeSettings& settings;
    const Cells& cells;
    const TriangleSoup& soup;
    const std::vector<int>& tris;
    const std::vector<Vec2>& triMin; // xz bounds per triangle
    const std::vector<Vec2>& triMax;
    Vec3 bmin, bmax;
};

// Adds the layers of one tile to `out`, possibly none. After a failure `out` may already hold some
// layers of this tile, so the caller must drop the whole bake.
bool bakeTile(const TileInput& in, int tx, int tz, NavMeshBake& out, std::string& error) {
    const NavBakeSettings& s = in.settings;
    // The box is the tile widened by the border on all four sides. With 64 cells of 0.2 m and a
    // border of 6, tile 1 runs from 12.8 - 1.2 = 11.6 m to 25.6 + 1.2 = 26.8 m past bmin, which is
    // 15.2 m or the 76 cells of the height field.
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const float pad = static_cast<float>(in.cells.border) * s.cellSize;
    const float lo[3] = {in.bmin.x + static_cast<float>(tx) * tileWorld - pad, in.bmin.y,
                         in.bmin.z + static_cast<float>(tz) * tileWorld - pad};
    const float hi[3] = {in.bmin.x + static_cast<float>(tx + 1) * tileWorld + pad, in.bmax.y,
                         in.bmin.z + static_cast<float>(tz + 1) * tileWorld + pad};

    std::vector<int> tris;
    // Keeps triangles whose xz bounds touch the padded box, so one near an edge goes into several
    // tiles. The y of a Vec2 here is world z, hence the comparison with lo[2] and hi[2].
    for (size_t t = 0; t < in.triMin.size(); ++t) {
        if (in.triMax[t].x >= lo[0] && in.triMin[t].x <= hi[0] && in.triMax[t].y >= lo[2] &&
            in.triMin[t].y <= hi[2]) {
            tris.insert(tris.end(), in.tris.begin() + static_cast<ptrdiff_t>(3 * t),
                        in.tris.begin() + static_cast<ptrdiff_t>(3 * t + 3));
        }
    }
    // A tile over empty ground is no error; it just adds no layer.
    if (tris.empty()) {
        return true;
    }
    const int ntris = static_cast<int>(tris.size() / 3);
    // The kept indices still count from the start of the whole soup, so the full vertex array is
    // passed for every tile.
    const auto* verts = reinterpret_cast<const float*>(in.soup.vertices.data());
    const int nverts = static_cast<int>(in.soup.vertices.size());

    rcContext ctx(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, in.cells.width, in.cells.width, lo, hi,
                                       s.cellSize, s.cellHeight)) {
        error = "out of memory for a tile height field";
        return false;
    }
    // Recast marks only the triangles that face up and are flat enough. The rest stay RC_NULL_AREA
    // but are rasterised all the same, so walls and steep slopes still stand in the way.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, s.agentMaxSlope, verts, nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), ntris, *solid,
                              in.cells.walkableClimb)) {
        error = "rasterising a tile failed";
        return false;
    }
    // The order matters: the first filter makes low kerbs walkable again and would undo the ledge
    // filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, in.cells.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, in.cells.walkableHeight, in.cells.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, in.cells.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, in.cells.walkableHeight, in.cells.walkableClimb,
                                           *solid, *chf)) {
        error = "out of memory for a compact height field";
        return false;
    }
    // The compact field holds all that the later steps need, so the larger one is given back
    // early.
    solid.reset();
    // Shrinking the floor by the radius lets the agent be treated as a point afterwards. The edge
    // of the field is eroded like a wall, but with a border 3 cells wider than the radius that
    // loss stays outside the tile proper.
    if (!rcErodeWalkableArea(&ctx, in.cells.walkableRadius, *chf)) {
        error = "eroding a tile by the agent radius failed";
        return false;
    }
    RecastPtr<rcHeightfieldLayerSet> lset(rcAllocHeightfieldLayerSet());
    // Floors that lie above one another go to separate layers, and the border is cut off again
    // here.
    if (!lset ||
        !rcBuildHeightfieldLayers(&ctx, *chf, in.cells.border, in.cells.walkableHeight, *lset)) {
        error = "splitting a tile into layers failed (too many separate walkable areas in one "
                "tile: use smaller tiles)";
        return false;
    }

    LayerCodec codec;
    for (int i = 0; i < lset->nlayers; ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour calls the second axis of its tile grid y; it is world z here.
        header.ty = tz;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        // The narrowing loses nothing: a layer without its border is tileSize cells wide, and
        // checkSettings keeps that at 249 or less.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&codec, &header, layer.heights, layer.areas,
                                                 layer.cons, &data, &size))) {
            error = "encoding a tile layer failed";
            return false;
        }
        // The buffer belongs to Detour's allocator, so it is copied into the bake and then freed
        // with dtFree.
        out.layers.emplace_back(data, data + size);
        dtFree(data);
    }
    // The highest layer count over all tiles so far; decoding checks layer numbers against it.
    out.maxLayersPerTile = std::max(out.maxLayersPerTile, lset->nlayers);
    return true;
}

// ---- file format ---------------------------------------------------------------------------

constexpr char kMagic[8] = {'V', 'X', 'N', 'A', 'V', 'M', 'S', 'H'};

// Appends values as raw bytes, so `put` suits only plain values without pointers. Callers cast to
// fixed-width integers where the size of a type could differ.
class Writer {
public:
    template <class T> void put(const T& v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void putBytes(const std::vector<uint8_t>& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    std::vector<uint8_t> bytes;
};

// Reads from bytes it does not own, which must outlive it. `pos_` never passes the end, so the
// subtraction in the length tests cannot wrap, whereas adding a large `n` to `pos_` could. A
// failed read leaves the position where it was.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> b) : bytes_(b) {}
    template <class T> bool get(T& v) {
        if (bytes_.size() - pos_ < sizeof(T)) {
            return false;
        }
        std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool getBytes(size_t n, std::vector<uint8_t>& out) {
        if (bytes_.size() - pos_ < n) {
            return false;
        }
        out.assign(bytes_.begin() + static_cast<ptrdiff_t>(pos_),
                   bytes_.begin() + static_cast<ptrdiff_t>(pos_ + n));
        pos_ += n;
        return true;
    }
    size_t position() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

// Eight bytes at a step: a house-sized file is checked in a fraction of a millisecond.
uint64_t checksum(std::span<const uint8_t> bytes) {
    // The length goes into the seed because the tail is filled up with zeros: the inputs {1} and
    // {1, 0} give the same tail word and differ only by their seeds.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    auto mix = [&h](uint64_t word) {
        h ^= word;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        mix(word);
    }
    // The last one to seven bytes make a word of their own; 13 bytes are mixed as one full word
    // and a tail of five.
    if (i < bytes.size()) {
        uint64_t tail = 0;
        std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
        mix(tail);
    }
    return h;
}

// Serves both the file and bakeKey, so adding or moving a field changes the format and every key.
// getSettings must read in the same order.
void putSettings(Writer& w, const NavBakeSettings& s) {
    w.put(s.cellSize);
    w.put(s.cellHeight);
    w.put(s.agentRadius);
    w.put(s.agentHeight);
    w.put(s.agentMaxClimb);
    w.put(s.agentMaxSlope);
    w.put(static_cast<int32_t>(s.tileSize));
}

bool getSettings(Reader& r, NavBakeSettings& s) {
    int32_t tileSize = 0;
    // && runs left to right and stops at the first failed read, which keeps the fields in file
    // order. After a failure the settings are only partly filled and must not be used.
    const bool ok = r.get(s.cellSize) && r.get(s.cellHeight) && r.get(s.agentRadius) &&
                    r.get(s.agentHeight) && r.get(s.agentMaxClimb) && r.get(s.agentMaxSlope) &&
                    r.get(tileSize);
    s.tileSize = tileSize;
    return ok;
}

// What the tile cache reads from a layer blob without checking it.
std::string checkLayer(const std::vector<uint8_t>& blob, const NavMeshBake& bake) {
    // Returns an empty string when the layer can be used. The length is tested first because the
    // copy below takes a whole header from the front.
    if (blob.size() < static_cast<size_t>(layerHeaderSize())) {
        return "a tile layer is shorter than its header";
    }
    dtTileCacheLayerHeader h{};
    std::memcpy(&h, blob.data(), sizeof h);
    if (h.magic != DT_TILECACHE_MAGIC || h.version != DT_TILECACHE_VERSION) {
        return "a tile layer has a foreign header";
    }
    // Tile and layer numbers are compared with the bake's grid, so that must be filled in before
    // this is called.
    if (h.tx < 0 || h.tx >= bake.tilesX || h.ty < 0 || h.ty >= bake.tilesZ || h.tlayer < 0 ||
        h.tlayer >= bake.maxLayersPerTile) {
        return "a tile layer lies outside the tile grid";
    }
    // The used area must be a real range inside the grid: minx <= maxx < width, and the same for
    // y.
    if (h.width != bake.settings.tileSize || h.height != bake.settings.tileSize ||
        h.minx > h.maxx || h.maxx >= h.width || h.miny > h.maxy || h.maxy >= h.height ||
        h.hmin > h.hmax) {
        return "a tile layer has inconsistent dimensions";
    }
    // An upper bound only: the grids are stored run-length encoded, so their exact size is not
    // known from the header.
    const auto grids = static_cast<size_t>(layerGridBytes(h));
    if (blob.size() > static_cast<size_t>(layerHeaderSize()) + runLengthBound(grids)) {
        return "a tile layer is larger than its dimensions allow";
    }
    return {};
}

// What Detour reads from a tile blob without checking it: the counts must add up to the blob's
// size and every index must stay inside its array.
std::string checkTile(const std::vector<uint8_t>& blob, const NavMeshBake& bake) {
    dtMeshHeader h{};
    if (blob.size() < sizeof h) {
        return "a mesh tile is shorter than its header";
    }
    std::memcpy(&h, blob.data(), sizeof h);
    if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) {
        return "a mesh tile has a foreign header";
    }
    if (h.x < 0 || h.x >= bake.tilesX || h.y < 0 || h.y >= bake.tilesZ || h.layer < 0 ||
        h.layer >= bake.maxLayersPerTile) {
        return "a mesh tile lies outside the tile grid";
    }
    // A negative count would turn into a huge size_t below, and the cap keeps the products in the
    // size sum small.
    constexpr int kMaxCount = 1 << 20;
    for (const int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount,
                        h.detailVertCount, h.detailTriCount}) {
        if (n < 0 || n > kMaxCount) {
            return "a mesh tile has impossible counts";
        }
    }
    // Ours have a detail mesh per polygon and no bounding-volume tree or off-mesh links.
    if (h.detailMeshCount != h.polyCount || h.bvNodeCount != 0 || h.offMeshConCount != 0 ||
        h.offMeshBase != h.polyCount) {
        return "a mesh tile has parts this build does not make";
    }
    // Each section starts at a multiple of four: 5 bytes take up 8, while 8 stay 8.
    auto align = [](size_t n) { return (n + 3) & ~size_t{3}; };
    const auto count = [](int n) { return static_cast<size_t>(n); };
    const size_t header = align(sizeof(dtMeshHeader));
    const size_t verts = align(sizeof(float) * 3 * count(h.vertCount));
    const size_t polys = align(sizeof(dtPoly) * count(h.polyCount));
    const size_t links = align(sizeof(dtLink) * count(h.maxLinkCount));
    const size_t details = align(sizeof(dtPolyDetail) * count(h.detailMeshCount));
    const size_t detailVerts = align(sizeof(float) * 3 * count(h.detailVertCount));
    const size_t detailTris = align(4 * count(h.detailTriCount));
    // The sizes must match exactly, not just fit. Only after this test do the section pointers
    // below surely lie inside the blob.
    if (blob.size() != header + verts + polys + links + details + detailVerts + detailTris) {
        return "a mesh tile has the wrong size for its counts";
    }
    const uint8_t* polyData = blob.data() + header + verts;
    const uint8_t* detailData = polyData + polys + links;
    const uint8_t* triData = detailData + details + detailVerts;
    for (int i = 0; i < h.polyCount; ++i) {
        dtPoly poly{};
        // Records are copied out rather than cast in place, so neither alignment nor object
        // lifetime in the byte vector matters.
        std::memcpy(&poly, polyData + sizeof(dtPoly) * count(i), sizeof poly);
        dtPolyDetail detail{};
        std::memcpy(&detail, detailData + sizeof(dtPolyDetail) * count(i), sizeof detail);
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON ||
            poly.getType() != DT_POLYTYPE_GROUND) {
            return "a mesh tile has a malformed polygon";
        }
        for (int k = 0; k < poly.vertCount; ++k) {
            if (poly.verts[k] >= h.vertCount) {
                return "a mesh tile has a polygon corner out of range";
            }
        }
        // The sums are made in size_t so that a base near the top of its 32-bit range does not
        // wrap round to a small number.
        const size_t triEnd = static_cast<size_t>(detail.triBase) + detail.triCount;
        if (static_cast<size_t>(detail.vertBase) + detail.vertCount > count(h.detailVertCount) ||
            triEnd > count(h.detailTriCount)) {
            return "a mesh tile has a detail mesh out of range";
        }
        // A detail triangle takes four bytes, of which the first three are corners. Numbers below
        // poly.vertCount mean the polygon's own corners and those after them its detail vertices,
        // so 4 corners and 2 detail vertices allow 0 to 5.
        for (size_t t = detail.triBase; t < triEnd; ++t) {
            for (size_t k = 0; k < 3; ++k) {
                if (triData[4 * t + k] >= poly.vertCount + detail.vertCount) {
                    return "a mesh tile has a detail triangle out of range";
                }
            }
        }
    }
    return {};
}

} // namespace

// Mixes the geometry's hash with the settings, so the same triangles baked with another tile size
// get another key.
uint64_t bakeKey(const TriangleSoup& soup, const NavBakeSettings& settings) {
    Writer w;
    w.put(hashGeometry(soup));
    putSettings(w, settings);
    return checksum(w.bytes);
}

// Tests run before the costly work, and some guard later lines: validate comes first because the
// indices are then used on the vertices without further tests.
std::optional<NavMeshBake> bakeNavMesh(const TriangleSoup& soup, const NavBakeSettings& settings,
                                       std::string& error) {
    if (auto bad = validate(soup); !bad.empty()) {
        error = "bad geometry: " + bad;
        return std::nullopt;
    }
    if (auto bad = checkSettings(settings); !bad.empty()) {
        error = "bad bake settings: " + bad;
        return std::nullopt;
    }
    if (soup.empty()) {
        error = "no static geometry to walk on";
        return std::nullopt;
    }
    NavMeshBake bake;
    bake.settings = settings;
    bake.geometryHash = bakeKey(soup, settings);
    // The bounds start inside out, so the first vertex sets both; the test for an empty soup above
    // ensures there is one. Going through the indices leaves out vertices that no triangle uses.
    Vec3 bmin(std::numeric_limits<float>::max()), bmax(-std::numeric_limits<float>::max());
    for (const uint32_t i : soup.indices) {
        bmin = glm::min(bmin, soup.vertices[i]);
        bmax = glm::max(bmax, soup.vertices[i]);
    }
    // A flat floor still needs room above it for the agent.
    bmax.y = std::max(bmax.y, bmin.y + settings.agentHeight);
    bake.boundsMin = bmin;
    bake.boundsMax = bmax;
    // At a cell height of 0.2 m this allows 1600 m.
    if ((bmax.y - bmin.y) / settings.cellHeight > 8000.0f) {
        error = "the geometry is " + std::to_string(bmax.y - bmin.y) +
                " m tall, more than a height field holds";
        return std::nullopt;
    }
    // Counted in double and turned into int only after the limit test, since a huge extent would
    // not fit an int. A floor 30 m long with tiles of 12.8 m gives 2.34, so 3 tiles.
    const double tileWorld = static_cast<double>(settings.tileSize) * settings.cellSize;
    const double tx = std::ceil((static_cast<double>(bmax.x) - bmin.x) / tileWorld);
    const double tz = std::ceil((static_cast<double>(bmax.z) - bmin.z) / tileWorld);
    if (tx * tz > kMaxTileLayers) {
        error = "the geometry spans " + std::to_string(static_cast<long long>(tx)) + " x " +
                std::to_string(static_cast<long long>(tz)) + " tiles of " +
                std::to_string(tileWorld) + " m, more than " + std::to_string(kMaxTileLayers);
        return std::nullopt;
    }
    // Geometry with no extent along an axis, such as an upright wall, comes out as 0 tiles there
    // and still needs one.
    bake.tilesX = std::max(1, static_cast<int>(tx));
    bake.tilesZ = std::max(1, static_cast<int>(tz));

    const Cells cells = cellsOf(settings);
    // Recast takes its indices as int, so they are converted once for all tiles.
    std::vector<int> tris(soup.indices.begin(), soup.indices.end());
    std::vector<Vec2> triMin(soup.triangleCount()), triMax(soup.triangleCount());
    for (size_t t = 0; t < soup.triangleCount(); ++t) {
        const Vec3& a = soup.vertices[soup.indices[3 * t]];
        const Vec3& b = soup.vertices[soup.indices[3 * t + 1]];
        const Vec3& c = soup.vertices[soup.indices[3 * t + 2]];
        triMin[t] = {std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z})};
        triMax[t] = {std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z})};
    }
    const TileInput input{settings, cells, soup, tris, triMin, triMax, bmin, bmax};
    // Tiles go row by row and their layers are appended in that order; the first tile that fails
    // ends the bake.
    for (int z = 0; z < bake.tilesZ; ++z) {
        for (int x = 0; x < bake.tilesX; ++x) {
            if (!bakeTile(input, x, z, bake, error)) {
                return std::nullopt;
            }
        }
    }
    // Single tiles may be empty without complaint, so only here does it show that the whole bake
    // is.
    if (bake.layers.empty()) {
        error = "nothing in the geometry is walkable for the agent (radius " +
                std::to_string(settings.agentRadius) + " m, height " +
                std::to_string(settings.agentHeight) + " m)";
        return std::nullopt;
    }
    // The grid limit above does not cover this: 3000 tiles with two floors each pass it but make
    // 6000 layers. decodeNavMesh refuses more than the same limit, so such a file could not be
    // read back.
    if (bake.layers.size() > static_cast<size_t>(kMaxTileLayers)) {
        error = "the bake has " + std::to_string(bake.layers.size()) + " tile layers, more than " +
                std::to_string(kMaxTileLayers);
        return std::nullopt;
    }
    // Building the mesh here also proves that the layers can be loaded, and its tiles are kept in
    // the bake next to them.
    const auto mesh = TiledNavMesh::create(bake, error);
    if (!mesh) {
        return std::nullopt;
    }
    bake.tiles = mesh->tileData();
    return bake;
}

std::vector<uint8_t> encodeNavMesh(const NavMeshBake& bake) {
    // The body is written first because its size and checksum stand ahead of it in the file. The
    // checksum covers the body alone, not the magic, version or size.
    Writer body;
    body.put(bake.geometryHash);
    putSettings(body, bake.settings);
    for (int i = 0; i < 3; ++i) {
        body.put(bake.boundsMin[i]);
    }
    for (int i = 0; i < 3; ++i) {
        body.put(bake.boundsMax[i]);
    }
    body.put(static_cast<int32_t>(bake.tilesX));
    body.put(static_cast<int32_t>(bake.tilesZ));
    body.put(static_cast<int32_t>(bake.maxLayersPerTile));
    body.put(static_cast<uint32_t>(bake.layers.size()));
    for (const auto& layer : bake.layers) {
        // Each blob follows its own length, which is how the reader finds the next one.
        body.put(static_cast<uint32_t>(layer.size()));
        body.putBytes(layer);
    }
    body.put(static_cast<uint32_t>(bake.tiles.size()));
    for (const auto& tile : bake.tiles) {
        body.put(static_cast<uint32_t>(tile.size()));
        body.putBytes(tile);
    }
    Writer file;
    file.bytes.assign(std::begin(kMagic), std::end(kMagic));
    file.put(NavMeshBake::kFormatVersion);
    file.put(static_cast<uint64_t>(body.bytes.size()));
    file.put(checksum(body.bytes));
    file.putBytes(body.bytes);
    return file.bytes;
}

// Nothing is handed out unless the whole file passes; a refusal at any point drops the partly
// filled bake.
std::optional<NavMeshBake> decodeNavMesh(std::span<const uint8_t> bytes, std::string& error) {
    Reader head(bytes);
    char magic[8] = {};
    uint32_t version = 0;
    uint64_t size = 0, sum = 0;
    if (!head.get(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
        error = "not a navigation mesh file";
        return std::nullopt;
    }
    // Tested before anything else is read, as another version may arrange the rest differently. If
    // the file ends right after the magic, the message gives version 0.
    if (!head.get(version) || version != NavMeshBake::kFormatVersion) {
        error = "navigation mesh format " + std::to_string(version) + ", this build reads " +
                std::to_string(NavMeshBake::kFormatVersion);
        return std::nullopt;
    }
    // The stated size must equal what is left, so a file with extra bytes at its end is refused
    // here as well.
    if (!head.get(size) || !head.get(sum) || size != head.remaining()) {
        error = "the navigation mesh file is truncated";
        return std::nullopt;
    }
    const auto body = bytes.subspan(head.position());
    if (checksum(body) != sum) {
        error = "the navigation mesh file is damaged (checksum mismatch)";
        return std::nullopt;
    }
    Reader r(body);
    NavMeshBake bake;
    int32_t tilesX = 0, tilesZ = 0, maxLayers = 0;
    uint32_t count = 0;
    bool ok = r.get(bake.geometryHash) && getSettings(r, bake.settings);
    for (int i = 0; ok && i < 3; ++i) {
        ok = r.get(bake.boundsMin[i]);
    }
    for (int i = 0; ok && i < 3; ++i) {
        ok = r.get(bake.boundsMax[i]);
    }
    ok = ok && r.get(tilesX) && r.get(tilesZ) && r.get(maxLayers) && r.get(count);
    // The product is made in 64 bits because two large 32-bit counts would overflow. Limiting
    // `count` here also bounds the resize below.
    if (!ok || tilesX <= 0 || tilesZ <= 0 || maxLayers <= 0 ||
        static_cast<int64_t>(tilesX) * tilesZ > kMaxTileLayers || count > kMaxTileLayers ||
        !checkSettings(bake.settings).empty()) {
        error = "the navigation mesh file has a bad header";
        return std::nullopt;
    }
    // These must be set before the loops, since checkLayer and checkTile compare each blob with
    // them.
    bake.tilesX = tilesX;
    bake.tilesZ = tilesZ;
    bake.maxLayersPerTile = maxLayers;
    bake.layers.resize(count);
    for (auto& layer : bake.layers) {
        uint32_t n = 0;
        // getBytes compares the length with what remains before it allocates, so a wrong length
        // costs no memory.
        if (!r.get(n) || !r.getBytes(n, layer)) {
            error = "the navigation mesh file is truncated";
            return std::nullopt;
        }
        if (auto bad = checkLayer(layer, bake); !bad.empty()) {
            error = "the navigation mesh file is damaged: " + bad;
            return std::nullopt;
        }
    }
    uint32_t tileCount = 0;
    // There can be fewer mesh tiles than layers but not more.
    if (!r.get(tileCount) || tileCount > count) {
        error = "the navigation mesh file is truncated";
        return std::nullopt;
    }
    bake.tiles.resize(tileCount);
    for (auto& tile : bake.tiles) {
        uint32_t n = 0;
        if (!r.get(n) || !r.getBytes(n, tile)) {
            error = "the navigation mesh file is truncated";
            return std::nullopt;
        }
        if (auto bad = checkTile(tile, bake); !bad.empty()) {
            error = "the navigation mesh file is damaged: " + bad;
            return std::nullopt;
        }
    }
    // The size in the file head says only how long the body is; this makes sure that its contents
    // fill it to the last byte.
    if (r.remaining() != 0) {
        error = "the navigation mesh file has trailing data";
        return std::nullopt;
    }
    return bake;
}

// Writes a temporary file next to the target and renames it over the old one, so a failed write
// leaves the old file as it was.
bool saveNavMesh(const std::filesystem::path& file, const NavMeshBake& bake, std::string& error) {
    const std::vector<uint8_t> bytes = encodeNavMesh(bake);
    std::error_code ec;
    if (file.has_parent_path()) {
        // An error here is not looked at: without the directory the temporary file cannot be
        // opened, and that is reported below.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    auto temp = file;
    temp += ".tmp";
    {
        // The braces close the stream before the rename, which Windows refuses for a file still
        // held open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Flushing first brings out errors of buffered data, such as a full disk, in time for the
        // test.
        out.flush();
        if (!out) {
            error = "cannot write " + temp.string();
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<NavMeshBake> loadNavMesh(const std::filesystem::path& file, std::string& error) {
    // Opened at the end so that tellg gives the size at once.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    const std::streamsize size = in.tellg();
    // tellg gives -1 on failure, which must not become a huge size_t; the test below then reports
    // it. An empty file reads well and is turned down by decodeNavMesh.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::max<std::streamsize>(size, 0)));
    in.seekg(0);
    if (size < 0 || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto bake = decodeNavMesh(bytes, error);
    if (!bake) {
        error = file.string() + ": " + error;
    }
    return bake;
}

} // namespace engine
