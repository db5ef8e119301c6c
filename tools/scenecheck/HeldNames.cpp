/*
 * Gathers tags, object names and clip names from loaded worlds into three sets, then tests the
 * compared names against them. The sets grow with every collect call and own their strings, so a
 * world may be destroyed once collected. The report must wait until the last scene is in, or names
 * held by later scenes count as missing.
 */
#include "tools/scenecheck/HeldNames.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/NamedClips.h"

namespace scenecheck {

void HeldNames::collect(const engine::World& world) {
    for (const engine::GameObject* root : world.roots()) {
        collectObject(*root);
    }
}

// Adds this object, then recurses into its children.
void HeldNames::collectObject(const engine::GameObject& object) {
    tags_.insert(object.tag());
    objectNames_.insert(object.name());
    // An animation plays its clips by their asset names; the clip lists of NamedClips give them
    // the name after the folder.
    if (const auto* anim = object.getComponent<engine::Animation>()) {
        for (const auto& clip : anim->clips) {
            clips_.insert(clip.name);
        }
        // The single clip is added besides the list; an empty name means there is none to add.
        if (!anim->clip.name.empty()) {
            clips_.insert(anim->clip.name);
        }
    }
    if (const auto* named = object.getComponent<game::NamedClips>()) {
        for (const auto& clip : named->clips) {
            clips_.insert(std::string(game::NamedClips::shortName(clip.name)));
        }
    }
    for (const engine::Transform* child : object.transform().children()) {
        collectObject(child->gameObject());
    }
}

// The kind picks the set, so a tag is not held merely because an object has that name.
bool HeldNames::holds(const ComparedName& name) const {
    switch (name.kind) {
    case NameKind::Tag:
        return tags_.contains(name.value);
    case NameKind::ObjectName:
        return objectNames_.contains(name.value);
    case NameKind::Clip:
        return clips_.contains(name.value);
    }
    return false;
}

// Held and expected missing fails, as does neither; exactly one of the two passes. The summary
// line is printed in either case.
int reportComparedNames(const HeldNames& held, std::FILE* out) {
    int failures = 0;
    int heldCount = 0;
    std::string expected;
    for (const ComparedName& name : comparedNames()) {
        const std::string what = std::string(kindName(name.kind)) + " \"" +
                                 std::string(name.value) + "\" (" + std::string(name.header) + ")";
        const bool isHeld = held.holds(name);
        // Looked up by value alone, whatever the kind.
        const bool listed = expectedMissing(name.value);
        if (isHeld && listed) {
            ++failures;
            std::fprintf(out,
                         "FAIL  %s is held by a scene now: take it off the expected-missing "
                         "list in tools/scenecheck/ComparedNames.h\n",
                         what.c_str());
        } else if (!isHeld && !listed) {
            ++failures;
            std::fprintf(out, "FAIL  %s is compared in code and held by no scene\n", what.c_str());
        } else if (isHeld) {
            ++heldCount;
        } else {
            expected += (expected.empty() ? "" : ", ") + std::string(name.value);
        }
    }
    std::fprintf(out, "%s  compared names: %d held by the scenes; expected missing: %s\n",
                 failures == 0 ? "ok  " : "FAIL", heldCount,
                 expected.empty() ? "none" : expected.c_str());
    return failures;
}

} // namespace scenecheck
