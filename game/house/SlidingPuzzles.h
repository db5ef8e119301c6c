#pragma once
// The cellar's pressure plate with the sliding gate it holds open, and the sliding-tile board
// whose tiles move one cell when touched, towards a free side.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/TextureImage.h"

namespace engine {
class World;
class Collider;
} // namespace engine

namespace game {

// The sliding gate: it slides towards its open end while the plate is pressed and back while it
// is not, along world x, stopping at the first frame at or past an end.
class doorSlide : public engine::Component {
public:
    static constexpr float kClosedX = 20.60735f;
    static constexpr float kOpenX = 16.31f;
    static constexpr float kSpeed = 3; // units per second

    bool plattaTryck = false;                        // the plate is pressed
    bool maxH = false;                               // at or past the open end
    bool maxV = false;                               // at or past the closed end
    engine::AssetRef<engine::AudioClip> slidingDoor; // not read: the own audio source's clip is
    bool stopsound = false;
    bool startsound = false;

    void StartSound();
    void StopSound();

    void start() override;
    void update() override;

    static void registerType(engine::World& world);
};

// The pressure plate in front of the gate. A weight on it (`ironKlumpOnPlace`, set only by the
// scene) holds the gate open and makes the plate ignore the player.
class tryckplatta : public engine::Component {
public:
    engine::Handle<engine::GameObject> slideDoor; // carries doorSlide
    bool ironKlumpOnPlace = false;
    engine::AssetRef<engine::TextureImage> bildVit;   // not read
    engine::AssetRef<engine::TextureImage> bildGreen; // not read
    engine::AssetRef<engine::AudioClip> tryckplattaLjud;
    engine::Handle<engine::GameObject> soundHolder; // carries the doorSlide whose sound starts

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

// Each new touch casts a ray from the main camera; a tile hit within reach moves one cell.
class movePlatta : public engine::Component {
public:
    static constexpr float kReach = 8;

    void update() override;

    static void registerType(engine::World& world);
};

// A tile of the board; its flags say which neighbouring cells are free.
class plattaflyttas : public engine::Component {
public:
    static constexpr float kStep = 0.5f; // one cell, in the board's space

    bool Upp = false; // towards -z
    bool H = false;   // towards -x
    bool Ner = false; // towards +z
    bool V = false;   // towards +x
    engine::AssetRef<engine::AudioClip> flyttaPlatta;

    // Moves towards the first free side in the order Upp, H, Ner, V; nothing when none is free.
    void MovePlatta();

    static void registerType(engine::World& world);
};

// The four side volumes of a tile: a tile (a body tagged "platta") inside one makes that side
// taken, and leaving frees it.
template <bool plattaflyttas::*Flag> class TileSide : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override { mark(other, false); }
    void onTriggerExit(engine::Collider& other) override { mark(other, true); }

protected:
    virtual const engine::Handle<engine::GameObject>& tile() const = 0;
    virtual const char* tileField() const = 0;

private:
    void mark(engine::Collider& other, bool free);
};

class TriggerU : public TileSide<&plattaflyttas::Upp> {
public:
    engine::Handle<engine::GameObject> plattaU;
    static void registerType(engine::World& world);

protected:
    const engine::Handle<engine::GameObject>& tile() const override { return plattaU; }
    const char* tileField() const override { return "plattaU"; }
};

class TriggerH : public TileSide<&plattaflyttas::H> {
public:
    engine::Handle<engine::GameObject> plattaH;
    static void registerType(engine::World& world);

protected:
    const engine::Handle<engine::GameObject>& tile() const override { return plattaH; }
    const char* tileField() const override { return "plattaH"; }
};

class TriggerN : public TileSide<&plattaflyttas::Ner> {
public:
    engine::Handle<engine::GameObject> plattaN;
    static void registerType(engine::World& world);

protected:
    const engine::Handle<engine::GameObject>& tile() const override { return plattaN; }
    const char* tileField() const override { return "plattaN"; }
};

class TriggerV : public TileSide<&plattaflyttas::V> {
public:
    engine::Handle<engine::GameObject> plattaV;
    static void registerType(engine::World& world);

protected:
    const engine::Handle<engine::GameObject>& tile() const override { return plattaV; }
    const char* tileField() const override { return "plattaV"; }
};

} // namespace game
