/*
 * Turns a loaded world into one drawn plan per storey, in two passes joined by a vector of Shape.
 * collectShapes walks down from the root objects and gives boxes and named points a Kind for the
 * sheet at hand, or drops them; the choice rests on heights against that sheet's floor, so a
 * flight of stairs can turn up on two sheets. drawSheet then paints the shapes back to front
 * through the View's mapping from metres to pixels. Both calls need the same Sheet, since the
 * drawing compares heights with its floor again to word the stairs.
 */
#include "tools/houseplan/Plan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>

#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "game/common/FloorTags.h"

namespace houseplan {

using engine::Vec2;
using engine::Vec3;

namespace {

// The plan cuts the storey at eye height, like an architect's plan.
constexpr float kCutHeight = 1.2f;
// How far a floor's top may lie from the storey's nominal height and still count as that floor, in
// metres.
constexpr float kFloorTolerance = 0.06f;

struct Box {
    Vec3 centre{0};
    Vec3 size{1};
};

// Gives nothing for a missing field or one that is not an array of three, so callers can put in
// their own default with value_or.
std::optional<Vec3> vec3Field(const engine::Component& c, const char* field) {
    const auto j = engine::readField(c, field);
    if (!j || !j->is_array() || j->size() != 3) {
        return std::nullopt;
    }
    return Vec3((*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>());
}

// A missing field, or one that is not a boolean, counts as false.
bool boolField(const engine::Component& c, const char* field) {
    const auto j = engine::readField(c, field);
    return j && j->is_boolean() && j->get<bool>();
}

// The object's box in its own space: its box collider, else a box mesh.
std::optional<Box> localBox(const engine::GameObject& o, bool& trigger, bool& solid) {
    // Both flags are cleared first because they are outputs that the caller reads for a mesh box
    // as well, where no collider sets them.
    trigger = false;
    solid = false;
    // A disabled collider is passed over, and the object may still get a box from its mesh.
    if (const engine::Component* c = o.getComponent("BoxCollider"); c && c->enabled()) {
        trigger = boolField(*c, "isTrigger");
        solid = !trigger;
        // A collider without these fields stands for a unit cube about the object's origin.
        return Box{vec3Field(*c, "center").value_or(Vec3(0)),
                   vec3Field(*c, "size").value_or(Vec3(1))};
    }
    // A box known from its mesh alone is neither trigger nor solid. collect therefore never makes
    // it a wall, floor or furniture, though it can be a loose item, a door or a stair.
    if (const engine::Component* r = o.getComponent("MeshRenderer")) {
        const auto mesh = engine::readField(*r, "mesh");
        if (mesh && mesh->is_string() && mesh->get<std::string>() == "box") {
            return Box{Vec3(0), Vec3(1)};
        }
    }
    return std::nullopt;
}

bool underHinge(const engine::GameObject& o) {
    const engine::GameObject* p = o.parent();
    // The conditional yields a string of its own, whose life the reference extends, so this holds
    // with no parent too.
    const std::string& n = p ? p->name() : std::string();
    // Something must stand before the suffix: "DoorHinge" counts, "Hinge" alone does not. Only the
    // direct parent is looked at.
    return n.size() > 5 && n.compare(n.size() - 5, 5, "Hinge") == 0;
}

bool isMarkerName(const std::string& n) {
    // Built once and kept, as compiling a regex for each object would be slow. regex_match takes
    // the whole name, so "Nav12" fits and "Nav" or "Nav1b" does not.
    static const std::regex nav("Nav[0-9]+");
    return std::regex_match(n, nav) || n == "PlayerSpawn" || n == "VexaStartPos" ||
           n == "ObjectResetPoint";
}

// Sorts one object into at most one shape, then goes on to its children. The room is the root's
// name handed down unchanged, however deep the object lies.
void collect(const engine::GameObject& o, const std::string& room, const Sheet& sheet,
             std::vector<Shape>& out) {
    // Leaving here drops the whole subtree, not just this object.
    if (!o.activeInHierarchy() || o.isDestroyed()) {
        return;
    }
    const float floor = sheet.floorY;
    const float cut = floor + kCutHeight;
    bool trigger = false, solid = false;
    if (auto box = localBox(o, trigger, solid)) {
        const engine::Mat4& m = o.transform().localToWorld();
        std::vector<Vec2> corners;
        float minY = 1e30f, maxY = -1e30f;
        // The three low bits of i choose the sides of the box in x, y and z: i = 5 is (+, -, +).
        // The corners go through the full matrix one by one, so the outline and the height range
        // also come out right for a turned or tilted box.
        for (int i = 0; i < 8; ++i) {
            const Vec3 local = box->centre + box->size * 0.5f *
                                                 Vec3(i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f,
                                                      i & 4 ? 1.0f : -1.0f);
            // The fourth component of 1 makes the matrix apply its translation as well.
            const Vec3 w = Vec3(m * engine::Vec4(local, 1));
            corners.emplace_back(w.x, w.z);
            minY = std::min(minY, w.y);
            maxY = std::max(maxY, w.y);
        }
        Shape s;
        s.name = o.name();
        s.tag = o.tag();
        s.room = room;
        s.outline = convexHull(corners);
        s.minY = minY;
        s.maxY = maxY;
        s.position = o.transform().position();
        // A wide test for touching this storey. On the ground floor the box must reach above -0.3
        // and start below 3.5.
        const bool inStorey = maxY > floor - 0.3f && minY < floor + sheet.height - 0.2f;
        std::optional<Kind> kind;
        // Stairs are asked for first: their boxes may be tilted, and the upright test further down
        // would drop them. A flight from 0 to 3.7 passes on the ground sheet (0 < 0.3) and on the
        // upper one (3.7 > 3.6), but not in the attic (3.7 < 7.3).
        if (s.name == game::floortags::kStairsName || s.name == "TunnelRampCollider") {
            // A flight belongs to the sheets of both its ends.
            if (maxY > floor - 0.1f && minY < floor + 0.3f) {
                kind = Kind::Stairs;
            }
        } else if (trigger) {
            // Goes by the object's own position and not its box, which may be tall enough to reach
            // into other storeys. The ranges of the ground sheet (-0.2 to 3.2) and the upper one
            // (3.5 to 6.9) leave a gap, so a trigger lands on one of them at most.
            if (s.position.y > floor - 0.2f && s.position.y < floor + sheet.height - 0.5f) {
                kind = Kind::Zone;
            }
        } else if (underHinge(o)) {
            // A door leaf shows only where the cut passes through it, as with walls; on the ground
            // floor it has to span 1.2 m.
            if (minY < cut && maxY > cut) {
                kind = Kind::Door;
            }
        } else if (o.isStatic() && solid && inStorey && o.transform().up().y > 0.98f) {
            // (Tilted boxes are roof planes: the plan leaves them out.)
            // Water lies a little below the floor around it. Untagged slabs at floor height
            // are ceilings of the storey below that nobody walks on (the eaves).
            const bool floorTop =
                maxY < floor + kFloorTolerance &&
                maxY > floor - (s.tag == game::floortags::kWater ? 0.35f : kFloorTolerance);
            // The tag decides whether a slab at floor height is drawn as floor. With water's wider
            // band, a surface at -0.2 still belongs to the floor at 0, while wood at that height
            // does not.
            const bool walkable = s.tag == game::floortags::kWood ||
                                  s.tag == game::floortags::kGravel ||
                                  s.tag == game::floortags::kWater;
            // The thickness limit keeps deep blocks that end at floor height out of the floors.
            if (floorTop && maxY - minY < 0.6f) {
                // A thin slab without a walking tag ends here with no kind, and so is not drawn at
                // all.
                if (walkable) {
                    kind = Kind::Floor;
                }
            } else if (minY < cut && maxY > cut) {
                kind = Kind::Wall;
            } else if (maxY <= cut && minY > floor - kFloorTolerance) {
                // Stands on or above the floor and ends at or below the cut. With the floor at 0,
                // a box from 0 to 0.9 is furniture and one from 0 to 2.5 a wall, while a shelf
                // from 1.5 to 2 is left out.
                kind = Kind::Furniture;
            }
        } else if (!o.isStatic() && minY > floor - 0.3f && minY < floor + 2.6f) {
            // Movable things go by the underside of their box, so one up to 2.6 m above the floor
            // still shows, even above the cut.
            kind = Kind::Item;
        }
        // No kind means that the object has no place on this sheet; its children are still
        // visited.
        if (kind) {
            s.kind = *kind;
            out.push_back(std::move(s));
        }
    } else if (isMarkerName(o.name())) {
        // Reached only by objects without a box. A marker has no outline, just a position, and its
        // two heights are both set to that point.
        const Vec3 p = o.transform().position();
        if (p.y > floor - 0.2f && p.y < floor + 2.5f) {
            Shape s;
            s.kind = Kind::Marker;
            s.name = o.name();
            s.room = room;
            s.position = p;
            s.minY = s.maxY = p.y;
            out.push_back(std::move(s));
        }
    }
    for (const engine::Transform* child : o.transform().children()) {
        collect(child->gameObject(), room, sheet, out);
    }
}

// "LivingRoom" -> "Living room"
std::string label(const std::string& name) {
    std::string s;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // A capital starts a new word only after a small letter, so a run of capitals stays as it
        // is: "TVRoom" comes out unchanged.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
            std::islower(static_cast<unsigned char>(name[i - 1]))) {
            s += ' ';
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            s += c;
        }
    }
    return s;
}

// Shoelace formula. The sign of the sum depends on which way round the points go, and abs takes
// that away. Fewer than three points give 0.
float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::abs(a) / 2;
}

