#pragma once
// Floor plans of a loaded scene, one sheet per storey, drawn from the scene's own objects: floors
// by their tag, walls and furniture from the static boxes cut at eye height, doors, stairs, loose
// items, trigger zones and the named points the game looks up.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tools/houseplan/Raster.h"

namespace engine {
class World;
class Font;
} // namespace engine

namespace houseplan {

struct Sheet {
    std::string name;    // file stem, e.g. "ground"
    std::string title;   // drawn on the sheet
    float floorY = 0;    // top of the storey's floors
    float height = 3.7f; // floor to floor: what lies above belongs to the next sheet
};

// The house's four sheets: cellar, ground floor, upper floor, attic.
std::vector<Sheet> houseSheets();

// The drawn part of the world (x to the right, z up the page) and its scale.
struct View {
    float minX = -8, maxX = 38, minZ = -4, maxZ = 38;
    float pixelsPerMetre = 30;
    int width() const;
    int height() const;
    engine::Vec2 toPixel(float x, float z) const;
};

enum class Kind { Floor, Stairs, Furniture, Wall, Door, Item, Zone, Marker };

struct Shape {
    Kind kind = Kind::Wall;
    std::string name;
    std::string tag;
    std::string room;                  // the root object it belongs to
    std::vector<engine::Vec2> outline; // world x, z; convex
    float minY = 0, maxY = 0;
    engine::Vec3 position{0};
};

// What one sheet shows of the world's active objects.
std::vector<Shape> collectShapes(const engine::World& world, const Sheet& sheet);

// Draws the shapes; `font` may be null (no labels).
Raster drawSheet(const std::vector<Shape>& shapes, const Sheet& sheet, const View& view,
                 const engine::Font* font);

// The colour a shape of this kind and tag is filled with.
Rgb fillColour(Kind kind, const std::string& tag);

} // namespace houseplan
