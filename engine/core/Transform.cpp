/*
 * Keeps an object's local pose and derives its world matrix and rotation on demand. Setters write
 * local values and call markDirty, which invalidates the cached world values down the subtree and
 * raises the versions there; the next read through localToWorld rebuilds the cache, asking the
 * parent first. World-space setters convert into the parent's space and then store local values,
 * so the local pose is the only lasting state. Parent and child pointers are changed together in
 * setParent and detachFromParent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::markDirty() {
    // Children are already dirty when this one is: their caches hang off ours.
    ++version_;
    if (owner_->isStatic()) {
        owner_->world().noteStaticChange();
    }
    // A stale cache does not end the walk: descendants still need their versions raised, or a
    // second move made before any read would go unnoticed by whoever compares versions.
    if (dirty_) {
        for (Transform* c : children_) {
            c->markDirty();
        }
        return;
    }
    dirty_ = true;
    for (Transform* c : children_) {
        c->markDirty();
    }
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = normalizedOrIdentity(q);
    markDirty();
}

void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markDirty();
}

const Mat4& Transform::localToWorld() const {
    // Rebuilding recurses upward only as far as the first ancestor with a valid cache. Scale
    // applies first, then rotation, then translation. The rotation is cached separately because it
    // cannot be read straight from a matrix that also holds scale.
    if (dirty_) {
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        if (parent_) {
            world_ = parent_->localToWorld() * local;
            worldRotation_ = normalizedOrIdentity(parent_->rotation() * localRotation_);
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    return Vec3(localToWorld()[3]);
}

Quat Transform::rotation() const {
    localToWorld();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    const Mat4& m = localToWorld();
    // The lengths of the matrix columns carry no sign, so a local scale of -2 on a root reads back
    // as 2.
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void Transform::setPosition(const Vec3& p) {
    if (parent_) {
        localPosition_ = Vec3(glm::inverse(parent_->localToWorld()) * Vec4(p, 1));
    } else {
        localPosition_ = p;
    }
    markDirty();
}

void Transform::setRotation(const Quat& q) {
    const Quat n = normalizedOrIdentity(q);
    localRotation_ = parent_ ? normalizedOrIdentity(glm::inverse(parent_->rotation()) * n) : n;
    markDirty();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setRotation(q);
    setPosition(p);
}

void Transform::rotate(const Vec3& degrees, bool world) {
    const Quat r = eulerToQuat(degrees);
    if (world) {
        setRotation(r * rotation());
    } else {
        setLocalRotation(localRotation_ * r);
    }
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
    const Vec3 dir = target - position();
    // With the target practically at this position there is no direction to face, so the rotation
    // stays as it is.
    if (glm::dot(dir, dir) < 1e-12f) {
        return;
    }
    setRotation(lookRotation(dir, up));
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

void Transform::detachFromParent() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    }
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return true;
    }
    // isChildOf starts its walk at the transform itself, so this also refuses making a transform
    // its own parent.
    if (parent && parent->isChildOf(*this)) {
        return false;
    }
    // The world pose has to be read before the parent link changes, since afterwards the same
    // local values mean another place.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        if (parent_) {
            const Vec3 ps = parent_->lossyScale();
            // World scale 6 under a parent of scale 2 becomes local scale 3. On an axis where the
            // parent's scale is zero, the world value is kept to avoid dividing by zero.
            localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                           ps.z != 0 ? ws.z / ps.z : ws.z};
        } else {
            localScale_ = ws;
        }
        dirty_ = true;
        setRotation(wr);
        setPosition(wp);
    } else {
        markDirty();
    }
    return true;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            // The first living child with the name wins, and the search does not come back to try
            // a later sibling of the same name if the rest of the path fails.
            if (c->gameObject().name() == head && !c->gameObject().isDestroyed()) {
                next = c;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        cur = next;
        // "Arm/Hand" leaves "Hand" for the next round. An empty rest ends the loop, so "Arm/"
        // gives Arm and an empty path gives this transform.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return t;
}

int Transform::siblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

} // namespace engine
