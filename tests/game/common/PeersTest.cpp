// Calls by name into the parts of the game that are not built yet, and the one way to require a
// component that is.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/Register.h"
#include "game/common/Peers.h"
#include "game/common/Require.h"

namespace {

// The expected messages spell out the names of this type and of Wanted, so renaming either struct
// means changing those strings too.
struct Caller : engine::Component {
    engine::Handle<engine::GameObject> holder;
};
struct Wanted : engine::Component {
    bool playerTaken = false;
};

// Has to call every subsystem's registration: one left out would let a type it builds stay on the
// pending list unnoticed.
void registerGameTypes(engine::World& w) {
    game::registerCommonTypes(w);
    game::registerPlayerTypes(w);
    game::registerEnemyTypes(w);
    game::registerDaycycleTypes(w);
    game::registerHouseTypes(w);
    game::registerShellTypes(w);
}

class PeersTest : public testing::Test {
protected:
    PeersTest() {
        world.log().setStderrEnabled(false);
        game::registerCommonTypes(world);
        caller.holder = holder.handle();
    }
    // Members are built in the order they are declared, so the world must come first: the objects
    // and the component below are created in it and held by reference. All of them exist before
    // the constructor body runs.
    engine::World world;
    engine::GameObject& self = world.createObject("Player");
    engine::GameObject& holder = world.createObject("DoorRay");
    Caller& caller = self.addComponent<Caller>();
};

} // namespace

// A name leaves the list in the change that builds its type, and that change types its calls.
TEST(PendingTypes, NoneOfThemIsBuilt) {
    engine::World w;
    registerGameTypes(w);
    for (std::string_view name : game::peers::kPendingTypes) {
        EXPECT_EQ(w.types().find(name), nullptr)
            << name << " is built now: call it through a typed reference and take it off the list";
    }
}

// Skipped calls still give the caller an answer: set and call return false, and get returns the
// fallback it was handed, here 7. Two different members of camLampBlink are tried but one line is
// logged, and it names the first, playerTaken.
TEST_F(PeersTest, ACallToAPendingTypeDoesNothingAndIsLoggedOncePerName) {
    engine::LogCapture log(world.log());
    EXPECT_FALSE(game::peers::set(caller, "holder", holder, "camLampBlink", "playerTaken", true));
    EXPECT_FALSE(game::peers::call(caller, "holder", holder, "camLampBlink", "close"));
    EXPECT_EQ(game::peers::get(caller, "holder", holder, "placePlanka", "held", 7), 7);
    EXPECT_EQ(log.count("camLampBlink is not built yet"), 1u);
    EXPECT_EQ(log.count("placePlanka is not built yet"), 1u);
    EXPECT_TRUE(log.contains(
        "camLampBlink is not built yet: Caller.holder skips playerTaken on \"DoorRay\""));
}

TEST_F(PeersTest, OnlyPendingNamesAreCalledByName) {
    world.types().add<Wanted>("Wanted").field("playerTaken", &Wanted::playerTaken);
    // With the type registered and the component in place, the name's absence from the pending
    // list is what is left to cause the throw.
    holder.addComponent<Wanted>();
    EXPECT_THROW(game::peers::set(caller, "holder", holder, "Wanted", "playerTaken", true),
                 std::logic_error);
}

// Until its calls are typed, a type that gets built is reached, and strictly.
TEST_F(PeersTest, APendingTypeOnceBuiltIsReached) {
    world.types().add<Wanted>("camLampBlink").field("playerTaken", &Wanted::playerTaken);
    EXPECT_THROW(game::peers::set(caller, "holder", holder, "camLampBlink", "playerTaken", true),
                 engine::NullReferenceError);
    auto& doors = holder.addComponent<Wanted>();
    EXPECT_TRUE(game::peers::set(caller, "holder", holder, "camLampBlink", "playerTaken", true));
    EXPECT_TRUE(doors.playerTaken);
    EXPECT_THROW(game::peers::set(caller, "holder", holder, "camLampBlink", "nothing", true),
                 engine::NullReferenceError);
}

TEST_F(PeersTest, ARequiredComponentThatIsMissingNamesTheObjectTheFieldAndTheType) {
    // Turns the outcome into text, so a call that fails to throw shows up as "no error" in the
    // comparison. Any other kind of exception passes through and fails the test.
    auto message = [](auto&& reach) {
        try {
            reach();
        } catch (const engine::NullReferenceError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    const engine::Handle<engine::GameObject> unset;
    EXPECT_EQ(message([&] { game::require<Wanted>(caller, "holder", caller.holder); }),
              "\"Player\" Caller.holder: no Wanted on \"DoorRay\"");
    EXPECT_EQ(message([&] { game::require<Wanted>(caller, "holder", unset); }),
              "\"Player\" Caller.holder: not set (wants a Wanted)");
    EXPECT_EQ(message([&] { game::requireBeside<Wanted>(caller); }),
              "\"Player\" Caller: no Wanted on its own object");
    // Optional covers only an unset handle, which gives null further down. A handle that is set
    // but leads to an object without the component throws just as require does.
    EXPECT_EQ(message([&] { game::requireIfSet<Wanted>(caller, "holder", caller.holder); }),
              "\"Player\" Caller.holder: no Wanted on \"DoorRay\"");

    const engine::Handle<Wanted> noWanted;
    EXPECT_EQ(message([&] { game::require<Wanted>(caller, "wanted", noWanted); }),
              "\"Player\" Caller.wanted: not set (wants a Wanted)");

    EXPECT_EQ(game::requireIfSet<Wanted>(caller, "holder", unset), nullptr);
    // Added only now, because the checks above need the holder to be without it.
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
    std::map<std::string, std::string> owner;
    for (const auto& [name, registerTypes] : subsystems) {
        // A fresh world for each subsystem keeps one registration from meeting another's types, so
        // duplicates are found in the owner map instead.
        engine::World w;
        // Types a new world already has belong to no subsystem and are left out of the comparison.
        std::set<std::string> before;
        for (const engine::TypeInfo* t : w.types().all()) {
            before.insert(t->name);
        }
        registerTypes(w);
        for (const engine::TypeInfo* t : w.types().all()) {
            if (before.count(t->name)) {
                continue;
            }
            // emplace keeps the first owner when the name is taken. If common and house both
            // registered a type T, fresh would be false on the house pass and the failure would
            // read "T is registered by common and house".
            const auto [it, fresh] = owner.emplace(t->name, name);
            EXPECT_TRUE(fresh) << t->name << " is registered by " << it->second << " and " << name;
        }
    }
    // Shows that the loop really gathered types, since an empty map would pass every check above.
    EXPECT_EQ(owner.count("playerCaught"), 1u);
}
