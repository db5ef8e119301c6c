#pragma once
// The player's deaths, on the player object. Each death is a short timed sequence that freezes
// the player, hides the touch controls, marks the player as taken for the look rays, drops the
// held item, plays the death animation where it applies and then starts the end of the day.
//
// Every frame the capture watch looks at three ways in, set by others: the enemy's catch
// (`vexaTakePlayer`, with `startFOV`), the spider's bite and the explosive trap. Exactly one of
// them set starts its sequence, again in every frame until the first sequence to finish clears
// all three; together the copies keep turning the eye towards the attacker. The fall is started
// by the player controller when it lands after too long a fall.
#include "engine/core/Component.h"

namespace engine {
class Camera;
class Image;
class World;
} // namespace engine

namespace game {

class CameraFollowExample;
class EnemyAIVexa;

class playerCaught : public engine::Component {
public:
    static constexpr const char* kDeathClip = "PlayerDie";
    static constexpr float kNarrowestView = 30;  // degrees; the catch narrows the view to this
    static constexpr float kNarrowingRate = 100; // degrees per second
    static constexpr float kNormalView = 60;

    // The ways in for the other deaths; every death sequence clears all three at its end.
    bool vexaTakePlayer = false;
    bool spiderBitePlayer = false;
    bool explodingPlayer = false;
    engine::Handle<engine::Transform> vexa;      // the enemy's root (carries EnemyAIVexa)
    engine::Handle<engine::Transform> vexaEye;   // what the eye turns to when the enemy catches
    engine::Handle<engine::Transform> spiderPos; // what it turns to when the spider bites
    engine::Handle<engine::Transform> playerEye; // the eye that turns (the camera pivot)
    float speed = 0;                             // turn rate of the eye, radians per second
    // Touch controls hidden at death: the stick, the look area, the crouch button.
    engine::Handle<engine::GameObject> joystick;
    engine::Handle<engine::GameObject> swipe;
    engine::Handle<engine::GameObject> duckaKnapp;
    engine::Handle<engine::GameObject> playerHukaKnapp; // carries playerCrawl
    engine::Handle<engine::GameObject> optionButton;
    engine::Handle<engine::GameObject> footstepScriptHolder; // carries Footsteps
    // Carries FPSControllerNEW; it is inactive while the player is in a hiding place.
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> dooropener; // carries openDoors
    engine::Handle<engine::GameObject> seeHolder;  // carries PickUp
    engine::Handle<engine::Image> removeBar;       // the bear-trap fill bar
    engine::Handle<engine::GameObject> trapButton;
    engine::Handle<engine::GameObject> trapBar;
    engine::Handle<engine::GameObject> playerStop;        // "Main Camera", found at start
    engine::Handle<engine::GameObject> MainCam;           // plays "PlayerDie"
    engine::Handle<CameraFollowExample> playerStopscript; // the look, found at start
    bool stopFOV = false;  // the narrowing of the view has finished; never cleared
    bool startFOV = false; // narrow the view each frame (set by the enemy's catch)
    engine::Handle<engine::GameObject> soundHolder; // carries soundEffects
    bool soundPlaying = false; // the caught sound of this day was played (the end of day clears it)
    // Carries playerInBeartrap, InventoryController, endDay and vexaRestart.
    engine::Handle<engine::GameObject> gameController;
    engine::Handle<engine::GameObject> bedButton1;
    engine::Handle<engine::GameObject> bedButton2;
    engine::Handle<engine::GameObject> bedButton3;
    engine::Handle<engine::GameObject> CoffinButton1;
    engine::Handle<engine::GameObject> CoffinButton2;
    engine::Handle<engine::GameObject> CarButton;

    void start() override;
    // The capture watch.
    void update() override;

    // The deaths; each is returned unstarted, its first step runs inside the start call.
    engine::Sequence faceVexa();      // caught by the enemy
    engine::Sequence faceSpider();    // bitten by the spider
    engine::Sequence playerExplode(); // blown up by the explosive trap
    engine::Sequence fallingDead();   // a fall too long

    static void registerType(engine::World& world);

protected:
    // The freeze steps the deaths share.
    void stopWalking();       // the footsteps and the head bob stop
    void stopPlayer();        // the three speeds become 0
    void hideControls();      // touch controls, the look, the trap button and bar, the bed buttons
    void hideHidingButtons(); // the coffin and car buttons
    void takePlayer();        // the look rays stop offering their buttons
    void dropHeldItem();      // the inventory lets the held item go
    void playDeath();         // "PlayerDie" at speed 1
    void turnEyeTowards(const engine::Transform& attacker); // one step of at most speed x dt
    void playCaughtSoundOnce();
    void endTheDay(); // clears the three ways in and starts the end of the day

private:
    EnemyAIVexa& enemy() const;
    engine::Camera& viewCamera() const;
    void clearHidingFlags();
    void narrowView();
    engine::Sequence fallOrExplosion();

    bool reportedNoEnemy_ = false;
};

} // namespace game
