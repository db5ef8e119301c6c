/*
 * Keeps a list of handles to animated components and, on each advance, passes the same time step
 * and frame number to those that are active and enabled. Components enter and leave through
 * joinService and leaveService, whose joined_ flag makes repeated calls harmless. Removal only
 * blanks an entry, so indexes stay valid during a step, and advance compacts the list at its end.
 */
#include "engine/anim/AnimationService.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void AnimatedComponent::joinService() {
    if (!joined_) {
        world().service<AnimationService>().add(*this);
        joined_ = true;
    }
}

void AnimatedComponent::leaveService() {
    if (joined_) {
        // Cleared first, so leaving on disable and again on destroy removes the entry once.
        joined_ = false;
        if (auto* s = world().findService<AnimationService>()) {
            s->remove(*this);
        }
    }
}

void AnimationService::add(AnimatedComponent& c) {
    entries_.push_back(c.handleAs<AnimatedComponent>());
}

void AnimationService::remove(AnimatedComponent& c) {
    const HandleBase h = c.handle();
    for (auto& e : entries_) {
        if (static_cast<const HandleBase&>(e) == h) {
            e = Handle<AnimatedComponent>();
            holes_ = true;
            return;
        }
    }
}

size_t AnimationService::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return e.get() != nullptr; }));
}

void AnimationService::advance(double dt) {
    const int64_t frame = world_.time().frameCount;
    // Event handlers may add or remove animated components: walk by index, over the entries
    // that were there when the step began, and drop the removed ones afterwards.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        AnimatedComponent* c = entries_[i].get();
        if (!c) {
            // Also covers a handle that stopped resolving without a call to remove.
            holes_ = true;
            continue;
        }
        if (!c->isActiveAndEnabled()) {
            continue;
        }
        world_.guarded(*c, "animation", [&] { c->advanceAnimation(dt, frame); });
    }
    if (holes_) {
        std::erase_if(entries_, [](const auto& e) { return e.get() == nullptr; });
        holes_ = false;
    }
}

} // namespace engine
