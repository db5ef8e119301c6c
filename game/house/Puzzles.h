#pragma once
// The small mechanical puzzles of the house: the plank over the fallen attic floor, the screw
// plates that fall once their screws are out, and the well's crank button, cranking sound and
// rope stop. The player's pick-up code takes the screws out and the crank code turns the winch;
// these components only react.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
class AudioSource;
class Button;
class Collider;
} // namespace engine

namespace game {

// The volume beside the hole in the attic floor: with the plank in hand the ghost plank shows
// over the hole with the place button; without it, once the floor is gone and the plank still
// lies in the house, the hint to use it shows, once a game.
class placePlanka : public engine::Component {
public:
    static constexpr float kTextWait = 3; // textTimer: before showing, and shown

    engine::Handle<engine::GameObject> gameController; // carries InventoryController
    engine::Handle<engine::GameObject> highlightPlanka;
    bool holeOpen = false;  // the floor has fallen in
    bool startText = false; // latched: the hint was shown
    engine::Handle<engine::GameObject> PlaceButton;
    engine::Handle<engine::GameObject> text;

    engine::Sequence textTimer();

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    void follow(bool mayHint);
};

// The place button: a click lays the plank over the hole (the inventory checks the player stands
// at the spot with the plank).
class placePlankaHole : public engine::Component {
public:
    engine::Handle<engine::GameObject> gameController; // carries InventoryController
    engine::Handle<engine::Button> btn1;

    void placePlankaClicked();

    void start() override;

    static void registerType(engine::World& world);
};

// The ghost plank over the hole: the player walks through it, anything else meets it.
class plankaHitSpot : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

// A plate held by `N` screws: each screw is destroyed a moment after it is taken out, and the
// plate drops under physics a second after the last one.
template <int N> class ScrewPlate : public engine::Component {
public:
    static constexpr float kScrewGone = 0.8f; // the unscrewing clip plays meanwhile
    static constexpr float kFallDelay = 1.0f;

    void update() override;

protected:
    virtual bool allOut() const = 0;
    virtual bool& fallen() = 0;
    engine::Sequence removeScrew(engine::Handle<engine::GameObject> screw);

private:
    engine::Sequence plattaFaller();
};

// The plate in the boiler room, with two screws.
class skruvplatta : public ScrewPlate<2> {
public:
    bool skruv1 = false;
    bool skruv2 = false;
    engine::Handle<engine::GameObject> Screw1;
    engine::Handle<engine::GameObject> Screw2;
    bool skruvBorta = false; // latched: the fall has begun

    engine::Sequence Screw1Bort() { return removeScrew(Screw1); }
    engine::Sequence Screw2Bort() { return removeScrew(Screw2); }

    static void registerType(engine::World& world);

protected:
    bool allOut() const override { return skruv1 && skruv2; }
    bool& fallen() override { return skruvBorta; }
};

// The plate at the outhouse, with four screws.
class skruvplattaOutside : public ScrewPlate<4> {
public:
    bool skruv1 = false;
    bool skruv2 = false;
    bool skruv3 = false;
    bool skruv4 = false;
    engine::Handle<engine::GameObject> Screw1;
    engine::Handle<engine::GameObject> Screw2;
    engine::Handle<engine::GameObject> Screw3;
    engine::Handle<engine::GameObject> Screw4;
    bool skruvBorta = false;

    engine::Sequence Screw1Bort() { return removeScrew(Screw1); }
    engine::Sequence Screw2Bort() { return removeScrew(Screw2); }
    engine::Sequence Screw3Bort() { return removeScrew(Screw3); }
    engine::Sequence Screw4Bort() { return removeScrew(Screw4); }

    static void registerType(engine::World& world);

protected:
    bool allOut() const override { return skruv1 && skruv2 && skruv3 && skruv4; }
    bool& fallen() override { return skruvBorta; }
};

// The well's cranking sound, on the well's sound object: it plays while the crank turns and
// stops in the first frame the crank rests.
class vevarBrunnLjud : public engine::Component {
public:
    engine::Handle<engine::AudioSource> audioSource; // its own, taken at start
    engine::AssetRef<engine::AudioClip> vevLjud;
    bool PlayerVevar = false; // the crank turns
    bool soundPlaying = false;

    void vevar();
    void vevarInte();

    void start() override;
    void update() override;

    static void registerType(engine::World& world);
};

// The crank button: held, it lets the winch turn; released, the crank rests and falls silent.
class vevaBrunnsVev : public engine::Component {
public:
    engine::Handle<engine::GameObject> brunnsVevScriptHolder; // carries playerVevar
    engine::Handle<engine::GameObject> brunnsLjud;            // carries vevarBrunnLjud
    bool isDown = false;

    void OnPointerDown();
    void OnPointerUp();

    void start() override;

    static void registerType(engine::World& world);
};

// At the top of the well: the rope's end arriving there ends the cranking for good.
class stopRopeTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> vevaHolder; // carries playerVevar
    engine::Handle<engine::GameObject> vev;        // the crank
    engine::Handle<engine::GameObject> vevButton;
    engine::Handle<engine::GameObject> brunnsLjud; // carries vevarBrunnLjud

    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

} // namespace game
