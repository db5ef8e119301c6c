// The world's live lists (World::live) against a full scan of the objects: after every change of
// enabled flags, activity, destruction and copies, the list holds exactly the enabled components
// on active objects that are not being destroyed, in creation order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

class Emitter : public Component {};
class LoudEmitter : public Emitter {}; // counts as an Emitter too
class Other : public Component {};

// Switches the other emitter of its object off when it is enabled.
class Silencer : public Emitter {
public:
    void onEnable() override {
        for (Emitter* e : gameObject().getComponents<Emitter>()) {
            if (e != this) {
                e->setEnabled(false);
            }
        }
    }
};

template <class T> std::vector<T*> scanned(World& w) {
    std::vector<T*> out;
    for (T* c : w.findObjectsOfType<T>()) {
        if (c->isActiveAndEnabled()) {
            out.push_back(c);
        }
    }
    return out;
}

template <class T> std::vector<T*> listed(World& w) {
    const auto live = w.live<T>();
    return {live.begin(), live.end()};
}

} // namespace

TEST(LiveComponents, FollowEnablingActivityDestructionAndCopies) {
    World w;
    auto& a = w.createObject("A");
    auto& b = w.createObject("B", &a);
    auto& c = w.createObject("C");
    Emitter& ea = a.addComponent<Emitter>();
    b.addComponent<LoudEmitter>();
    c.addComponent<Other>();
    Emitter& ec = c.addComponent<Emitter>();
    EXPECT_EQ(listed<Emitter>(w).size(), 3u); // asked for after the components were enabled

    auto& late = w.createObject("Late");
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a component switched off", [&] { ea.setEnabled(false); }},
        {"switched on again", [&] { ea.setEnabled(true); }},
        {"a parent deactivated", [&] { a.setActive(false); }},
        {"a disabled component on an inactive object", [&] { ea.setEnabled(false); }},
        {"the parent reactivated", [&] { a.setActive(true); }},
        {"an emitter added to an earlier object after a later one",
         [&] {
             late.addComponent<Emitter>();
             a.addComponent<Emitter>();
         }},
        {"a copy of a subtree", [&] { w.instantiate(a); }},
        {"an object marked for destruction", [&] { w.destroy(c); }},
        {"the frame that destroys it", [&] { w.frame(0.02); }},
        {"a component destroyed alone", [&] { w.destroy(*b.getComponent<LoudEmitter>()); }},
        {"a switch-off from another component's on-enable",
         [&] {
             auto& s = w.createObject("S");
             s.addComponent<Emitter>();
             s.addComponent<Silencer>();
         }},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(listed<Emitter>(w), scanned<Emitter>(w)) << s.what;
        EXPECT_EQ(listed<LoudEmitter>(w), scanned<LoudEmitter>(w)) << s.what;
        EXPECT_EQ(listed<Other>(w), scanned<Other>(w)) << s.what;
    }
    EXPECT_EQ(listed<Other>(w).size(), 0u); // went with C
    (void)ec;
}
