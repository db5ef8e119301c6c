#pragma once
// Trigger volumes placed in the house that change the enemy's special states: the sensor around a
// blinded enemy, the volume in front of the prison cell and the one by the attic planks.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// Shown around the enemy while it is blind: the player walking into it ends the blindness at once.
class VexaCloseSensor : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;    // carries EnemyAIVexa
    engine::Handle<engine::GameObject> vexaEye; // carries the enemy's EnemyEye

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// In front of the prison cell: the enemy's first arrival quiets the cell, the player passing on the
// way out ends the cell's hold on the enemy for good.
class vexaClosePrisondoor : public engine::Component {
public:
    engine::Handle<engine::GameObject> vexa;         // carries EnemyAIVexa
    engine::Handle<engine::GameObject> noiceObjects; // the lures, hidden at the first arrival
    engine::Handle<engine::GameObject> camSound;     // carries the cell lamp's camLampBlink
    bool firstTime = false;
    bool playerEscaped = false;
    // Scene data nothing reads.
    engine::Handle<engine::GameObject> prisonDoor, vexaEyes, planka1, planka2, planka3;
    bool doorClosed = false;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// By the attic planks: the enemy walking in knocks down the planks still there, once.
class stopVexa : public engine::Component {
public:
    engine::Handle<engine::GameObject> planka1, planka2, planka3;
    engine::AssetRef<engine::AudioClip> taBortPlanka;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

} // namespace game
