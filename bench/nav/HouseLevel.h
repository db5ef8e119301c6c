#pragma once
// A house-sized test level: 60 x 40 m, three storeys of 10 x 10 m rooms with a doorway in every
// wall, furniture, outside stairs and balconies joining the storeys; about a thousand boxes.
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/TriangleSoup.h"

namespace navbench {

struct Box {
    engine::Vec3 center;
    engine::Vec3 size;
};

std::vector<Box> houseBoxes();
engine::TriangleSoup soupOf(const std::vector<Box>& boxes);

} // namespace navbench
