/*
 * Forwards a component's requests to its world: enabling goes to the world's change handler,
 * handles read the slot table, and sequences and invokes go to the scheduler with the component as
 * host. These methods rely on the object_ and type_ pointers that GameObject::attach sets, so a
 * derived constructor must not use them.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

const std::string& Component::typeName() const {
    return type_->name;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the call, so the world's handler already reads the new value.
    enabled_ = enabled;
    world().componentEnabledChanged(*this);
}

const SlotTable* Component::slotTable() const {
    return &object_->world().slots();
}

uint32_t Component::slotGeneration() const {
    return object_->world().slots().generation(slot_);
}

SequenceRef Component::startSequence(Sequence sequence) {
    return world().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequence(SequenceRef ref) {
    world().scheduler().stop(ref);
}

void Component::stopAllSequences() {
    world().scheduler().stopAll(*this);
}

void Component::invoke(std::string_view method, double delay) {
    // The -1 stands where invokeRepeating passes its period.
    world().scheduler().invoke(*this, std::string(method), delay, -1);
}

void Component::invokeRepeating(std::string_view method, double firstDelay, double period) {
    world().scheduler().invoke(*this, std::string(method), firstDelay, period);
}

void Component::cancelInvoke() {
    world().scheduler().cancelInvoke(*this, {});
}

void Component::cancelInvoke(std::string_view method) {
    world().scheduler().cancelInvoke(*this, method);
}

bool Component::isInvoking(std::string_view method) const {
    return world().scheduler().isInvoking(*this, method);
}

} // namespace engine
