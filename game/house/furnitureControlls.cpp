/*
 * Resets fallen furniture from one fixed table that ties each scene name to the component's
 * template and home point fields. cleanUp() walks the table as a timed sequence, swapping each
 * fallen object for a fresh copy and waiting before it renames the copy. registerType() walks the
 * same table to publish the fields, so a row added there reaches both. Progress is kept in the
 * object names alone, which is why the sequence looks a copy up by name again after the wait.
 */
#include "game/house/furnitureControlls.h"

#include <string>

#include "engine/core/World.h"

namespace game {

namespace {
using F = furnitureControlls;
} // namespace

// The table is built on the first call and lives to the end of the program, so the Item reference
// that cleanUp() holds across its waits stays valid. The array size must equal the number of rows:
// a larger one would add rows with empty names and null member pointers.
const std::array<F::Item, 27>& F::items() {
    // The object names are the scene's; six of them differ from their field names.
    static const std::array<Item, 27> table{{
        {"LitetBordVR", "bordVR", &F::bordVR, "bordVRPos", &F::bordVRPos},
        {"LampaVR", "lampaVR", &F::lampaVR, "lampaVRPos", &F::lampaVRPos},
        {"TavlaVR", "TavlaVR", &F::TavlaVR, "TavlaVRPos", &F::TavlaVRPos},
        {"RumBVTavla", "TavlaRumBV", &F::TavlaRumBV, "TavlaRumBVPos", &F::TavlaRumBVPos},
        {"RumBVLampa", "LampaRumBV", &F::LampaRumBV, "LampaRumBVPos", &F::LampaRumBVPos},
        {"LjusstakeHall", "LjusstakeHall", &F::LjusstakeHall, "LjusstakeHallPos",
         &F::LjusstakeHallPos},
        {"LjusstakeHall2", "LjusstakeHall2", &F::LjusstakeHall2, "LjusstakeHallPos2",
         &F::LjusstakeHallPos2},
        {"LjusstakeCellar", "LjusstakeCellar", &F::LjusstakeCellar, "LjusstakeCellarPos",
         &F::LjusstakeCellarPos},
        {"LitenTavla1", "LitenTavla1", &F::LitenTavla1, "LitenTavla1Pos", &F::LitenTavla1Pos},
        {"LitenTavla2", "LitenTavla2", &F::LitenTavla2, "LitenTavla2Pos", &F::LitenTavla2Pos},
        {"LitenTavla3", "LitenTavla3", &F::LitenTavla3, "LitenTavla3Pos", &F::LitenTavla3Pos},
        {"TavlaSR1", "TavlaSR1", &F::TavlaSR1, "TavlaSR1Pos", &F::TavlaSR1Pos},
        {"ChairSR1", "ChairSR1", &F::ChairSR1, "ChairSR1Pos", &F::ChairSR1Pos},
        {"Galge", "Galge", &F::Galge, "GalgePos", &F::GalgePos},
        {"LampaSR2", "LampaSR2", &F::LampaSR2, "LampaSR2Pos", &F::LampaSR2Pos},
        {"LitetBordSR3", "LitetBordSR3", &F::LitetBordSR3, "LitetBordSR3Pos", &F::LitetBordSR3Pos},
        {"TavlaSR3", "TavlaSR3", &F::TavlaSR3, "TavlaSR3Pos", &F::TavlaSR3Pos},
        {"TavlaKitchen", "TavlaKitchen", &F::TavlaKitchen, "TavlaKitchenPos", &F::TavlaKitchenPos},
        {"Tallrik1", "Tallrik1", &F::Tallrik1, "Tallrik1Pos", &F::Tallrik1Pos},
        {"Tallrik2", "Tallrik2", &F::Tallrik2, "Tallrik2Pos", &F::Tallrik2Pos},
        {"Tallrik3", "Tallrik3", &F::Tallrik3, "Tallrik3Pos", &F::Tallrik3Pos},
        {"GallerDoor", "GallerDoor", &F::GallerDoor, "GallerDoorPos", &F::GallerDoorPos},
        {"WoodenBox", "WoodenBox", &F::WoodenBox, "WoodenBoxPos", &F::WoodenBoxPos},
        {"Pedistal", "Pedistal", &F::Pedistal, "PedistalPos", &F::PedistalPos},
        {"ManikinDoll", "Manikin", &F::Manikin, "ManikinPos", &F::ManikinPos},
        {"MetalCanOuthouse", "BurkOH", &F::BurkOH, "BurkOHPos", &F::BurkOHPos},
        {"OldHouseTavla", "TavlaOH", &F::TavlaOH, "TavlaOHPos", &F::TavlaOHPos},
    }};
    return table;
}

engine::Sequence F::cleanUp() {
    // The run may be hosted by another component; it reaches this one through a handle, so a
    // reset whose furniture table went away ends with an error line instead of touching it.
    const engine::Handle<F> self = handleAs<F>();
    engine::World& w = world();
    for (const Item& item : items()) {
        // For the item "ManikinDoll" the name looked for is "ManikinDoll(Clone)".
        const std::string fallenName = std::string(item.objectName) + "(Clone)";
        engine::GameObject* fallen = w.find(fallenName);
        if (!fallen) {
            continue;
        }
        // All three are resolved before the destroy, so a missing template or home point leaves
        // the fallen object where it lies. The handle is followed anew for each item because this
        // component may have gone during the last wait.
        const F& me = *self;
        const engine::GameObject& templ = *(me.*item.templ);
        const engine::Transform& home = *(me.*item.home);
        w.destroy(*fallen);
        w.instantiate(templ, home.position(), home.rotation());
        // Only replaced items cost time: three fallen ones make the run last about 1.5 seconds.
        co_await engine::waitSeconds(kRenameDelay);
        // An overlapping run may have renamed this copy already; then there is nothing to do.
        if (engine::GameObject* copy = w.find(fallenName)) {
            copy->setName(std::string(item.objectName));
        }
    }
}

void F::registerType(engine::World& world) {
    auto builder = world.types().add<F>("furnitureControlls");
    for (const Item& item : items()) {
        builder.field(std::string(item.templateField), item.templ);
        builder.field(std::string(item.homeField), item.home);
    }
    builder.method("cleanUp", &F::cleanUp);
}

} // namespace game
