#pragma once
// A widget event: methods bound by name in scene data plus listeners added by code.
//
//   button->onClick.addListener([this] { openDoor(); });
//   slider->onValueChanged.addListener([this](float v) { volume = v; });
//
// Scene bindings name no-argument methods, so they get no value; code listeners get it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace engine {

template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Scene data: {"target": "Canvas/Menu", "component": "MenuScript", "method": "StartGame"}.
    std::vector<MethodBinding> bindings;

    UiEvent() = default;
    // Copies (template instances) carry the scene bindings only: a code listener captures the
    // object that added it, which the copy does not belong to.
    UiEvent(const UiEvent& other) : bindings(other.bindings) {}
    UiEvent& operator=(const UiEvent& other) {
        bindings = other.bindings;
        return *this;
    }

    // Returns an id for removeListener.
    int addListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Code listeners only; scene bindings stay, as they are part of the scene.
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Bindings first, then listeners in the order added. Each runs guarded: a failing one is
    // logged against `owner` and the others still run. A listener added or removed by a
    // listener takes effect from the next invoke.
    void invoke(Component& owner, const char* what, Args... args) const {
        for (const MethodBinding& b : bindings) {
            owner.world().guarded(owner, what, [&] { b.invoke(); });
        }
        const auto listeners = listeners_;
        for (const Entry& e : listeners) {
            owner.world().guarded(owner, what, [&] { e.fn(args...); });
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

// Scene data sees an event as its list of bindings.
template <class... Args> struct FieldCodec<UiEvent<Args...>, void> {
    using List = FieldCodec<std::vector<MethodBinding>>;
    static std::string name() { return List::name(); }
    static Json toJson(const UiEvent<Args...>& e) { return List::toJson(e.bindings); }
    static std::string fromJson(UiEvent<Args...>& e, const Json& j, FieldContext& ctx) {
        return List::fromJson(e.bindings, j, ctx);
    }
    static void visitRefs(UiEvent<Args...>& e, const std::function<void(HandleBase&)>& f) {
        List::visitRefs(e.bindings, f);
    }
};

} // namespace engine
