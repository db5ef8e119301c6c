#pragma once
// Trigger volumes around the player: hiding spots that tell the enemy the player is hidden,
// zones that hide the crouch button, and two small traps. All react only to the collider tagged
// "Player".
#include "engine/audio/AudioClip.h"
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class World;
} // namespace engine

namespace game {

// A hole: hidden while inside (every physics step), out again on leaving.
class hideTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;
    engine::Handle<engine::GameObject> vexaEye;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A crawl hole: hidden and unseen while inside, and no standing up in there.
class crawlHoleTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;
    engine::Handle<engine::GameObject> vexaEyes;
    engine::Handle<engine::GameObject> crouchButton;

    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The ventilation duct: hidden from the moment the player crawls in; the enemy's eyes go dark.
class crawlVentilTrumma : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;
    engine::Handle<engine::GameObject> vexaEyes;
    engine::Handle<engine::GameObject> crouchButton;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A low place where the crouch button goes away.
class hideCrouchButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> crouchButton;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Lets the player pass through `trap`'s collider for good once they step into the volume.
class ignoreCollider : public engine::Component {
public:
    engine::Handle<engine::GameObject> trap;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The first time the player steps in, its own body drops and `sound` plays once.
class disableKinematic : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> sound;
    bool done = false;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The hide buttons of the three beds and the two coffins: one click handler, `ToggleHide`, that
// hides the player and shows the view from inside, or brings the player back out; the table of
// what differs between the five is `HidePlace`.
struct HidePlace {
    enum class Flag { Bed1, Bed2, Bed3, Coffin, CoffinBackyard };
    Flag flag;
    engine::Vec3 viewRotation;   // the inside view's camera, going in
    engine::Vec3 playerRotation; // the player, coming out
    bool coffin;                 // a lid that turns, and the coffin sounds
};

class hideButtonBase : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object player;
    Object vexa;
    Object underBed; // the coffins' inside view (`inCoffin`) in the same place
    Object underBedCam;
    Object coffinLock; // coffins only
    Object playerPosition;
    bool PlayerHiding = false;
    Object joystick, crouchButton;
    Object soundHolder;
    Object dropButtonHolder, shootButtonHolder, shootGunButtonHolder, sprayButtonHolder;
    Object spraySoundholder, sprayParticle;
    Object sprayButton;
    Object pickupButton, openDoorButton, mittenRing;
    std::string hideTexture, UnhideTexture;
    engine::Handle<engine::Image> button;
    engine::Handle<engine::Button> btn1;
    float lockRotXNer = 0; // coffins only
    float lockRotXUpp = 0;

    void start() override;
    void ToggleHide();
    virtual const HidePlace& place() const = 0;

protected:
    template <class T> static void registerAs(engine::World& world, const char* name, bool coffin);

private:
    void setFlags(bool hiding);
};

class bedButton : public hideButtonBase {
public:
    const HidePlace& place() const override;
    static void registerType(engine::World& world);
};
class bedButton2 : public hideButtonBase {
public:
    const HidePlace& place() const override;
    static void registerType(engine::World& world);
};
class bedButton3 : public hideButtonBase {
public:
    const HidePlace& place() const override;
    static void registerType(engine::World& world);
};
class coffinButton : public hideButtonBase {
public:
    const HidePlace& place() const override;
    static void registerType(engine::World& world);
};
class coffinButtonBackyard : public hideButtonBase {
public:
    const HidePlace& place() const override;
    static void registerType(engine::World& world);
};

// Shows its hide button while the player stands in its volume.
class bedTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> button;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A hiding zone (a wardrobe's, the cell's): hidden while inside, out on leaving.
class gardeTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

class closePrisonDoorSimple : public gardeTrigger {
public:
    engine::Handle<engine::GameObject> prisonDoor;
    bool doorClosed = false;
    static void registerType(engine::World& world);
};

} // namespace game
