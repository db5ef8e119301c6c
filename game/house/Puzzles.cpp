#include "game/house/Puzzles.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Require.h"

namespace game {

template <int N> void ScrewPlate<N>::update() {
    if (allOut() && !fallen()) {
        fallen() = true;
        this->startSequence(plattaFaller());
    }
}

template <int N> engine::Sequence ScrewPlate<N>::plattaFaller() {
    co_await engine::waitSeconds(kFallDelay);
    require<engine::Rigidbody>(*this, "its own object", &this->gameObject()).setKinematic(false);
}

template <int N>
engine::Sequence ScrewPlate<N>::removeScrew(engine::Handle<engine::GameObject> screw) {
    co_await engine::waitSeconds(kScrewGone);
    if (screw) {
        this->world().destroy(*screw);
    }
}

template class ScrewPlate<2>;
template class ScrewPlate<4>;

void skruvplatta::registerType(engine::World& world) {
    using P = skruvplatta;
    world.types()
        .add<P>("skruvplatta")
        .field("skruv1", &P::skruv1)
        .field("skruv2", &P::skruv2)
        .field("Screw1", &P::Screw1)
        .field("Screw2", &P::Screw2)
        .field("skruvBorta", &P::skruvBorta)
        .method("Screw1Bort", &P::Screw1Bort)
        .method("Screw2Bort", &P::Screw2Bort);
}

void skruvplattaOutside::registerType(engine::World& world) {
    using P = skruvplattaOutside;
    world.types()
        .add<P>("skruvplattaOutside")
        .field("skruv1", &P::skruv1)
        .field("skruv2", &P::skruv2)
        .field("skruv3", &P::skruv3)
        .field("skruv4", &P::skruv4)
        .field("Screw1", &P::Screw1)
        .field("Screw2", &P::Screw2)
        .field("Screw3", &P::Screw3)
        .field("Screw4", &P::Screw4)
        .field("skruvBorta", &P::skruvBorta)
        .method("Screw1Bort", &P::Screw1Bort)
        .method("Screw2Bort", &P::Screw2Bort)
        .method("Screw3Bort", &P::Screw3Bort)
        .method("Screw4Bort", &P::Screw4Bort);
}

void vevarBrunnLjud::start() {
    audioSource = engine::Handle<engine::AudioSource>(
        require<engine::AudioSource>(*this, "its own object", &gameObject()).handle());
}

void vevarBrunnLjud::update() {
    if (PlayerVevar && !soundPlaying) {
        soundPlaying = true;
        audioSource->clip = vevLjud;
        audioSource->play();
    }
    if (!PlayerVevar) {
        audioSource->stop(); // every resting frame, as the crank code expects nothing else
        soundPlaying = false;
    }
}

void vevarBrunnLjud::vevar() {
    if (!PlayerVevar) {
        PlayerVevar = true;
        audioSource->clip = vevLjud;
        audioSource->play();
    }
}

void vevarBrunnLjud::vevarInte() {
    if (PlayerVevar) {
        PlayerVevar = false;
        audioSource->stop();
    }
}

void vevarBrunnLjud::registerType(engine::World& world) {
    using P = vevarBrunnLjud;
    world.types()
        .add<P>("vevarBrunnLjud")
        .field("audioSource", &P::audioSource)
        .field("vevLjud", &P::vevLjud)
        .field("PlayerVevar", &P::PlayerVevar)
        .field("soundPlaying", &P::soundPlaying)
        .method("vevar", &P::vevar)
        .method("vevarInte", &P::vevarInte);
}

} // namespace game
