#pragma once
// What the bake and the run-time mesh share on the DetourTileCache side. Internal to engine/nav.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourStatus.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include "engine/nav/RunLength.h"

namespace engine::navdetail {

// Every polygon of our meshes is walkable ground; a query filter that includes this flag finds
// it (Recast leaves flags at 0, and a default filter finds nothing then).
constexpr unsigned short kWalkFlag = 0x01;

// Layers are run-length coded (see RunLength.h).
struct LayerCodec final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override {
        return static_cast<int>(runLengthBound(static_cast<size_t>(bufferSize)));
    }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize < 0 || maxCompressedSize < maxCompressedSizeFor(bufferSize)) {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        *compressedSize =
            static_cast<int>(runLengthEncode({buffer, static_cast<size_t>(bufferSize)},
                                             {compressed, static_cast<size_t>(maxCompressedSize)}));
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                        unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
        if (compressedSize < 0 || maxBufferSize < 0) {
            return DT_FAILURE | DT_INVALID_PARAM;
        }
        const std::span<uint8_t> out(buffer, static_cast<size_t>(maxBufferSize));
        size_t written = 0;
        const bool ok =
            runLengthDecode({compressed, static_cast<size_t>(compressedSize)}, out, written);
        // The tile cache reads the whole grid whatever was decoded: never leave it unset.
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(written), out.end(), uint8_t{0});
        *bufferSize = static_cast<int>(written);
        return ok ? DT_SUCCESS : (DT_FAILURE | DT_INVALID_PARAM);
    }

private:
    static int maxCompressedSizeFor(int size) {
        return static_cast<int>(runLengthBound(static_cast<size_t>(size)));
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
