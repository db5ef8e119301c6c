#pragma once
// The names that game code compares with scene data (tags, object names, clip names), read from
// the game's constant headers, and the few that no scene holds yet on purpose. Header-only, so
// the check's tests build their fixtures from the same lists.
#include <array>
#include <string_view>
#include <vector>

#include "game/common/DoorClips.h"
#include "game/common/DoorTags.h"
#include "game/common/FloorTags.h"
#include "game/common/ItemClips.h"
#include "game/common/ItemTags.h"
#include "game/common/NoiseTarget.h"

namespace scenecheck {

enum class NameKind { Tag, ObjectName, Clip };

inline std::string_view kindName(NameKind kind) {
    switch (kind) {
    case NameKind::Tag:
        return "tag";
    case NameKind::ObjectName:
        return "object name";
    case NameKind::Clip:
        return "clip";
    }
    return "name";
}

struct ComparedName {
    NameKind kind;
    std::string_view value;
    std::string_view header; // where the constant lives
};

inline std::vector<ComparedName> comparedNames() {
    std::vector<ComparedName> out;
    for (std::string_view v : game::doortags::kAll) {
        out.push_back({NameKind::Tag, v, "game/common/DoorTags.h"});
    }
    for (std::string_view v : game::floortags::kAll) {
        out.push_back({NameKind::Tag, v, "game/common/FloorTags.h"});
    }
    for (std::string_view v : game::floortags::kAllNames) {
        out.push_back({NameKind::ObjectName, v, "game/common/FloorTags.h"});
    }
    out.push_back({NameKind::Tag, game::kNoiseObjectTag, "game/common/NoiseTarget.h"});
    for (std::string_view v : game::doorclips::kAll) {
        out.push_back({NameKind::Clip, v, "game/common/DoorClips.h"});
    }
    for (std::string_view v : game::itemtags::kItems) {
        out.push_back({NameKind::Tag, v, "game/common/ItemTags.h"});
    }
    for (std::string_view v : game::itemtags::kUses) {
        out.push_back({NameKind::Tag, v, "game/common/ItemTags.h"});
    }
    for (std::string_view v : game::itemclips::kAll) {
        out.push_back({NameKind::Clip, v, "game/common/ItemClips.h"});
    }
    return out;
}

// Compared in code for features that are not built yet, so no scene holds them: no door of the
// house starts as a barred sauna door, the thrown lure objects come
// with the items, and the cage's bolts and door take their tags when the cage shuts on the
// player. Each comes off this list in the change that puts it into a scene; the check fails on a
// listed name that a scene holds, so the list cannot go stale.
inline constexpr std::array<std::string_view, 5> kExpectedMissing{
    game::doortags::kSaunaLocked,     game::kNoiseObjectTag,
    game::itemtags::sprint1,          game::itemtags::sprint2,
    game::itemtags::prisondoorlocked,
};

inline bool expectedMissing(std::string_view value) {
    for (std::string_view v : kExpectedMissing) {
        if (v == value) {
            return true;
        }
    }
    return false;
}

} // namespace scenecheck
