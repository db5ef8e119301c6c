#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent. World values are cached and
// recomputed when this transform or an ancestor changes; `version()` rises with every change of
// the world pose so that physics can follow objects moved by code.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(eulerToQuat(degrees)); }
    void setLocalScale(const Vec3& s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return quatToEuler(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& degrees) { setRotation(eulerToQuat(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
    Vec3 inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Rotates by Euler degrees about the local axes (or the world axes when `world` is set).
    void rotate(const Vec3& degrees, bool world = false);
    void lookAt(const Vec3& target, const Vec3& up = kUp);

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless `worldPositionStays` is false. Refuses cycles.
    bool setParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform* child(size_t i) const { return children_.at(i); }
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name or by a relative path "Arm/Hand"; inactive children count.
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;

    uint32_t version() const { return version_; }

private:
    friend class GameObject;
    friend class World;
    void markDirty();
    void detachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool dirty_ = true;
    uint32_t version_ = 1;
};

} // namespace engine
