#pragma once
// The furniture reset: puts fallen furniture and small objects back at their home points.
//
// A falling object that has landed keeps its object name with "(Clone)" after it (it is a copy,
// or it was renamed so); a reset run walks the fixed list below and, for each item found under
// that fallen name, removes it, places a fresh copy of the item's template at its home point and,
// half a second later, gives the copy the plain object name again. Runs may overlap (the enemy
// starts one after each change of patrol point while the day cycle may start another): the names
// are the only state, and a run that finds nothing left to rename simply moves on.
#include <array>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class furnitureControlls : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Point = engine::Handle<engine::Transform>;

    Object bordVR;
    Point bordVRPos;
    Object lampaVR;
    Point lampaVRPos;
    Object TavlaVR;
    Point TavlaVRPos;
    Object TavlaRumBV;
    Point TavlaRumBVPos;
    Object LampaRumBV;
    Point LampaRumBVPos;
    Object LjusstakeHall;
    Point LjusstakeHallPos;
    Object LjusstakeHall2;
    Point LjusstakeHallPos2;
    Object LjusstakeCellar;
    Point LjusstakeCellarPos;
    Object LitenTavla1;
    Point LitenTavla1Pos;
    Object LitenTavla2;
    Point LitenTavla2Pos;
    Object LitenTavla3;
    Point LitenTavla3Pos;
    Object TavlaSR1;
    Point TavlaSR1Pos;
    Object ChairSR1;
    Point ChairSR1Pos;
    Object Galge;
    Point GalgePos;
    Object LampaSR2;
    Point LampaSR2Pos;
    Object LitetBordSR3;
    Point LitetBordSR3Pos;
    Object TavlaSR3;
    Point TavlaSR3Pos;
    Object TavlaKitchen;
    Point TavlaKitchenPos;
    Object Tallrik1;
    Point Tallrik1Pos;
    Object Tallrik2;
    Point Tallrik2Pos;
    Object Tallrik3;
    Point Tallrik3Pos;
    Object GallerDoor;
    Point GallerDoorPos;
    Object WoodenBox;
    Point WoodenBoxPos;
    Object Pedistal;
    Point PedistalPos;
    Object Manikin;
    Point ManikinPos;
    Object BurkOH;
    Point BurkOHPos;
    Object TavlaOH;
    Point TavlaOHPos;

    // One item of the reset: the name it has in the scene, and its template and home fields.
    struct Item {
        std::string_view objectName;
        std::string_view templateField;
        Object furnitureControlls::*templ;
        std::string_view homeField;
        Point furnitureControlls::*home;
    };
    static const std::array<Item, 27>& items();

    // Seconds between a replacement and the renaming of the new copy.
    static constexpr double kRenameDelay = 0.5;

    // The reset as a timed sequence; the caller starts it on its own component. An item found
    // fallen needs its template and home point (a missing one ends the run with an error line).
    engine::Sequence cleanUp();

    static void registerType(engine::World& world);
};

} // namespace game
