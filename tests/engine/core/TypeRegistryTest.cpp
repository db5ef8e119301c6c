// The component types a world knows: each registered once, under a name no other type holds.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"

namespace {

using engine::Component;
using engine::World;

struct Lamp : Component {
    int watts = 0;
};
struct Torch : Component {};

// Turns the outcome of f into one string, either the text of the logic_error or "accepted", so a
// test compares both with a single check. Exceptions of other types pass through and fail the
// test.
std::string refusal(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "accepted";
}

TEST(TypeRegistry, ATypeOrANameRegisteredTwiceIsRefused) {
    struct Case {
        const char* name;
        std::function<void(World&)> second;
        const char* error;
    };
    const Case cases[] = {
        {"the same type again", [](World& w) { w.types().add<Lamp>("Lamp"); },
         "component type Lamp is registered twice"},
        {"the same type under another name", [](World& w) { w.types().add<Lamp>("Light"); },
         "component type Lamp is registered twice (again as Light)"},
        {"another type under its name", [](World& w) { w.types().add<Torch>("Lamp"); },
         "component type name Lamp is taken by another type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, since the registration made in it stays.
        World w;
        w.types().add<Lamp>("Lamp").field("watts", &Lamp::watts);
        EXPECT_EQ(refusal([&] { c.second(w); }), c.error);
        // The first registration stands as it was.
        const engine::TypeInfo* lamp = w.types().find("Lamp");
        ASSERT_NE(lamp, nullptr);
        EXPECT_EQ(lamp->cppType, std::type_index(typeid(Lamp)));
        EXPECT_NE(lamp->field("watts"), nullptr);
        // A refused call must leave nothing behind: the second case could have left the name
        // Light, the third the type Torch.
        EXPECT_EQ(w.types().find("Light"), nullptr);
        EXPECT_EQ(w.types().find(std::type_index(typeid(Torch))), nullptr);
    }
}

// A component added in code before its type is registered: the registration takes its type over,
// once.
TEST(TypeRegistry, ARegistrationTakesOverATypeAddedBeforeIt) {
    World w;
    // No registration has happened yet; adding the component makes an entry under the class's own
    // name, and the object refers to it.
    Lamp& early = w.createObject("Hall").addComponent<Lamp>();
    EXPECT_EQ(&early.type(), w.types().find("Lamp"));
    // The existing entry is renamed and given its field in place. Its address stays the same, so
    // the type that the early component points to remains valid.
    w.types().add<Lamp>("Light").field("watts", &Lamp::watts);
    EXPECT_EQ(w.types().find("Lamp"), nullptr);
    EXPECT_EQ(w.types().find("Light"), &early.type());
    EXPECT_NE(early.type().field("watts"), nullptr);
    EXPECT_EQ(refusal([&] { w.types().add<Lamp>("Light"); }),
              "component type Light is registered twice");
}

} // namespace
