#pragma once
// The menu's sounds and its resets of sound and time, and the slow-motion trailer.
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// Plays a button's click, or the bear trap's snap, where its object stands.
class ButtonClicks : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> buttonclick;
    engine::AssetRef<engine::AudioClip> bearTrap;
    void clickButton();
    void beartrap();
    static void registerType(engine::World& world);
};

// Starts the menu with time and sound running; `buttonClick` plays `knappLjud` on its source.
class soundEffectsMenu : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> knappLjud;
    void start() override;
    void buttonClick();
    static void registerType(engine::World& world);
};

// Time and the master volume back to normal when it starts.
class BackToMenu : public engine::Component {
public:
    void start() override;
    static void registerType(engine::World& world);
};

class StopAllSound : public engine::Component {
public:
    void stopSounds();
    void startSounds();
    static void registerType(engine::World& world);
};

// The trailer: 5 s of game time at 0.13 speed (about 38.5 real seconds), then the second
// camera.
class StartTrailer : public engine::Component {
public:
    static constexpr double kSlowScale = 0.13;
    static constexpr double kSlowSeconds = 5;
    engine::Handle<engine::GameObject> Cam1, Cam2;
    void start() override;
    static void registerType(engine::World& world);

private:
    engine::Sequence run();
};

} // namespace game
