/*
 * Runs two puzzles that share no state. In the first, the plate's trigger events set plattaTryck
 * on a doorSlide and start its sound, and the gate's update then moves it and stops the sound on
 * arrival at an end. In the second, a new touch becomes a ray, the ray picks a tile and the tile
 * steps towards a side its flags give as free. Those flags are written by the four side triggers
 * through one shared template method, so a tile's move depends on the enter and exit events that
 * came before it.
 */
#include "game/house/SlidingPuzzles.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/common/Require.h"

namespace game {

// ---- the sliding gate ---------------------------------------------------------------------------

void doorSlide::start() {
    // Only x is forced to the closed end; y and z stay as the scene placed them.
    engine::Vec3 p = transform().position();
    p.x = kClosedX;
    transform().setPosition(p);
}

void doorSlide::update() {
    const float dt = world().time().dt();
    engine::Vec3 p = transform().position();
    // The end flags date from the previous update, so the gate can pass an end by up to one step,
    // which is 0.05 units at 60 frames a second. It is not pulled back to the exact end.
    if (plattaTryck && !maxH) {
        p.x -= kSpeed * dt;
        transform().setPosition(p);
    }
    if (!plattaTryck && !maxV) {
        p.x += kSpeed * dt;
        transform().setPosition(p);
    }
    if (p.x <= kOpenX) {
        maxH = true;
        // Called on every frame at rest, but only the first call after a slide stops the source. A
        // sound started while the gate rests here is therefore not cut off before the gate gets
        // moving.
        StopSound();
    } else if (p.x < kClosedX) {
        maxH = false;
        // Being between the ends arms StopSound again for the next arrival.
        stopsound = false;
    }
    if (p.x >= kClosedX) {
        maxV = true;
        StopSound();
    } else if (p.x > kOpenX) {
        maxV = false;
        stopsound = false;
    }
}

void doorSlide::StartSound() {
    auto& source = requireBeside<engine::AudioSource>(*this);
    // A press or release in the middle of a slide cuts the running sound and begins it afresh.
    source.stop();
    source.play();
    startsound = true;
}

void doorSlide::StopSound() {
    if (!stopsound) {
        stopsound = true;
        requireBeside<engine::AudioSource>(*this).stop();
    }
}

void doorSlide::registerType(engine::World& world) {
    using P = doorSlide;
    world.types()
        .add<P>("doorSlide")
        .field("plattaTryck", &P::plattaTryck)
        .field("maxH", &P::maxH)
        .field("maxV", &P::maxV)
        .field("slidingDoor", &P::slidingDoor)
        .field("stopsound", &P::stopsound)
        .field("startsound", &P::startsound)
        .method("StartSound", &P::StartSound)
        .method("StopSound", &P::StopSound);
}

// ---- the pressure plate -------------------------------------------------------------------------

void tryckplatta::update() {
    // Set again on every frame. With the weight in place the trigger handlers return early, so the
    // plate does not clear the flag when the player steps off.
    if (ironKlumpOnPlace) {
        require<doorSlide>(*this, "slideDoor", slideDoor).plattaTryck = true;
    }
}

void tryckplatta::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Player" || ironKlumpOnPlace) {
        return;
    }
    require<doorSlide>(*this, "slideDoor", slideDoor).plattaTryck = true;
    engine::playClipAtPoint(world(), tryckplattaLjud, transform().position());
    // Movement and sound go through separate handles, so the scene may point them at the same gate
    // object or at two different ones.
    require<doorSlide>(*this, "soundHolder", soundHolder).StartSound();
}

void tryckplatta::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag() != "Player" || ironKlumpOnPlace) {
        return;
    }
    require<doorSlide>(*this, "slideDoor", slideDoor).plattaTryck = false;
    // The gate travels on release as well, so its sound starts again, but the plate's own clip is
    // kept for the press.
    require<doorSlide>(*this, "soundHolder", soundHolder).StartSound();
}

void tryckplatta::registerType(engine::World& world) {
    using P = tryckplatta;
    world.types()
        .add<P>("tryckplatta")
        .field("slideDoor", &P::slideDoor)
        .expects<doorSlide>()
        .field("ironKlumpOnPlace", &P::ironKlumpOnPlace)
        .field("bildVit", &P::bildVit)
        .field("bildGreen", &P::bildGreen)
        .field("tryckplattaLjud", &P::tryckplattaLjud)
        .field("soundHolder", &P::soundHolder)
        .expects<doorSlide>();
}

