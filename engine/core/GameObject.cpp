/*
 * Changes an object's identity, layer and activity while keeping the world in step, and attaches
 * components. Name and tag edits go through the world's reindex, activation through activate or
 * deactivate, and edits that affect static objects are reported with noteStaticChange.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Handle<GameObject> GameObject::handle() const {
    return Handle<GameObject>(
        HandleBase{&world_->slots(), slot_, world_->slots().generation(slot_)});
}

void GameObject::setName(std::string name) {
    if (name == name_) {
        return;
    }
    // The name is handed over by pointer and not assigned here; null stands for the tag, which
    // this call leaves alone.
    world_->reindex(*this, &name, nullptr);
}

void GameObject::setTag(std::string tag) {
    if (tag == tag_) {
        return;
    }
    world_->reindex(*this, nullptr, &tag);
}

void GameObject::setLayer(int layer) {
    const int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    // Compares the clamped value, so asking for layer 40 on a static object already on 31 reports
    // nothing.
    if (static_ && clamped != layer_) {
        world_->noteStaticChange();
    }
    layer_ = clamped;
}

void GameObject::setStatic(bool s) {
    if (s != static_) {
        world_->noteStaticChange();
    }
    static_ = s;
}

void GameObject::setActive(bool active) {
    if (active) {
        world_->activate(*this);
    } else {
        world_->deactivate(*this);
    }
}

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->gameObject() : nullptr;
}

std::string GameObject::path() const {
    std::string out = name_;
    for (const GameObject* p = parent(); p; p = p->parent()) {
        out = p->name_ + "/" + out;
    }
    return out;
}

bool GameObject::isDestroyedComponent(const Component& c) {
    return c.isDestroyed();
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (!c->isDestroyed() && c->typeName() == typeName) {
            return c.get();
        }
    }
    return nullptr;
}

Component& GameObject::addComponent(const TypeInfo& type) {
    return attach(type.create(), type);
}

Component& GameObject::attach(std::unique_ptr<Component> c, const TypeInfo& type) {
    Component& ref = *c;
    ref.object_ = this;
    ref.type_ = &type;
    components_.push_back(std::move(c));
    // The back pointers and the list entry come first, because the component's world() and
    // typeName() read them.
    world_->attachComponent(*this, ref);
    return ref;
}

} // namespace engine
