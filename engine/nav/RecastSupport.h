#pragma once
// Pieces the bake and the run-time mesh share on the DetourTileCache side. Internal to engine/nav.
#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourStatus.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace engine::navdetail {

// Every polygon of our meshes is walkable ground; a query filter that includes this flag finds
// it (Recast leaves flags at 0, and a default filter finds nothing then).
constexpr unsigned short kWalkFlag = 0x01;

// Layers are stored as they are: a house bakes to a few megabytes, and a copy is the fastest
// "decompression" when a carve rebuilds a tile.
struct PlainLayerCodec final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        // Blob sizes are checked against their headers when a file is read (decodeNavMesh).
        if (compressedSize < 0 || compressedSize > maxBufferSize) {
            return DT_FAILURE | DT_INVALID_PARAM;
        }
        std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

struct WalkableFlags final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
        }
    }
};

// Cells from metres with a little slack, so that 0.45 / 0.05 is 9 cells, not 8.999 -> 8.
inline int floorCells(float metres, float cell) {
    return static_cast<int>(std::floor(metres / cell + 1e-3f));
}
inline int ceilCells(float metres, float cell) {
    return static_cast<int>(std::ceil(metres / cell - 1e-3f));
}

// Header size of a tile-cache layer blob and the size of its grids (heights, areas, connections).
inline int layerHeaderSize() {
    return dtAlign4(sizeof(dtTileCacheLayerHeader));
}
inline int layerGridBytes(const dtTileCacheLayerHeader& h) {
    return static_cast<int>(h.width) * static_cast<int>(h.height) * 3;
}

} // namespace engine::navdetail
