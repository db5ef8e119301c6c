#pragma once
// Closes the doors, drawers, the fridge, the kitchen cupboards and the display cabinets of the
// house for a new day, by playing each one's close clip. Their scripts do the rest (tags, sound).
#include <array>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class resetDay : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object door1, door2, door3, door4, door5, door6, door7, door8, door9, door10;
    Object loda1, loda2, loda3, loda4, loda5, loda6, loda7, loda8, loda9, loda10, loda11, loda12;
    Object kylDoor;
    Object kitchenDoor1, kitchenDoor2, kitchenDoor3, kitchenDoor4, kitchenDoor5, kitchenDoor6;
    Object vitrinDoor1, vitrinDoor2, vitrinDoor3, vitrinDoor4;

    struct Row {
        std::string_view field;
        Object resetDay::*object;
        std::string_view clip;
    };
    static const std::array<Row, 33>& table();

    // Plays the close clip on each of the thirty-three, in the order of the fields.
    void resetDays();

    static void registerType(engine::World& world);
};

} // namespace game
