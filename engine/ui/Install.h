#pragma once

namespace engine {

class World;

// Adds the UiService and registers Canvas, RectTransform, Image, Text, Button, Slider,
// Dropdown and Toggle. Without drawing (headless runs) layout, touches, scripted presses, fades
// and values all work and nothing touches GL; with drawing the UI is drawn in the render phase,
// so install it after the renderer to draw over the 3D view.
void installUi(World& world, bool drawing);

} // namespace engine