// ---- the sliding tiles --------------------------------------------------------------------------

void movePlatta::update() {
    const auto& touches = world().service<engine::Input>().touches();
    engine::Camera* camera = nullptr;
    for (const engine::Touch& touch : touches) {
        if (touch.phase != engine::TouchPhase::Began) {
            continue; // a finger held or moved does not push again
        }
        // The camera is looked up at the first new touch and reused for the others in the same
        // frame. Without a main camera the whole frame's touches are dropped.
        if (!camera && !(camera = engine::Camera::main(world()))) {
            return;
        }
        const engine::Ray ray = camera->screenPointToRay(touch.position);
        const auto hit =
            world().service<engine::PhysicsWorld>().raycast(ray.origin, ray.direction, kReach);
        // The tag is tested first, so other bodies the ray meets are ignored, while an object with
        // this tag is required to carry a plattaflyttas.
        if (hit && hit->tag == "platta") {
            require<plattaflyttas>(*this, "the tile touched", hit->object).MovePlatta();
            world().log().debug("Moving platta");
        }
    }
}

void movePlatta::registerType(engine::World& world) {
    world.types().add<movePlatta>("movePlatta");
}

void plattaflyttas::MovePlatta() {
    engine::Vec3 step{0, 0, 0};
    // The chain takes one direction at most. With both H and V free, a tile at local x 1.0 goes to
    // 0.5 and V is not looked at. The flags are left alone here, since the side triggers update
    // them as tiles enter and leave.
    if (Upp) {
        step.z = -kStep;
    } else if (H) {
        step.x = -kStep;
    } else if (Ner) {
        step.z = kStep;
    } else if (V) {
        step.x = kStep;
    } else {
        // Returns before the sound, so a tile that is shut in stays silent.
        return;
    }
    transform().setLocalPosition(transform().localPosition() + step);
    engine::playClipAtPoint(world(), flyttaPlatta, transform().position());
}

void plattaflyttas::registerType(engine::World& world) {
    using P = plattaflyttas;
    world.types()
        .add<P>("plattaflyttas")
        .field("Upp", &P::Upp)
        .field("H", &P::H)
        .field("Ner", &P::Ner)
        .field("V", &P::V)
        .field("flyttaPlatta", &P::flyttaPlatta)
        .method("MovePlatta", &P::MovePlatta);
}

// Flag is a pointer to member fixed at compile time, so each instantiation writes a single flag of
// the tile. The derived trigger supplies the tile's handle and the field name passed along with
// it.
template <bool plattaflyttas::*Flag> void TileSide<Flag>::mark(engine::Collider& other, bool free) {
    if (other.gameObject().tag() != "platta") {
        return;
    }
    require<plattaflyttas>(*this, tileField(), tile()).*Flag = free;
}

// The body of mark is visible only in this source file, so the instantiations have to be made
// here. Another side flag would need its own line.
template class TileSide<&plattaflyttas::Upp>;
template class TileSide<&plattaflyttas::H>;
template class TileSide<&plattaflyttas::Ner>;
template class TileSide<&plattaflyttas::V>;

void TriggerU::registerType(engine::World& world) {
    world.types()
        .add<TriggerU>("TriggerU")
        .field("plattaU", &TriggerU::plattaU)
        .expects<plattaflyttas>();
}

void TriggerH::registerType(engine::World& world) {
    world.types()
        .add<TriggerH>("TriggerH")
        .field("plattaH", &TriggerH::plattaH)
        .expects<plattaflyttas>();
}

void TriggerN::registerType(engine::World& world) {
    world.types()
        .add<TriggerN>("TriggerN")
        .field("plattaN", &TriggerN::plattaN)
        .expects<plattaflyttas>();
}

void TriggerV::registerType(engine::World& world) {
    world.types()
        .add<TriggerV>("TriggerV")
        .field("plattaV", &TriggerV::plattaV)
        .expects<plattaflyttas>();
}

} // namespace game
