#pragma once
// The player's deaths, on the player object. Each death is a short timed sequence that freezes
// the player, hides the touch controls, marks the player as taken for the look rays, drops the
// held item, plays the death animation and then starts the end of the day. The fall is started
// by the player controller when it lands after too long a fall.
#include "engine/core/Component.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

class CameraFollowExample;

class playerCaught : public engine::Component {
public:
    static constexpr const char* kDeathClip = "PlayerDie";

    // The ways in for the other deaths; every death sequence clears all three at its end.
    bool vexaTakePlayer = false;
    bool spiderBitePlayer = false;
    bool explodingPlayer = false;
    engine::Handle<engine::Transform> vexa; // the enemy's root (carries EnemyAIVexa)
    // Touch controls hidden at death: the stick, the look area, the crouch button.
    engine::Handle<engine::GameObject> joystick;
    engine::Handle<engine::GameObject> swipe;
    engine::Handle<engine::GameObject> duckaKnapp;
    engine::Handle<engine::GameObject> playerHukaKnapp; // carries playerCrawl
    engine::Handle<engine::GameObject> optionButton;
    engine::Handle<engine::GameObject> footstepScriptHolder; // carries Footsteps
    engine::Handle<engine::GameObject> player;               // carries FPSControllerNEW
    engine::Handle<engine::GameObject> dooropener;           // carries openDoors
    engine::Handle<engine::GameObject> seeHolder;            // carries PickUp
    engine::Handle<engine::Image> removeBar;                 // the bear-trap fill bar
    engine::Handle<engine::GameObject> trapButton;
    engine::Handle<engine::GameObject> trapBar;
    engine::Handle<engine::GameObject> playerStop;        // "Main Camera", found at start
    engine::Handle<engine::GameObject> MainCam;           // plays "PlayerDie"
    engine::Handle<CameraFollowExample> playerStopscript; // the look, found at start
    // Carries playerInBeartrap, InventoryController, endDay and vexaRestart.
    engine::Handle<engine::GameObject> gameController;
    engine::Handle<engine::GameObject> bedButton1;
    engine::Handle<engine::GameObject> bedButton2;
    engine::Handle<engine::GameObject> bedButton3;

    void start() override;

    // The death of a fall; returned unstarted, its first step runs inside the start call.
    engine::Sequence fallingDead();

    static void registerType(engine::World& world);

protected:
    // The freeze steps the deaths share.
    void stopWalking();  // the footsteps and the head bob stop
    void stopPlayer();   // the three speeds become 0
    void hideControls(); // touch controls, the look, the trap button and bar, the bed buttons
    void takePlayer();   // the look rays stop offering their buttons
    void dropHeldItem(); // the inventory lets the held item go
    void playDeath();    // "PlayerDie" at speed 1
    void endTheDay();    // clears the three ways in and starts the end of the day
};

} // namespace game
