#pragma once
// The scripts on the house's doors, drawers, cupboards and cabinets. None of them decides to move
// its object (apart from the two doors that close themselves): the use ray, the enemy and the
// end-of-day reset play the object's clips, and the script notices each clip once as it starts,
// plays its sound, tags the object "Untagged" while it moves, shields or drops its collider,
// switches the carving of its navigation obstacle and sets the resting tag after a delay.
//
// Each script is its own component type with its own fields; the types of one pattern share one
// behaviour, told apart by a row of constants (clips, tags, delays, which rules apply).
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"

namespace engine {
class World;
class NavMeshObstacle;
class Collider;
class Animation;
} // namespace engine

namespace game {

// ---- the moving door: inner, self-locking, back and small doors, the car boot ------------------

struct MovingDoorRow {
    std::string_view openClip, closeClip;
    std::string_view lockedClip; // empty: the door has no locked clip
    double lockLatch = 1;        // how long the locked sound stays latched
    std::string_view openTag, closedTag;
    bool unlockSound = true;               // opening while "innerdoorLocked" plays the unlock sound
    std::string_view selfCloseClip;        // empty: the door stays open
    bool carves = true;                    // switches the carving of `Innerdoor`
    bool practiceFreesObstacle = true;     // practice disables the object's own obstacle
    bool closingClearsLatch = true;        // the closed tag also clears `doorLocked`
    bool shieldsPlayerCapsuleOnly = false; // the small doors' trigger rule
};

// A script's own animation, which it asks every frame whether a clip has started: found on first
// use and kept by handle. A destroyed one reads as null, so the next use looks again (and reports
// it missing when there is none).
class OwnAnimation {
public:
    engine::Animation& of(const engine::Component& script);

private:
    engine::Handle<engine::Animation> cached_;
};

class MovingDoor : public engine::Component {
public:
    bool DoorOpen = false;
    bool DoorMoving = false;
    engine::Handle<engine::NavMeshObstacle> Innerdoor;
    engine::AssetRef<engine::AudioClip> doorOpen, doorClose, doorLockedLjud, doorUnLockedLjud;
    bool doorLocked = false;
    engine::Handle<engine::NavMeshObstacle> obs;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    const MovingDoorRow& row() const { return row_; }

protected:
    explicit MovingDoor(const MovingDoorRow& row) : row_(row) {}

private:
    engine::Sequence timerDooropen();
    engine::Sequence timerDoorclosed();
    engine::Sequence timerDoorlocked();
    void carve(bool on);

    const MovingDoorRow& row_;
    OwnAnimation anim_;
};

class OpenCloseDoors : public MovingDoor {
public:
    OpenCloseDoors();
    static void registerType(engine::World& world);
};
class OpenCloseDoorVind : public MovingDoor {
public:
    OpenCloseDoorVind();
    static void registerType(engine::World& world);
};
class OpenCloseBackdoor : public MovingDoor {
public:
    OpenCloseBackdoor();
    static void registerType(engine::World& world);
};
class OpenCloseSmallDoors : public MovingDoor {
public:
    OpenCloseSmallDoors();
    static void registerType(engine::World& world);
};
class openCloseBaklucka : public MovingDoor {
public:
    openCloseBaklucka();
    static void registerType(engine::World& world);
};
// The car's hood: the boot lid's rules with the hood's clips and tags.
class openCloseMotorhuv : public MovingDoor {
public:
    openCloseMotorhuv();
    static void registerType(engine::World& world);
};

// ---- the container door: wardrobe, kitchen cupboards, fridge, drawers, display cabinets --------

class ContainerDoor;
using ContainerSound = engine::AssetRef<engine::AudioClip> ContainerDoor::*;

struct ContainerDoorRow {
    std::string_view openClip, closeClip;
    std::string_view openTag, closedTag;
    double delay = 0.5;
    ContainerSound openSound, closeSound;
    bool colliderOffWhileMoving = true;
    bool carves = true;
};

class ContainerDoor : public engine::Component {
public:
    bool DoorOpen = false;
    engine::Handle<engine::NavMeshObstacle> Innerdoor;
    engine::AssetRef<engine::AudioClip> doorLjud, doorLjud2, LodaUt, LodaIn;

