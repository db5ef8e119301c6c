#pragma once
// Baking a tiled navigation mesh from triangle soup (Recast), and its asset file.
//
// The bake keeps, per tile, the compressed height-field layers of DetourTileCache: at run time the
// tile cache builds the Detour tiles from them and rebuilds a tile whenever a box obstacle carves
// it. The file carries a format version and a digest of the geometry and settings it was baked
// from, so that a scene can tell whether its bake is current.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/TriangleSoup.h"

namespace engine {

// One agent size for the whole house. Cells of 10 cm make the agent radius a whole number of
// cells (so a 1 m doorway keeps a 20 cm lane after erosion); 5 cm cell height makes the 45 cm
// climb exact. Tiles of 64 cells (6.4 m) keep a carve rebuild cheap.
struct NavBakeSettings {
    float cellSize = 0.1f;
    float cellHeight = 0.05f;
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.45f;
    float agentMaxSlope = 50.0f; // degrees
    int tileSize = 64;           // cells along each side of a tile

    friend bool operator==(const NavBakeSettings&, const NavBakeSettings&) = default;
};

// Digest of what a bake depends on: the geometry and the settings.
uint64_t bakeKey(const TriangleSoup& soup, const NavBakeSettings& settings);

struct NavMeshBake {
    static constexpr uint32_t kFormatVersion = 1;

    NavBakeSettings settings;
    uint64_t geometryHash = 0; // bakeKey() of the input
    Vec3 boundsMin{0};
    Vec3 boundsMax{0};
    int tilesX = 0;
    int tilesZ = 0;
    int maxLayersPerTile = 0;
    // DetourTileCache layers, one blob per (tile, layer).
    std::vector<std::vector<uint8_t>> layers;
    // The Detour tiles the layers make with no obstacle, built at the bake so that loading need
    // not build them (a layer with nothing walkable left makes no tile).
    std::vector<std::vector<uint8_t>> tiles;
};

// Null with `error` set when the soup is malformed, has nothing walkable, or is too large.
std::optional<NavMeshBake> bakeNavMesh(const TriangleSoup& soup, const NavBakeSettings& settings,
                                       std::string& error);

std::vector<uint8_t> encodeNavMesh(const NavMeshBake& bake);
// Checks everything the tile cache would trust (sizes, layer headers, a checksum), so that a
// damaged or foreign file is an error message, never a crash.
std::optional<NavMeshBake> decodeNavMesh(std::span<const uint8_t> bytes, std::string& error);

// Writes through a temporary file and a rename: an interrupted bake leaves the old file intact.
bool saveNavMesh(const std::filesystem::path& file, const NavMeshBake& bake, std::string& error);
std::optional<NavMeshBake> loadNavMesh(const std::filesystem::path& file, std::string& error);

} // namespace engine
