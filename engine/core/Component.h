#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace engine {

class Collider;
struct ControllerColliderHit;
struct TypeInfo;

// Base of everything attached to a GameObject. Derived types override only the hooks they use;
// the world calls a phase hook only for types that override it.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    // Components are copied field by field through reflection, never by copy construction.
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    World& world() const { return object_->world(); }
    const TypeInfo& type() const { return *type_; }
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }
    bool isDestroyed() const { return destroyPending_; }

    template <class T> Handle<T> handleAs() const {
        return Handle<T>(HandleBase{slotTable(), slot_, slotGeneration()});
    }
    HandleBase handle() const { return HandleBase{slotTable(), slot_, slotGeneration()}; }
    template <class T> T* getComponent() const { return object_->getComponent<T>(); }

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Events from physics and particles.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    virtual void onParticleCollision(GameObject& /*other*/) {}

    // Timed sequences hosted by this component. The first step runs inside this call.
    SequenceRef startSequence(Sequence sequence);
    void stopSequence(SequenceRef ref);
    void stopAllSequences();

    // Calls of registered no-argument methods by name, in game time.
    void invoke(std::string_view method, double delay);
    void invokeRepeating(std::string_view method, double firstDelay, double period);
    void cancelInvoke();
    void cancelInvoke(std::string_view method);
    bool isInvoking(std::string_view method) const;

private:
    friend class GameObject;
    friend class World;
    friend class SceneLoader;
    const SlotTable* slotTable() const;
    uint32_t slotGeneration() const;

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint32_t slot_ = 0;
    uint64_t serial_ = 0; // attach order, across the world
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // on-enable ran and on-disable has not
    bool destroyPending_ = false;
    bool startQueued_ = false;
    bool live_ = false; // in the world's live lists
};

template <class T> Handle<T> GameObject::component() const {
    T* c = getComponent<T>();
    return c ? c->template handleAs<T>() : Handle<T>();
}

} // namespace engine