    void update() override;

    const ContainerDoorRow& row() const { return row_; }

protected:
    explicit ContainerDoor(const ContainerDoorRow& row) : row_(row) {}

private:
    engine::Sequence timerDooropen();
    engine::Sequence timerDoorclosed();
    void colliderOn(bool on);

    const ContainerDoorRow& row_;
    OwnAnimation anim_;
};

#define VEXA_CONTAINER_DOOR(Name)                                                                  \
    class Name : public ContainerDoor {                                                            \
    public:                                                                                        \
        Name();                                                                                    \
        static void registerType(engine::World& world);                                            \
    }
VEXA_CONTAINER_DOOR(OpenCloseGarde1);
VEXA_CONTAINER_DOOR(OpenCloseKitchenDoor1);
VEXA_CONTAINER_DOOR(OpenCloseKitchenDoor2);
VEXA_CONTAINER_DOOR(OpenCloseKyl);
VEXA_CONTAINER_DOOR(OpenCloseLoda1);
VEXA_CONTAINER_DOOR(OpenCloseLoda2);
VEXA_CONTAINER_DOOR(openCloseVitrindoorR);
VEXA_CONTAINER_DOOR(openCloseVitrindoorL);
VEXA_CONTAINER_DOOR(openCloseVitrindoorVRL);
VEXA_CONTAINER_DOOR(openCloseVitrindoorVRR);
#undef VEXA_CONTAINER_DOOR

// ---- the old doors and the companion that carves for them --------------------------------------

// On the old door's `doorStop`: the carving of its obstacle follows `doorOpenCarve`.
class enableDisableCarve : public engine::Component {
public:
    engine::Handle<engine::NavMeshObstacle> Innerdoor;
    bool doorOpenCarve = false;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);
};

struct OldDoorRow {
    std::string_view openClip, closeClip;
    std::string_view openTag, closedTag;
};

class OldDoor : public engine::Component {
public:
    bool DoorOpen = false;
    engine::Handle<engine::GameObject> doorStop; // carries enableDisableCarve
    bool DoorBlocked = false;                    // barred: shows "doorLockedNoKey" every frame

    void update() override;

protected:
    explicit OldDoor(const OldDoorRow& row) : row_(row) {}

private:
    engine::Sequence timerDooropen();
    engine::Sequence timerDoorclosed();
    void colliderOn(bool on);
    void wantCarving(bool on);

    const OldDoorRow& row_;
    OwnAnimation anim_;
};

class OpenCloseOldDoor : public OldDoor {
public:
    OpenCloseOldDoor();
    static void registerType(engine::World& world);
};
class OpenCloseLeftOldDoor : public OldDoor {
public:
    OpenCloseLeftOldDoor();
    static void registerType(engine::World& world);
};

// ---- the breakable door, the locker and the metal box ------------------------------------------

class OpenCloseDoorV : public engine::Component {
public:
    bool doorOpen = false;
    float doorHealth = 0;
    bool doorDead = false;
    engine::Handle<engine::GameObject> doorStop;
    engine::AssetRef<engine::AudioClip> doorDeadLjud;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);

private:
    engine::Sequence restingTagLater(std::string_view tag);
    engine::Sequence removeDoor();
    OwnAnimation anim_;
};

class lockerdoorscript : public engine::Component {
public:
    bool doorOpen = false;

    void update() override;
    static void registerType(engine::World& world);

private:
    OwnAnimation anim_;
};

// Scene data with no behaviour: the metal box is opened by nothing.
class OpenMetalBox : public engine::Component {
public:
    static void registerType(engine::World& world);
};

} // namespace game
