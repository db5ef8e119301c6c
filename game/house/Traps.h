#pragma once
// The traps besides the bear trap itself: freeing oneself from a bear trap, the freeze trap, the
// guillotine, the gas-can explosion and the barrier plank. A trap's noise follows the noise-target
// convention of game/common/NoiseTarget.h.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/TextureImage.h"

namespace engine {
class World;
class Image;
class MeshRenderer;
} // namespace engine

namespace game {

class removeBeartrap;

// On the player's look ray: looking at the trap that holds the player offers the free button;
// holding it for 2 seconds opens the trap.
class seeBearTrap : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kReach = 5;
    static constexpr float kFillPerSecond = 0.5f; // 2 seconds of holding
    static constexpr float kFreeHeight = 2.76f;   // the capsule of a standing player

    int layerMask = 256;                  // the layers the ray leaves out; inverted at start
    engine::Handle<engine::Image> button; // its object carries removeBeartrap
    engine::Handle<engine::Image> removeBar;
    Object SeeRay;
    bool destroyTrap = false; // the button is held while a held trap is seen
    bool playerTaken = false;
    Object player; // the capsule and FPSControllerNEW
    Object joystick;
    Object crawlButton;
    Object allBedButtons;
    engine::AssetRef<engine::AudioClip> removeBeartrapSound;
    engine::AssetRef<engine::AudioClip> removeBeartrapOrganicSound;

    void start() override;
    void update() override;

    static void registerType(engine::World& world);

private:
    removeBeartrap& remover() const;
    void hideButton();
};

// The free button: pressed while a held trap is seen, it tells the look ray to fill the bar;
// released, the bar drains at 1 a second; with no trap in view it is empty.
class removeBeartrap : public engine::Component {
public:
    engine::Handle<engine::Image> removeBar;
    bool PressButton = false;
    engine::Handle<engine::GameObject> rayHolder; // carries seeBearTrap
    bool seeTrap = false;
    bool playerTaken = false;

    void OnPointerDown();
    void OnPointerUp();

    void start() override;
    void update() override;

    static void registerType(engine::World& world);
};

// The freeze trap item lying in the world: it arms when it touches the floor, and a body stepping
// in is frozen (the enemy's freeze knock-out, the player's freeze). 3.5 seconds later it can be
// picked up again; it arms again only on the next touch of the floor.
class freezeTrap : public engine::Component {
public:
    static constexpr double kRearm = 3.5;

    engine::Handle<engine::Transform> spawnObject;     // the noise-target template
    engine::Handle<engine::GameObject> Vexa;           // "VexaParent", found at start
    engine::Handle<engine::GameObject> gameController; // "GameController", found at start
    bool trapActivated = false;
    engine::Handle<engine::GameObject> steam;     // carries the steam's particle system
    engine::AssetRef<engine::TextureImage> red;   // disarmed
    engine::AssetRef<engine::TextureImage> green; // armed
    engine::Handle<engine::MeshRenderer> rend;    // its own, taken at start
    engine::AssetRef<engine::AudioClip> freezeSound;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    engine::Sequence timer();

    static void registerType(engine::World& world);

private:
    void show(const engine::AssetRef<engine::TextureImage>& texture);
    void fire();
};

// Under the guillotine's blade: the falling blade cuts a melon laid there (the key inside shows)
// and its fall is a noise. The lever works again 1.6 seconds after the blade came down.
class giljotinTrigger : public engine::Component {
public:
    static constexpr double kLeverRest = 1.6;

    engine::Handle<engine::GameObject> melon;
    engine::Handle<engine::GameObject> deladMelon; // the cut melon
    engine::Handle<engine::GameObject> Vexa;
    engine::Handle<engine::Transform> spawnObject; // the noise-target template
    engine::AssetRef<engine::AudioClip> ObjectLjud;
    bool meloninPlace = false; // set by the hands when the melon is laid under the blade
    engine::Handle<engine::GameObject> spak; // the lever
    engine::Handle<engine::GameObject> keyShow;

    void onTriggerEnter(engine::Collider& other) override;
    engine::Sequence giljoTimer();

    static void registerType(engine::World& world);

private:
    engine::Sequence bladeFalls();
    void playCut();
};

// A gas can: shot, it shows its explosion and hides itself.
class explode : public engine::Component {
public:
    engine::Handle<engine::GameObject> explosion; // carries explodeTrigger
    engine::Handle<engine::GameObject> parent;    // the can, whose renderer goes off

    void explodeNow();

    static void registerType(engine::World& world);
};

// The explosion's volume: during its first second the first of the enemy and the player to be in
// it is hit (the enemy knocked out, the player killed); then it is spent.
class explodeTrigger : public engine::Component {
public:
    static constexpr double kLive = 1;

    engine::Handle<engine::GameObject> Vexa;           // "VexaParent", found at start
    engine::Handle<engine::GameObject> gameController; // "GameController", found at start
    bool vexaHit = false;                              // spent

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    engine::Sequence live();
};

// A barrier plank: a body tagged "bomdestroyer" knocks it off, and the enemy learns the sauna bar
// is no longer down. Gone 10 seconds later.
class bomDestroyTrigger : public engine::Component {
public:
    static constexpr double kLinger = 10;

    engine::AssetRef<engine::AudioClip> taBortPlanka;
    bool soundPlaying = false;
    engine::Handle<engine::GameObject> vexa;

    void onTriggerEnter(engine::Collider& other) override;
    engine::Sequence destroyPlank();

    static void registerType(engine::World& world);
};

} // namespace game
