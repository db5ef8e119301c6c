#pragma once
// The game-over cut scenes, on the game controller. When the days run out the day sequencer
// starts one of four staged deaths in rotation, or in practice mode a short game over; each ends
// behind the black screen with the game-over title, an interstitial, and the return to the menu.
// Cut scene 4 lives on its own object (`GameOverScene4`), switched on to start it.
// Also `endSound` (fog off, an end sound for bindings) and the kept `gameOverScenes` object.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

class playerDead : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using ImageRef = engine::Handle<engine::Image>;

    ImageRef blackScreenTexture;
    Object cam1, cam2;
    Object endScene2;
    Object PlayerendScene3;
    Object GameOverScene4;
    Object player;
    Object vexa;
    Object vexaOverPlayer, vexaOverPlayerAnim; // the clip "VexaEnd"
    engine::Handle<engine::Transform> VexaEndPos;
    Object cellarDoor;
    Object gameController; // carries playerInBeartrap and FetchAds
    Object bloodscreenEnd;
    Object gameOverText;
    ImageRef gameOverTexture;
    Object endscene1;
    Object musicHolder, musicHolderNM;
    Object BGnoiceHolder;
    Object carEngineSound, carEngineStart;
    Object carCrashSound;
    Object vexaLaughSound;
    Object playerInBed;
    bool endSceneRunning = false; // cut scene 1 runs: the enemy's knock-outs do nothing
    Object giljoAnimHolder, giljoSoundHolder;
    Object vexaAnimHolder;
    Object vexaInCar;
    Object Motorhuv;
    Object Car;
    Object carReverseSound, carForwardSound;
    Object carSensors;
    Object carBumper;
    engine::Handle<engine::Transform> CarStartPos;

    void start() override;

    engine::Sequence startEndScene();  // the enemy over the player
    engine::Sequence startEndScene2(); // the guillotine
    engine::Sequence startEndScene3(); // the car
    void startEndScene4();             // switches the fourth scene's object on
    engine::Sequence gameOverNoVexa(); // practice

    static void registerType(engine::World& world);

private:
    engine::Sequence ending(float blackIn, Object withBlackIn, Object withTitle);
    void destroyRagdoll();
    void musicOff();
    void blackTo(float alpha, float seconds);
    void requestInterstitial();
    void showInterstitial();
    void toMainMenu();
    Object ads_;
};

class GameOverScene4 : public engine::Component {
public:
    engine::Handle<engine::GameObject> gameController; // carries FetchAds
    engine::Handle<engine::GameObject> Vexa;           // the clip "VexaPush"
    engine::Handle<engine::GameObject> vindSound;
    engine::AssetRef<engine::AudioClip> smack, VexaSound, playerLand;
    engine::Handle<engine::Image> blackScreenTexture;
    engine::Handle<engine::GameObject> gameOverText;
    engine::Handle<engine::Image> gameOverTexture;
    engine::Handle<engine::GameObject> Beartrap, BeartrapNM;

    void start() override;
    engine::Sequence scene();

    static void registerType(engine::World& world);

private:
    engine::Handle<engine::GameObject> ads_;
};

class endSound : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> playerEnd;

    void start() override;
    void startEndSound();
    static void registerType(engine::World& world);
};

class gameOverScenes : public engine::Component {
public:
    void awake() override;
    static void registerType(engine::World& world);
};

} // namespace game