// The mean of the corners, which is the true middle for the four-cornered outline of an upright
// box, though not for every polygon. No points give the origin, without a division by zero.
Vec2 centroid(const std::vector<Vec2>& p) {
    Vec2 c(0);
    for (const Vec2& v : p) {
        c += v;
    }
    return p.empty() ? c : c / static_cast<float>(p.size());
}

constexpr Rgb kPaper{236, 232, 224};
constexpr int kLegendWidth = 280;

// Breaks a title into lines no wider than `width` pixels, at spaces.
std::vector<std::string> wrap(const engine::Font& font, const std::string& text, float pixels,
                              float width) {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    // The last word ends at text.size(), and start then becomes one more, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string word = text.substr(start, end - start);
        const std::string tried = line.empty() ? word : line + " " + word;
        // Measures the line with the new word on it before taking the word. A word too wide by
        // itself still goes on a line of its own, uncut, because an empty line takes whatever
        // comes.
        if (!line.empty() && Raster::textWidth(font, tried, pixels) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        start = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}
constexpr Rgb kInk{28, 26, 24};

// x is the left edge and y the baseline of the first row; each row moves y down by 22 pixels.
// Swatches take their colours from fillColour and so follow the plan.
void legend(Raster& r, const engine::Font& font, float x, float y) {
    struct Entry {
        Kind kind;
        const char* tag;
        const char* text;
    };
    // The tags must match the floor tag constants, or the swatch falls back to the wood colour.
    // The 1.2 m in the wall's text is written out by hand and has to change along with kCutHeight.
    const std::array<Entry, 9> entries{{{Kind::Floor, "golv", "floor (golv)"},
                                        {Kind::Floor, "grus", "gravel (grus)"},
                                        {Kind::Floor, "water", "water"},
                                        {Kind::Stairs, "", "stairs / ramp"},
                                        {Kind::Wall, "", "wall, cut at 1.2 m"},
                                        {Kind::Furniture, "", "fixed furniture"},
                                        {Kind::Door, "", "door"},
                                        {Kind::Item, "", "loose object, use target"},
                                        {Kind::Zone, "", "trigger zone"}}};
    for (const Entry& e : entries) {
        const std::vector<Vec2> sq = {{x, y - 12}, {x + 18, y - 12}, {x + 18, y + 2}, {x, y + 2}};
        if (e.kind == Kind::Zone) {
            r.outline(sq, fillColour(e.kind, e.tag));
        } else {
            r.fillConvex(sq, fillColour(e.kind, e.tag));
        }
        r.text(font, {x + 26, y + 1}, e.text, 15, kInk);
        y += 22;
    }
    // The disc colours are repeated by hand from the marker drawing in drawSheet, so change them
    // in both places.
    r.disc({x + 9, y - 5}, 5, {200, 30, 30});
    r.text(font, {x + 26, y + 1}, "patrol point NavN", 15, kInk);
    y += 22;
    r.disc({x + 9, y - 5}, 6, {30, 140, 50});
    r.text(font, {x + 26, y + 1}, "player spawn", 15, kInk);
}

} // namespace

