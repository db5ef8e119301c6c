// The floor-plan sheets read the house the way a visitor sees it: points of the real house land
// in the right kind of shape on the right storey.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/house/HouseWorld.h"

#include "tools/houseplan/Plan.h"

namespace {

using houseplan::Kind;

// The sheets are built on the first call and kept until the program ends, so the returned
// reference stays valid across probes. An unknown name throws, which fails the test instead of
// probing an empty sheet.
const houseplan::Sheet& sheetNamed(const std::string& name) {
    static const auto sheets = houseplan::houseSheets();
    for (const auto& s : sheets) {
        if (s.name == name) {
            return s;
        }
    }
    throw std::runtime_error("no sheet " + name);
}

TEST(HousePlan, PointsOfTheHouseLandOnTheRightKindOfShape) {
    auto scene = house_test::loadShippedScene("Scene");
    ASSERT_TRUE(scene.ok);
    // A point in world x and z, and the kind of shape expected to cover it on the named sheet. A
    // description that starts with "nothing" turns the expectation round: no shape of that kind
    // may cover the point.
    struct Probe {
        const char* sheet;
        float x, z;
        Kind kind;
        const char* what;
    };
    const Probe probes[] = {
        {"ground", 20.0f, 14.0f, Kind::Floor, "kitchen floor"},
        {"ground", 16.0f, 11.0f, Kind::Wall, "kitchen's west wall"},
        {"ground", 10.0f, 0.0f, Kind::Door, "exit door"},
        {"ground", 15.0f, 5.0f, Kind::Stairs, "flight up from the hall"},
        {"ground", 10.0f, 24.0f, Kind::Floor, "gravel of the backyard"},
        {"ground", 19.0f, 26.0f, Kind::Floor, "the pond"},
        {"cellar", 13.0f, 6.0f, Kind::Stairs, "flight down to the cellar"},
        {"cellar", 28.0f, 2.0f, Kind::Floor, "tunnel under the garage"},
        {"upper", 4.0f, 12.0f, Kind::Floor, "bedroom 1"},
        {"upper", 1.2f, 13.3f, Kind::Furniture, "bed 1"},
        {"attic", 9.5f, 4.0f, Kind::Floor, "west attic"},
        {"attic", 2.0f, 8.0f, Kind::Floor, "nothing: the eaves are not walked on"},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const auto shapes = houseplan::collectShapes(*scene.world, sheetNamed(p.sheet));
        bool found = false;
        for (const auto& s : shapes) {
            // An outline of fewer than three points encloses no area. Without this check an empty
            // one would pass as a hit, because the edge loop would never run and the point would
            // stay inside.
            if (s.kind != p.kind || s.outline.size() < 3) {
                continue;
            }
            // Inside the convex outline: on the same side of every edge.
            int sign = 0;
            bool inside = true;
            for (size_t i = 0; i < s.outline.size() && inside; ++i) {
                const auto a = s.outline[i];
                const auto b = s.outline[(i + 1) % s.outline.size()];
                // Cross product of the edge with the line from its start to the point; the
                // outline's y holds world z. For the edge (0, 0) to (4, 0) and the point (1, 2) it
                // is 4 * 2 - 0 * 1 = 8, so the side is 1. Either winding works, since only a
                // change of sign rejects the point.
                const float c = (b.x - a.x) * (p.z - a.y) - (b.y - a.y) * (p.x - a.x);
                const int side = c > 1e-4f ? 1 : (c < -1e-4f ? -1 : 0);
                // A point on the edge's own line has no side, so it neither sets the sign nor
                // rules the shape out. Points on the border therefore count as inside.
                if (side != 0) {
                    inside = sign == 0 || side == sign;
                    sign = side;
                }
            }
            found = found || inside;
        }
        const bool expected = std::string(p.what).rfind("nothing", 0) != 0;
        EXPECT_EQ(found, expected) << p.sheet << " (" << p.x << ", " << p.z << ")";
    }
}

} // namespace
