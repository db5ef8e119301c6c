// The one way to require a component, and the one registration per type.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Register.h"
#include "game/common/Require.h"

namespace {

// Never registered with the world, yet the expected messages contain its name and that of Wanted,
// so those strings depend on what the structs are called.
struct Caller : engine::Component {
    engine::Handle<engine::GameObject> holder;
};
struct Wanted : engine::Component {
    bool playerTaken = false;
};

class RequireTest : public testing::Test {
protected:
    RequireTest() {
        world.log().setStderrEnabled(false);
        game::registerCommonTypes(world);
        caller.holder = holder.handle();
    }
    // Declared ahead of the references because their initializers create objects in it. The
    // constructor body can then use caller and holder, which are already bound.
    engine::World world;
    engine::GameObject& self = world.createObject("Player");
    engine::GameObject& holder = world.createObject("DoorRay");
    Caller& caller = self.addComponent<Caller>();
};

} // namespace

TEST_F(RequireTest, ARequiredComponentThatIsMissingNamesTheObjectTheFieldAndTheType) {
    // Returns the error's text, or "no error" when nothing is thrown, so both a wrong message and
    // a missing throw fail as a plain string mismatch.
    auto message = [](auto&& reach) {
        try {
            reach();
        } catch (const engine::NullReferenceError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The default handle points at nothing, which must read as "not set" and not as a component
    // missing from some object.
    const engine::Handle<engine::GameObject> unset;
    EXPECT_EQ(message([&] { game::require<Wanted>(caller, "holder", caller.holder); }),
              "\"Player\" Caller.holder: no Wanted on \"DoorRay\"");
    EXPECT_EQ(message([&] { game::require<Wanted>(caller, "holder", unset); }),
              "\"Player\" Caller.holder: not set (wants a Wanted)");
    EXPECT_EQ(message([&] { game::requireBeside<Wanted>(caller); }),
              "\"Player\" Caller: no Wanted on its own object");
    EXPECT_EQ(message([&] { game::requireIfSet<Wanted>(caller, "holder", caller.holder); }),
              "\"Player\" Caller.holder: no Wanted on \"DoorRay\"");

    const engine::Handle<Wanted> noWanted;
    // Caller has no member called wanted: the field name is passed as text for the message and is
    // not looked up on the caller.
    EXPECT_EQ(message([&] { game::require<Wanted>(caller, "wanted", noWanted); }),
              "\"Player\" Caller.wanted: not set (wants a Wanted)");

    // The one case where absence is accepted: the handle itself is unset. The same call threw
    // above for a set handle whose object lacked the component.
    EXPECT_EQ(game::requireIfSet<Wanted>(caller, "holder", unset), nullptr);
    // From here the holder has the component, and comparing addresses proves that each form
    // returns this very instance, whether it starts from an object handle or a component handle.
    auto& wanted = holder.addComponent<Wanted>();
    EXPECT_EQ(&game::require<Wanted>(caller, "holder", caller.holder), &wanted);
    EXPECT_EQ(game::requireIfSet<Wanted>(caller, "holder", caller.holder), &wanted);
    EXPECT_EQ(&game::require<Wanted>(caller, "wanted", wanted.handleAs<Wanted>()), &wanted);
}

// Each subsystem registers its own types; a type registered by two of them would hide which one
// the scene gets.
TEST(GameTypes, EachIsRegisteredByExactlyOneSubsystem) {
    using Register = void (*)(engine::World&);
    const std::pair<const char*, Register> subsystems[] = {
        {"common", game::registerCommonTypes}, {"player", game::registerPlayerTypes},
        {"enemies", game::registerEnemyTypes}, {"daycycle", game::registerDaycycleTypes},
        {"house", game::registerHouseTypes},   {"shell", game::registerShellTypes}};
    // Maps each type name to the first subsystem seen registering it, and lives outside the loop
    // because the worlds do not outlast their pass.
    std::map<std::string, std::string> owner;
    for (const auto& [name, registerTypes] : subsystems) {
        engine::World w;
        // Snapshot taken before registering, so that types present in every new world are not
        // reported as shared between subsystems.
        std::set<std::string> before;
        for (const engine::TypeInfo* t : w.types().all()) {
            before.insert(t->name);
        }
        registerTypes(w);
        for (const engine::TypeInfo* t : w.types().all()) {
            if (before.count(t->name)) {
                continue;
            }
            // On a duplicate the map is left unchanged and it points at the earlier entry, which
            // lets the message name both subsystems.
            const auto [it, fresh] = owner.emplace(t->name, name);
            EXPECT_TRUE(fresh) << t->name << " is registered by " << it->second << " and " << name;
        }
    }
    // A known type must have turned up, or the uniqueness checks could pass by having compared
    // nothing.
    EXPECT_EQ(owner.count("playerCaught"), 1u);
}
