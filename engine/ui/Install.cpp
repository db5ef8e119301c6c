/*
 * Hooks the UI into a world: it adds the UiService, passing on whether to draw, then hands the
 * world's type registry to the eight widget types so that they register themselves.
 */
#include "engine/ui/Install.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiService.h"

namespace engine {

void installUi(World& world, bool drawing) {
    world.addService<UiService>(world, drawing);
    TypeRegistry& types = world.types();
    Canvas::registerType(types);
    RectTransform::registerType(types);
    Image::registerType(types);
    Text::registerType(types);
    Button::registerType(types);
    Slider::registerType(types);
    Dropdown::registerType(types);
    Toggle::registerType(types);
}

} // namespace engine
