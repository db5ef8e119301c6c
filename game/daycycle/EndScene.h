#pragma once
// The two ways a game is won end here. `startEndScene`, in "EndScene", plays the exit door's
// ending: the second one when the teddy was laid in its place ("teddyInPlace" 1), else the first;
// practice games show the figure at home and their own text. `theEndCarEscape`, in "Scene",
// starts with the escape camera once the car broke through the garage wall. `playEndMusic`
// starts its own audio source when the scene data asks it to.
#include "engine/core/Component.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

class startEndScene : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kFogFall = 9;       // fog end distance, units a second
    static constexpr float kOrlithFade = 0.3f; // alpha a second, times fadeSpeed
    static constexpr float kBlackFade = 3;     // seconds, in and out
    static constexpr int kPractice = 4;

    engine::Handle<engine::Image> blackScreen;
    bool fog = false;
    Object vexa1;
    Object vexa1Anim;
    Object vexa2;
    Object vexa2Gone;
    Object vexa3Home;
    Object VexaGoneTeddy;
    Object teddy;
    Object cam1, cam2;
    Object vexaAnim;
    Object soundEffects;
    Object orlithTexture;
    float fadeSpeed = 0;
    bool orlithFade = false;
    Object theEndText1;
    Object theEndText2;
    Object TextBackground;

    // The first ending: the figure in the door, the fog closing in.
    engine::Sequence startTheEnd1();
    // The second ending: the teddy home, the other figure fading out.
    engine::Sequence startTheEnd2();
    // Normal speed, and the main menu.
    void readyToMainMenu();

    void start() override;
    void update() override;

    static void registerType(engine::World& world);

private:
    bool practice() const;
    // The last steps of both endings: black again, and the menu.
    engine::Sequence fadeOutToMenu();
};

class theEndCarEscape : public engine::Component {
public:
    engine::Handle<engine::GameObject> GameController;
    engine::Handle<engine::GameObject> theEndText;
    float time = 0;  // seconds to the end text
    float time2 = 0; // seconds from the end text to the menu
    engine::Handle<engine::GameObject> VexaHuntMusicHolder;

    engine::Sequence CarEscapeEndRoutine();

    void start() override;

    static void registerType(engine::World& world);
};

class playEndMusic : public engine::Component {
public:
    void play();

    static void registerType(engine::World& world);
};

} // namespace game
