/*
 * Holds one node of the scene: its identity and flags, an embedded Transform that links it to
 * parent and children, and the components it owns. Look-ups walk the component list in attach
 * order and skip destroyed entries; the child and parent variants repeat that walk along the
 * transform tree. The world and the other friends can write the private state directly, so a
 * change to its meaning has to be followed there too.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;
struct TypeInfo;

// A scene object. Its name and tag are game state (scripts rename and retag objects), so both
// are mutable at run time.
class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    Handle<GameObject> handle() const;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    // The tag of an object that was given none.
    static constexpr std::string_view kUntagged = "Untagged";

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);
    bool isStatic() const { return static_; }
    void setStatic(bool s);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;
    // "Root/Child/Grandchild"
    std::string path() const;

    // Destroyed, or waiting for the end-of-frame destroy: look-ups skip it.
    bool isDestroyed() const { return destroyPending_; }
    bool isTemplate() const { return template_; }

    template <class T> T* getComponent() const {
        for (const auto& c : components_) {
            // The cast matches derived types as well, so T may be a base class shared by several
            // components; the first one attached wins.
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isDestroyedComponent(*c)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isDestroyedComponent(*c)) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Defined in Component.h, which callers must include, because the body needs the complete
    // Component.
    template <class T> Handle<T> component() const;
    // By registered type name, e.g. "CameraFollowExample".
    Component* getComponent(std::string_view typeName) const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        // Gathers the whole subtree before taking the first match, so it costs as much as the
        // plural form.
        auto all = getComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(*this, includeInactive, out);
        return out;
    }
    template <class T> T* getComponentInParent() const {
        // Starts at this object, not at its parent, and does not skip inactive objects.
        for (const GameObject* o = this; o; o = o->parent()) {
            if (auto* t = o->getComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T, class... Args> T& addComponent(Args&&... args);
    Component& addComponent(const TypeInfo& type);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class SceneLoader;
    friend struct SceneBuildAccess;
    // Component is only declared in this header, so the templates ask through this function, whose
    // body sits where the class is complete.
    static bool isDestroyedComponent(const Component& c);
    template <class T>
    static void collectInChildren(const GameObject& o, bool includeInactive, std::vector<T*>& out) {
        // An inactive object ends the walk for its whole subtree, so starting from one without
        // includeInactive finds nothing.
        if (!includeInactive && !o.activeInHierarchy_) {
            return;
        }
        // Depth first: an object's own components come before those of its children, which keeps
        // front() the nearest match on the first branch.
        for (T* t : o.getComponents<T>()) {
            out.push_back(t);
        }
        for (Transform* c : o.transform_.children()) {
            collectInChildren<T>(c->gameObject(), includeInactive, out);
        }
    }
    Component& attach(std::unique_ptr<Component> c, const TypeInfo& type);

    World* world_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool static_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // set true when the world first activates it
    bool awoken_ = false;
    bool destroyPending_ = false;
    bool template_ = false;
    bool staged_ = false; // created by a scene load or a copy that has not committed yet
    bool keep_ = false;   // survives scene loads
    // 0 is the slot table's reserved entry, so a handle taken before a real slot is set reads as
    // null.
    uint32_t slot_ = 0;
    uint64_t serial_ = 0; // creation order
    Transform transform_;
    // Declared after transform_, so the components are destroyed first, while the transform still
    // exists.
    std::vector<std::unique_ptr<Component>> components_;
};

// The slot stores a GameObject pointer, so casting it straight to Transform would give a wrong
// address.
inline Transform* HandleTarget<Transform>::from(void* p) {
    return &static_cast<GameObject*>(p)->transform();
}

} // namespace engine