std::vector<Sheet> houseSheets() {
    // Each storey's floor plus its height gives the next floor: -3.7 + 3.7 = 0, then 3.7, then
    // 7.4. The titles spell out the same heights and need the same edits.
    return {{"cellar", "Cellar (floor -3.7 m)", -3.7f, 3.7f},
            {"ground", "Ground floor, garage and backyard (storey 1, floor 0 m)", 0.0f, 3.7f},
            {"upper", "Upper floor (storey 2, floor 3.7 m)", 3.7f, 3.7f},
            {"attic", "Attic (storey 3, floor 7.4 m)", 7.4f, 5.0f}};
}

int View::width() const {
    // Rounds instead of cutting off, so a float product just under a whole number loses no pixel.
    // The default view is 46 m by 42 m at 30 pixels a metre, hence 1380 by 1260.
    return static_cast<int>(std::lround((maxX - minX) * pixelsPerMetre));
}
int View::height() const {
    return static_cast<int>(std::lround((maxZ - minZ) * pixelsPerMetre));
}
Vec2 View::toPixel(float x, float z) const {
    // z is turned over because pixel rows count downwards: with the default view the world origin
    // lands at (240, 1140).
    return {(x - minX) * pixelsPerMetre, (maxZ - z) * pixelsPerMetre};
}

