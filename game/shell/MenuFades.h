#pragma once
// The main menu's fades: the play button fades in and flashes before the other buttons show, an
// image fades out after a moment, and a panel asks for the play button's fade again while it is
// shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

// On the play button. The fade parameter runs from 0 by the frame time times `fadeTextSpeed` and
// the fade ends, without writing its end value, as soon as it reaches 0.5: a fade from 0 to 1
// leaves the image just under half opaque. At speed 0 it never ends.
class fadeText : public engine::Component {
public:
    static constexpr float kLimit = 0.5f;

    engine::Handle<engine::Image> text; // its alpha is faded
    float fadeTextSpeed = 0;
    engine::Handle<engine::GameObject> helpButton, quitButton, moreGamesButton;
    std::string buttonEffect; // the button's flash
    std::string playButton;   // the button's normal look
    bool scriptReady = false; // asks for one more fade (set by checkIfEnabled)

    void start() override;
    void update() override;

    static void registerType(engine::World& world);

private:
    engine::Sequence startRoutine();
    engine::Sequence StartFade();
    void showButtons();
};

// Fades its image out 2 seconds after it starts. The fade ends, without writing 0, as soon as its
// parameter reaches 1.
class fadeText1 : public engine::Component {
public:
    static constexpr float kLimit = 1;
    static constexpr double kDelay = 2;

    engine::Handle<engine::Image> text;
    float fadeTextSpeed = 0;

    void start() override;

    static void registerType(engine::World& world);

private:
    engine::Sequence startRoutine();
};

// While `Menu` is shown, asks the play button's fadeText for a fade every frame; each request
// starts one more fade beside those still running.
class checkIfEnabled : public engine::Component {
public:
    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::GameObject> playButton; // carries fadeText

    void update() override;

    static void registerType(engine::World& world);
};

// The image fade both fades run: from `from` towards `to` by a parameter that grows each frame by
// the frame time times the speed that `speed` reads then; it writes the alpha for each parameter
// below `limit` and ends at the first that is not.
engine::Sequence fadeImage(const engine::Component& host, engine::Handle<engine::Image> image,
                           const float* speed, float from, float to, float limit);

} // namespace game