Rgb fillColour(Kind kind, const std::string& tag) {
    switch (kind) {
    case Kind::Floor:
        if (tag == game::floortags::kGravel) {
            return {178, 174, 164};
        }
        if (tag == game::floortags::kWater) {
            return {96, 142, 186};
        }
        // Any other floor tag gets the wood colour.
        return {205, 172, 130};
    case Kind::Stairs:
        return {150, 104, 62};
    case Kind::Furniture:
        return {122, 112, 100};
    case Kind::Wall:
        return kInk;
    case Kind::Door:
        return {200, 52, 36};
    case Kind::Item:
        return {226, 150, 40};
    case Kind::Zone:
        return {60, 90, 200};
    case Kind::Marker:
        return {200, 30, 30};
    }
    return kInk;
}

std::vector<Shape> collectShapes(const engine::World& world, const Sheet& sheet) {
    std::vector<Shape> out;
    for (const engine::GameObject* root : world.roots()) {
        collect(*root, root->name(), sheet, out);
    }
    return out;
}

Raster drawSheet(const std::vector<Shape>& shapes, const Sheet& sheet, const View& view,
                 const engine::Font* font) {
    // The plan, with a column on its right for the title block and the legend.
    Raster r(view.width() + kLegendWidth, view.height(), kPaper);
    const float side = static_cast<float>(view.width()) + 16;
    // Outline points keep world z in their y, which is why w.y is passed as the z here.
    auto pixels = [&](const std::vector<Vec2>& world) {
        std::vector<Vec2> p;
        for (const Vec2& w : world) {
            p.push_back(view.toPixel(w.x, w.y));
        }
        return p;
    };
    // A metre grid under everything, stronger every four metres.
    for (float x = std::ceil(view.minX); x <= view.maxX; x += 1) {
        // abs is needed for the metres left of the origin: fmod(-3, 4) is -3, which would pass the
        // test and draw every negative line strong.
        const float o = std::fmod(std::abs(x), 4.0f) < 0.01f ? 0.18f : 0.07f;
        r.line(view.toPixel(x, view.minZ), view.toPixel(x, view.maxZ), {120, 120, 140}, o);
    }
    for (float z = std::ceil(view.minZ); z <= view.maxZ; z += 1) {
        const float o = std::fmod(std::abs(z), 4.0f) < 0.01f ? 0.18f : 0.07f;
        r.line(view.toPixel(view.minX, z), view.toPixel(view.maxX, z), {120, 120, 140}, o);
    }
    // The painting order. Later kinds cover earlier ones, so walls hide the ends of floors and
    // items that reach under them, and doors stay visible in their walls. Markers are missing here
    // because they have no outline to fill and are drawn after the labels.
    const Kind order[] = {Kind::Floor, Kind::Stairs, Kind::Furniture, Kind::Item,
                          Kind::Wall,  Kind::Door,   Kind::Zone};
    for (const Kind kind : order) {
        for (const Shape& s : shapes) {
            if (s.kind != kind) {
                continue;
            }
            const auto p = pixels(s.outline);
            if (kind == Kind::Zone) {
                // Almost clear, so that the floor and furniture under a trigger zone can still be
                // read; the outline carries its shape.
                r.fillConvex(p, fillColour(kind, s.tag), 0.06f);
                r.outline(p, fillColour(kind, s.tag), 0.55f);
            } else if (kind == Kind::Stairs) {
                r.fillConvex(p, fillColour(kind, s.tag));
                r.outline(p, kInk, 0.8f);
            } else {
                r.fillConvex(p, fillColour(kind, s.tag));
            }
        }
    }
    if (font) {
        // Room names at the middle of each room's floors on this sheet.
        std::map<std::string, std::pair<Vec2, float>> rooms;
        for (const Shape& s : shapes) {
            if (s.kind == Kind::Floor) {
                const float a = area(s.outline);
                auto& [sum, weight] = rooms[s.room];
                // Weighs each floor's middle by its area, so that small pieces hardly pull the
                // name away: 10 square metres at x = 0 and 30 at x = 4 put it at x = 3.
                sum += centroid(s.outline) * a;
                weight += a;
            }
        }
        for (const auto& [room, acc] : rooms) {
            // Skips rooms with under two square metres of floor on this sheet, which also keeps a
            // zero weight out of the division below.
            if (acc.second < 2) {
                continue;
            }
            const Vec2 c = acc.first / acc.second;
            const std::string text = label(room);
            const float w = Raster::textWidth(*font, text, 20);
            const Vec2 p = view.toPixel(c.x, c.y);
            r.text(*font, {p.x - w / 2, p.y + 7}, text, 20, {70, 50, 40});
        }
        for (const Shape& s : shapes) {
            if (s.kind == Kind::Stairs) {
                const Vec2 p = view.toPixel(s.position.x, s.position.z);
                // A flight whose foot is near this sheet's floor leads up, any other leads down.
                // The flight from 0 to 3.7 reads "up" on the ground floor (0 > -0.3) and "down" on
                // the upper one (0 < 3.4).
                const bool up = s.minY > sheet.floorY - 0.3f;
                const char* word = up ? "up" : "down";
                r.text(*font, {p.x - Raster::textWidth(*font, word, 14) / 2, p.y + 5}, word, 14,
                       {250, 240, 220});
            }
        }
    }
    for (const Shape& s : shapes) {
        if (s.kind != Kind::Marker) {
            continue;
        }
        const Vec2 p = view.toPixel(s.position.x, s.position.z);
        const bool spawn = s.name == "PlayerSpawn";
        // Markers choose their colours here, not through fillColour, because the name tells them
        // apart while their Kind is the same.
        const Rgb c = spawn                         ? Rgb{30, 140, 50}
                      : s.name.rfind("Nav", 0) == 0 ? Rgb{200, 30, 30}
                                                    : Rgb{110, 40, 160};
        r.disc(p, spawn ? 7.0f : 5.5f, c);
        if (font) {
            r.text(*font, {p.x + 8, p.y - 6}, s.name, 14, c);
        }
    }
    if (font) {
        // The column is painted over again before its text goes on, since shapes and labels beyond
        // the view's right edge may have run into it. This has to come after all the plan drawing.
        r.fillConvex({{side - 16, 0},
                      {static_cast<float>(r.width()), 0},
                      {static_cast<float>(r.width()), static_cast<float>(r.height())},
                      {side - 16, static_cast<float>(r.height())}},
                     kPaper);
        r.line({side - 16, 0}, {side - 16, static_cast<float>(r.height())}, kInk);
        float y = 34;
        // The 32 pixels taken off are a margin of 16 on either side of the text. The legend starts
        // below however many lines the title needed.
        for (const std::string& line : wrap(*font, sheet.title, 20, kLegendWidth - 32)) {
            r.text(*font, {side, y}, line, 20, kInk);
            y += 26;
        }
        legend(r, *font, side, y + 20);
        // Scale bar: four metres.
        const float bar = static_cast<float>(r.height()) - 24;
        // Taken from the view's scale, so the bar stays true when that changes: 120 pixels at 30 a
        // metre.
        const float len = 4 * view.pixelsPerMetre;
        r.fillConvex({{side, bar}, {side + len, bar}, {side + len, bar + 6}, {side, bar + 6}},
                     kInk);
        r.text(*font, {side + len + 6, bar + 7}, "4 m", 15, kInk);
        // North (+z) is up the page.
        const float nx = side + kLegendWidth - 60, ny = bar - 70;
        r.text(*font, {nx - 7, ny - 6}, "N", 22, kInk);
        r.line({nx, ny}, {nx, ny + 30}, kInk);
        r.line({nx, ny}, {nx - 5, ny + 10}, kInk);
        r.line({nx, ny}, {nx + 5, ny + 10}, kInk);
    }
    return r;
}

} // namespace houseplan
