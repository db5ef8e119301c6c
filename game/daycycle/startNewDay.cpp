/*
 * Runs a game's calendar from the first morning to the last. The start routine sets up difficulty,
 * layout and fog, then plays the first wake-up. After that newDay counts the day up, lets planDay
 * turn it into a plan, and either plays a later wake-up from that plan or hands over to a
 * game-over scene. Both routines share the fade speed and the ads handle, and newDay relies on the
 * start routine having set the counter and that handle. The small components at the end draw
 * places, count books and keys, and keep an object across scene loads.
 */
#include "game/daycycle/startNewDay.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/DoorTags.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/playerDead.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/backgroundSound.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/shell/AdsManager.h"
#include "game/shell/HintTexts.h"

namespace game {

namespace {

constexpr double kBeforeFirstCaption = 5;
constexpr double kCaptionShown = 2;
constexpr double kWakeUp = 11;         // the in-bed clip, before the player gets up
constexpr float kBlackScreenFade = 6;  // seconds of the black screen's fade at each wake-up
constexpr float kFadeOutSpeed = 1;     // caption fade-out rate
constexpr float kLaterFadeInSpeed = 3; // caption fade-in rate of days 2 to 6
constexpr float kJoystickShown = 0.5f; // the knob's alpha at the end of its fade
constexpr float kFarClipWithFog = 18;  // the camera's far plane with the fog option
constexpr float kFarClip = 35;
// Seconds between placing the returned copy and giving it its plain name.
constexpr double kTeddyRename = 0.5;
constexpr float kBastuTimer = 15;
constexpr float kBastuDoorTimer = 20;
// Layouts run from 1 to this number. It bounds the random draw and the wrap in chooseLayout, so it
// must match the number of rows in showLayout.
constexpr int kLastLayout = 5;
constexpr uint64_t kSetupStream = 0x5e7f'a11d'ec0d'e5a1ULL;
// planDay spells the same clip name for day 5, so a rename has to reach both places.
constexpr const char* kBedClip = "PlayerInBed";

// Settings are read at the moment of use, not cached, so a difficulty or ad switch changed during
// a game counts from the next read.
int setting(engine::World& w, std::string_view key) {
    return w.service<engine::Settings>().getInt(key);
}

void setAlpha(const startNewDay::ImageRef& image, float a) {
    // An empty image handle is skipped, and only the alpha changes; the image keeps its colour.
    if (engine::Image* i = image.get()) {
        i->color.a = a;
    }
}

} // namespace

// ---- the tables ---------------------------------------------------------------------------------

DayPlan planDay(int day, int difficulty, bool allPieces, int adsOn) {
    using C = DayPlan::Caption;
    DayPlan p;
    // The plan follows from the arguments alone. The three flags that close each row are, in
    // order: return the teddy before the caption fades out, request an ad, restore audio and time
    // scale. Day 2 therefore reads as teddy early, ad requested, nothing restored.
    switch (day) {
    case 2:
        p = {DayPlan::Kind::Day, C::Day2, "PlayerInBed2", true, true, false};
        break;
    case 3:
        p = {DayPlan::Kind::Day, C::Day3, "PlayerInBed3", true, true, true};
        break;
    case 4:
        p = {DayPlan::Kind::Day, C::Day4, "PlayerInBed2", true, true, false};
        break;
    case 5: {
        // On Hard and Extreme day 5 gets the last-day caption whatever the pieces; on the other
        // difficulties it does so only while pieces are missing. The teddy flag is off because
        // newDay returns the teddy after the fade-out on this day.
        const bool lastDay = difficulty == static_cast<int>(Difficulty::Hard) ||
                             difficulty == static_cast<int>(Difficulty::Extreme) || !allPieces;
        p = {DayPlan::Kind::Day,
             lastDay ? C::Day5LastDay : C::Day5,
             "PlayerInBed",
             false,
             true,
             true};
        break;
    }
    case 6:
        // Day 6 is played only with all pieces in place. Without them the days run out here, one
        // day before the case for day 7 would end the game.
        if (allPieces) {
            p = {DayPlan::Kind::Day, C::Day6, "PlayerInBed2", true, false, false};
        } else {
            p.kind = DayPlan::Kind::DaysOut;
        }
        break;
    case 7:
        p.kind = DayPlan::Kind::DaysOut;
        break;
    default:
        // Days below 2 and above 7 end here. newDay counts up before it asks, so with the counter
        // at 1 from the game start the first day asked for is 2.
        p.kind = DayPlan::Kind::Nothing;
        break;
    }
    // The ad switch only gates days 3 and 5: 1 leaves out the restoring of audio and time scale,
    // any value but 0 and 1 keeps the day from beginning (the routine only requests an ad).
    if (p.restoresAudioAndTime && adsOn == 1) {
        // The test for 1 has to come first, because 1 would also pass the "not 0" test below and
        // cancel the day.
        p.restoresAudioAndTime = false;
    } else if (p.restoresAudioAndTime && adsOn != 0) {
        // Day 3 with a switch of 2 ends here: no caption, no wake-up, just the ad request. With a
        // switch of 0 neither branch is taken and the plan stays whole.
        p = {DayPlan::Kind::Nothing, C::None, {}, false, true, false};
    }
    return p;
}

// Returns the layout to show now and the value to store for the next game. With 3 stored it shows
// 3 and stores 4; with 5 stored it shows 5 and stores 1, so 0 never comes back from here and the
// draw is not needed again. For a stored 0 the caller must pass a draw from 1 to 5, since it is
// used unchecked. Any other value yields nothing, and the caller then shows no layout and leaves
// the setting alone.
std::optional<LayoutChoice> chooseLayout(int stored, int drawn) {
    if (stored == 0) {
        return LayoutChoice{drawn, drawn};
    }
    if (stored >= 1 && stored < kLastLayout) {
        return LayoutChoice{stored, stored + 1};
    }
    if (stored == kLastLayout) {
        return LayoutChoice{kLastLayout, 1};
    }
    return std::nullopt;
}

// The stored value steps 0, 1, 2, 3 and back to 0 while the scenes run 4, 3, 2, 1, so four endings
// in a row show four different scenes. A value outside that range yields nothing, and daysOut then
// starts no scene.
std::optional<GameOverChoice> chooseGameOver(int stored) {
    switch (stored) {
    case 0:
        return GameOverChoice{4, 1};
    case 1:
        return GameOverChoice{3, 2};
    case 2:
        return GameOverChoice{2, 3};
    case 3:
        return GameOverChoice{1, 0};
    default:
        return std::nullopt;
    }
}

// ---- the game start -----------------------------------------------------------------------------

void startNewDay::start() {
    // The setup contains long waits, so it runs as a sequence and start returns without blocking
    // the game.
    startSequence(GameStartRoutine());
}

void startNewDay::update() {
    // The flag latches: the notice is raised once, and the pieces are not checked again
    // afterwards. newDay does not read this flag but asks allPiecesInPlace itself.
    if (!allaTavelbitarOnPlace && allPiecesInPlace()) {
        allaTavelbitarOnPlace = true;
        if (auto* notice =
                requireIfSet<VexaGoneText>(*this, "playerGetExtraDay", playerGetExtraDay)) {
            notice->textOnOff = true;
        }
    }
}

void startNewDay::drawPiecePlace() {
    // The draw is 1 to 3 and the array starts at 0, so a draw of 3 switches on tavelBitPlace3 at
    // index 2. The number is kept in a registered field. setupRandom_ must already be seeded.
    RandomNRTavelbitar = static_cast<float>(setupRandom_.intInclusive(1, 3));
    const Object* places[] = {&tavelBitPlace1, &tavelBitPlace2, &tavelBitPlace3};
    setActiveIfAny(*places[static_cast<int>(RandomNRTavelbitar) - 1], true);
}

void startNewDay::showLayout(int layout) {
    // Row n-1 holds layout n, so the layout must be 1 to 5; chooseLayout keeps to that range. The
    // rows differ in length and are padded with null, which the loop skips. Objects are only
    // switched on, never off, so this counts on the other layouts being inactive already.
    const std::array<const Object*, 8> rows[] = {
        {&OP1, &OP1_2, &OP1_3, &OP1_4, &OP1_5, &OP1_6, &OP1_7, &OP1_8},
        {&OP2, &OP2_2, &OP2_3, &OP2_4, &OP2_5, &OP2_6, nullptr, nullptr},
        {&OP3, &OP3_2, &OP3_3, &OP3_4, &OP3_5, &OP3_6, nullptr, nullptr},
        {&OP4, &OP4_2, &OP4_3, &OP4_4, &OP4_5, &OP4_6, &OP4_7, nullptr},
        {&OP5, &OP5_2, &OP5_3, &OP5_4, &OP5_5, &OP5_6, &OP5_7, nullptr},
    };
    for (const Object* o : rows[layout - 1]) {
        if (o) {
            setActiveIfAny(*o, true);
        }
    }
}

void startNewDay::requestInterstitial() {
    // Without an ads object the handle is empty and nothing happens, so callers need not check. An
    // object that was found has to carry AdsManager.
    if (engine::GameObject* a = ads_.get()) {
        require<AdsManager>(*this, "ads", a).RequestInterstitial();
    }
}

void startNewDay::showInterstitial() {
    if (engine::GameObject* a = ads_.get()) {
        require<AdsManager>(*this, "ads", a).ShowInterstitial();
    }
}

engine::Sequence startNewDay::GameStartRoutine() {
    engine::World& w = world();
    w.log().info("startNewDay: a game starts");
    // The setup's draws come from a stream split off the world's without taking from it, so that
    // for one seed the enemy and the house play the same whatever layout and piece place a game
    // draws.
    setupRandom_ = w.random();
    // The reseeding must stay ahead of the difficulty switch and the layout draw, which both take
    // numbers from this stream.
    setupRandom_.reseed(setupRandom_.next() ^ kSetupStream);
    AdsTimer = 0;
    engine::GameObject* adsObject = w.find("AdsManager");
    // A scene without this object is allowed: the empty handle turns later ad calls into no-ops.
    ads_ = adsObject ? adsObject->handle() : Object();

    // Normal, Easy and Practice show tavla and draw one of the three piece places; Hard and
    // Extreme do neither. A stored value outside the enum changes nothing.
    switch (static_cast<Difficulty>(setting(w, keys::DiffData))) {
    case Difficulty::Normal:
        setActiveIfAny(KnarrandeGolv, true);
        setActiveIfAny(tavla, true);
        drawPiecePlace();
        break;
    case Difficulty::Easy:
        setActiveIfAny(KnarrandeGolv, false);
        setActiveIfAny(tavla, true);
        drawPiecePlace();
        break;
    case Difficulty::Hard:
        setActiveIfAny(KnarrandeGolv, true);
        break;
    case Difficulty::Extreme:
        setActiveIfAny(KnarrandeGolvExtreme, true);
        setActiveIfAny(KnarrandeGolv, false);
        break;
    case Difficulty::Practice:
        setActiveIfAny(KnarrandeGolv, true);
        setActiveIfAny(tavla, true);
        setActiveIfAny(VexaMessage, true);
        drawPiecePlace();
        // The first tick comes after one second, then one each second. The string is the name
        // registerType gives the method, so the two have to be renamed together.
        invokeRepeating("PracticeAdTimer", 1, 1);
        break;
    default:
        break;
    }

    engine::Settings& settings = w.service<engine::Settings>();
    const int stored = settings.getInt(keys::randomNR);
    // A number is drawn only when nothing is stored yet. Otherwise the 0 passed on is ignored by
    // chooseLayout.
    const int drawn = stored == 0 ? setupRandom_.intInclusive(1, kLastLayout) : 0;
    if (const auto layout = chooseLayout(stored, drawn)) {
        if (stored == 0) {
            RandomNR = static_cast<float>(drawn);
        }
        showLayout(layout->shown);
        settings.setInt(keys::randomNR, layout->stored);
    }

    // A counter the scene has already set to another value is kept, which lets a game begin on a
    // later day.
    if (daysCounter == 0) {
        daysCounter = 1;
    }
    engine::RenderSettings::current(w).fog =
        setting(w, keys::fogOnExtreme) == 1 || setting(w, keys::fogOnOff) == 1;

    co_await engine::waitSeconds(kBeforeFirstCaption);
    if (auto* sound = requireIfSet<SoundEffectsPlayerInBed>(*this, "soundHolder", soundHolder)) {
        sound->startTextSound();
    }
    // This fade runs at whatever speed the scene gave the field; the code sets the speed itself
    // for the first time just before the fade-out.
    co_await FadeText1(0, 1, 0);
    co_await engine::waitSeconds(kCaptionShown);
    fadeTextSpeed = kFadeOutSpeed;
    if (auto* ambience = requireIfSet<backgroundSound>(*this, "soundHolder2", soundHolder2)) {
        ambience->fadeUp = true;
    }
    co_await FadeText1(1, 0, 0);

    setActiveIfAny(day1Text, false);
    if (auto* bed = requireIfSet<engine::Animation>(*this, "animationHolder", animationHolder)) {
        bed->crossFade(kBedClip);
    }
    setActiveIfAny(kliverUrBedLjud, true);
    const bool nightmare = setting(w, keys::NightMareOnOff) == 1;
    setActiveIfAny(bloodHanging, nightmare);
    setActiveIfAny(rats, nightmare);
    // Music plays when the setting is 0. Just one of the two holders is switched on, chosen by the
    // nightmare setting.
    if (setting(w, keys::musikOnOff) == 0) {
        setActiveIfAny(nightmare ? musicHolderNightmare : musicHolder, true);
    }
    // The fade takes 6 seconds and the wait below 11, so the picture is clear for about 5 seconds
    // before the in-bed object gives way to the player.
    if (engine::Image* black = blackScreenTexture.get()) {
        black->crossFadeAlpha(0, kBlackScreenFade);
    }
    co_await engine::waitSeconds(kWakeUp);

    setActiveIfAny(playerInBed, false);
    setActiveIfAny(Player, true);
    if (auto* cam = requireIfSet<engine::Camera>(*this, "clipPlaneHolder", clipPlaneHolder)) {
        cam->farClipPlane = setting(w, keys::fogOnOff) == 1 ? kFarClipWithFog : kFarClip;
    }
    setActiveIfAny(joystick, true);
    // The fade speed is still 1 from the caption's fade-out, so this takes about a second. The
    // knob ends just under half alpha, and the lines below then set knob and ring to full.
    co_await FadeJoy(0, kJoystickShown, 0);

    setAlpha(joystickTexture, 1);
    setAlpha(joystickRingTexture, 1);
    setActiveIfAny(crouchButton, true);
    setActiveIfAny(optionButton, true);
    // The enemy is enabled only now, when the player is out of bed and has the controls; any
    // earlier and it would be active during the wake-up.
    require<EnemyAIVexa>(*this, "Vexa", Vexa).setEnabled(true);
    setActiveIfAny(mittPrick, true);
    setActiveIfAny(kliverUrBedLjud, false);
    requestInterstitial();
}

void startNewDay::PracticeAdTimer() {
    ++AdsTimer;
    world().log().info("AdsTimer " + std::to_string(AdsTimer));
    // An exact match, so each round makes one request and raises the notice once. The gap up to
    // kPracticeShowAt gives the ad time to load and the player a warning.
    if (AdsTimer == kPracticeRequestAt) {
        requestInterstitial();
        setActiveIfAny(NotifUser, true);
    }
    if (AdsTimer >= kPracticeShowAt) {
        // The counter and the notice are reset even without an ads object, so the rounds go on
        // either way.
        AdsTimer = 0;
        setActiveIfAny(NotifUser, false);
        if (ads_.get()) {
            showInterstitial();
            world().log().info("Ads in Practice Mode");
        }
    }
}

// ---- the caption fades --------------------------------------------------------------------------

engine::Sequence startNewDay::fadeTextRoutine(ImageRef image, float from, float to) {
    // Runs t from 0 to 1 at fadeTextSpeed per second: a speed of 1 takes one second, a speed of 3
    // a third of one. The image handle is taken by value because a reference parameter could
    // dangle once the routine is suspended. With no image the fade still takes its full time, so
    // the scene keeps its pace.
    const engine::Handle<startNewDay> self = handleAs<startNewDay>();
    float t = 0;
    // The loop ends as soon as t reaches 1, so the exact end value is never written: a fade to 0
    // leaves a small rest. Callers cover this by switching the caption off or setting the alpha
    // themselves.
    while (t < 1) {
        setAlpha(image, from + (to - from) * t);
        co_await engine::nextFrame();
        const startNewDay& me = *self;
        // The speed is read anew each frame and shared by all fades, so changing it alters a fade
        // already running. At 0 or below t never reaches 1 and the waiting routine hangs.
        t += me.world().time().dt() * me.fadeTextSpeed;
    }
}

// The third argument has no name and no effect; callers pass 0. This wrapper and the ones below
// only choose the image and return the shared routine's sequence for the caller to await.
engine::Sequence startNewDay::FadeText1(float from, float to, float) {
    return fadeTextRoutine(day1, from, to);
}
engine::Sequence startNewDay::FadeText2(float from, float to, float) {
    return fadeTextRoutine(day2, from, to);
}
engine::Sequence startNewDay::FadeText3(float from, float to, float) {
    return fadeTextRoutine(day3, from, to);
}
engine::Sequence startNewDay::FadeText4(float from, float to, float) {
    return fadeTextRoutine(day4, from, to);
}
engine::Sequence startNewDay::FadeText5(float from, float to, float) {
    return fadeTextRoutine(day5, from, to);
}
engine::Sequence startNewDay::FadeText5LD(float from, float to, float) {
    return fadeTextRoutine(day5LastDay, from, to);
}
engine::Sequence startNewDay::FadeText6(float from, float to, float) {
    return fadeTextRoutine(day6, from, to);
}
engine::Sequence startNewDay::FadeJoy(float from, float to, float) {
    return fadeTextRoutine(joystickTexture, from, to);
}

// ---- a new day ----------------------------------------------------------------------------------

engine::Sequence startNewDay::returnTeddy() {
    const engine::GameObject* templ = Teddy.get();
    // Nothing is returned once orlithAppeard is set, or when the template or the target position
    // is missing.
    if (orlithAppeard || !templ || !TeddyPos.get()) {
        co_return;
    }
    // Copies carry the template's name with "(Clone)"; the returned one takes the plain name.
    const std::string name = templ->name();
    engine::GameObject* dropped = world().find(name + "(Clone)");
    if (!dropped) {
        co_return;
    }
    // The dropped copy is removed before the new one is made, so there is one teddy. The new copy
    // stands at TeddyPos with that object's rotation.
    world().destroy(*dropped);
    world().instantiate(*templ, TeddyPos->position(), TeddyPos->rotation());
    co_await engine::waitSeconds(kTeddyRename);
    // The copy is looked up again by name after the wait, so no pointer is held across it. With
    // the plain name it is no longer found on the next day unless another copy has been dropped,
    // and a teddy still in its place is left alone.
    if (engine::GameObject* copy = world().find(name + "(Clone)")) {
        copy->setName(name);
    }
}

void startNewDay::rearm() {
    setAlpha(joystickTexture, 1);
    setAlpha(joystickRingTexture, 1);
    setActiveIfAny(crouchButton, true);
    setActiveIfAny(optionButton, true);
    setActiveIfAny(allBedButtons, true);
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    // The enemy is switched on before its state is cleared, but no wait falls in between, so the
    // whole reset happens within one step. The timers and flags here would otherwise carry the
    // previous day's hunt into the new one.
    enemy.setEnabled(true);
    enemy.timerBed = 0;
    enemy.playerNearVexa = false;
    enemy.playerHaveTeddy = false;
    if (auto* eye = requireIfSet<engine::MeshRenderer>(*this, "VexaEyeColor", VexaEyeColor)) {
        eye->color = engine::Color{0.588f, 0.588f, 0.588f, 0};
    }
    setActiveIfAny(mittPrick, true);
    setActiveIfAny(kliverUrBedLjud, false);
    enemy.playerHiding = false;
    enemy.vexaInBastu = false;
    enemy.bastuTimer = kBastuTimer;
    enemy.bastuDoorTimer = kBastuDoorTimer;
    enemy.bastuTimeOff = false;
}

void startNewDay::daysOut() {
    engine::World& w = world();
    engine::GameObject* controller = gameController.get();
    if (!controller) {
        w.log().warning("startNewDay on \"" + gameObject().path() +
                        "\": the days are out but no gameController holds the game-over scenes");
        return;
    }
    if (setting(w, keys::DiffData) == static_cast<int>(Difficulty::Practice)) {
        // Practice has its own ending and returns before the stored scene is touched, so it does
        // not advance the rotation. The sequence belongs to playerDead but is started on this
        // component.
        startSequence(
            require<playerDead>(*this, "gameController", gameController).gameOverNoVexa());
        return;
    }
    engine::Settings& settings = w.service<engine::Settings>();
    const auto choice = chooseGameOver(settings.getInt(keys::DiffGOsceneData));
    if (!choice) {
        return;
    }
    // The next game's scene is stored before this one starts.
    settings.setInt(keys::DiffGOsceneData, choice->stored);
    playerDead& scenes = require<playerDead>(*this, "gameController", gameController);
    switch (choice->scene) {
    case 1:
        startSequence(scenes.startEndScene());
        break;
    case 2:
        startSequence(scenes.startEndScene2());
        break;
    case 3:
        startSequence(scenes.startEndScene3());
        break;
    default:
        // Scene 4 is a plain call, not a sequence: it switches on an object that runs the scene by
        // itself.
        scenes.startEndScene4();
        break;
    }
}

engine::Sequence startNewDay::newDay() {
    const engine::Handle<startNewDay> self = handleAs<startNewDay>();
    engine::World& w = world();
    daysCounter += 1;
    // The plan is fixed here, before the first wait, so pieces placed or settings changed during
    // the wake-up do not alter the day that is under way.
    const DayPlan plan = planDay(static_cast<int>(daysCounter), setting(w, keys::DiffData),
                                 allPiecesInPlace(), setting(w, keys::ADSon));
    if (plan.kind == DayPlan::Kind::DaysOut) {
        daysOut();
        co_return;
    }
    if (plan.kind == DayPlan::Kind::Nothing) {
        // The counter has already moved on, so a day cancelled by the ad switch is used up and the
        // next call plans the day after it.
        if (plan.requestsInterstitial) {
            requestInterstitial();
        }
        co_return;
    }

    using C = DayPlan::Caption;
    // Maps the caption to its fade, for use in both directions. The default serves day 6; plans
    // without a caption have already returned above.
    const auto fade = [self](C caption, float from, float to) {
        startNewDay& s = *self;
        switch (caption) {
        case C::Day2:
            return s.FadeText2(from, to, 0);
        case C::Day3:
            return s.FadeText3(from, to, 0);
        case C::Day4:
            return s.FadeText4(from, to, 0);
        case C::Day5:
            return s.FadeText5(from, to, 0);
        case C::Day5LastDay:
            return s.FadeText5LD(from, to, 0);
        default:
            return s.FadeText6(from, to, 0);
        }
    };
    // Indexed by the caption's enum value, so the order must follow the enum. The entry is
    // dereferenced unchecked below, which works because each plan that gets this far names a
    // caption.
    const Object* captionObjects[] = {nullptr,   &day2Text,        &day3Text, &day4Text,
                                      &day5Text, &day5LastDayText, &day6Text};
    const int day = static_cast<int>(daysCounter);

    fadeTextSpeed = kLaterFadeInSpeed;
    if (auto* sound = requireIfSet<SoundEffectsPlayerInBed>(*this, "soundHolder", soundHolder)) {
        sound->startTextSound();
    }
    co_await fade(plan.caption, 0, 1);
    co_await engine::waitSeconds(kCaptionShown);
    // On days 2, 3, 4 and 6 the teddy goes back while the caption is still up, which can hold it
    // half a second longer. Day 5 does this after the fade-out instead.
    if (plan.teddyBeforeFadeOut) {
        co_await self->returnTeddy();
    }
    self->fadeTextSpeed = kFadeOutSpeed;
    if (auto* ambience = requireIfSet<backgroundSound>(*self, "soundHolder2", self->soundHolder2)) {
        ambience->fadeUp = true;
    }
    co_await fade(plan.caption, 1, 0);

    startNewDay& me = *self;
    setActiveIfAny(*captionObjects[static_cast<int>(plan.caption)], false);
    if (day == 5) {
        co_await me.returnTeddy();
    }
    startNewDay& m = *self;
    // The door gets its locked tag before the black screen starts to fade. Practice leaves the
    // door as it is.
    if (day == 3 && setting(w, keys::DiffData) != static_cast<int>(Difficulty::Practice)) {
        if (engine::GameObject* door = m.doorRoom2.get()) {
            door->setTag(std::string(doortags::kInnerLocked));
        }
    }
    if (auto* bed = requireIfSet<engine::Animation>(m, "animationHolder", m.animationHolder)) {
        bed->crossFade(plan.wakeUpClip);
        bed->state(kBedClip).setSpeed(1);
    }
    setActiveIfAny(m.kliverUrBedLjud, true);
    if (day == 4 || day == 6) {
        setActiveIfAny(m.bloodscreenDay4, true);
        setActiveIfAny(m.bloodOnBed, true);
    }
    if (engine::Image* black = m.blackScreenTexture.get()) {
        black->crossFadeAlpha(0, kBlackScreenFade);
    }
    co_await engine::waitSeconds(kWakeUp);

    startNewDay& n = *self;
    setActiveIfAny(n.playerInBed, false);
    setActiveIfAny(n.Player, true);
    const bool day2 = day == 2;
    const bool day3 = day == 3;
    if (day2) {
        setActiveIfAny(n.haveToLeaveText, true);
    }
    if (day2 || day3) {
        auto& controller = require<FPSControllerNEW>(n, "Player", n.Player);
        auto& steps = require<Footsteps>(n, "playerCam", n.playerCam);
        // On day 2 this sets day2; on day 3 it clears day2 and sets day3 in its place. From day 4
        // on neither flag is touched here, so day3 stays set. The controller and the footsteps
        // must agree, so both change together.
        controller.day2 = day2;
        steps.day2 = day2;
        if (day3) {
            controller.day3 = true;
            steps.day3 = true;
        }
    }
    setActiveIfAny(n.joystick, true);
    co_await n.FadeJoy(0, kJoystickShown, 0);

    startNewDay& r = *self;
    // Called after the knob's fade, since it sets the alpha to full and a fade still running would
    // overwrite that.
    r.rearm();
    // True only for days 3 and 5 with the ad switch at 0. The audio service is optional, but the
    // time scale is reset regardless.
    if (plan.restoresAudioAndTime) {
        if (auto* audio = w.findService<engine::AudioService>()) {
            audio->setPaused(false);
        }
        w.time().timeScale = 1;
    }
    if (day == 4) {
        if (auto* source = r.getComponent<engine::AudioSource>()) {
            source->playOneShot(r.SquidSound);
        }
    }
    if (plan.requestsInterstitial) {
        r.requestInterstitial();
    }
}

void startNewDay::registerType(engine::World& world) {
    using S = startNewDay;
    auto t = world.types().add<S>("startNewDay");
    // The strings are the names the fields are bound under, so a renamed member should keep its
    // string. Each expects applies to the field just before it and states which component the
    // assigned object has to carry.
    t.field("fadeTextSpeed", &S::fadeTextSpeed)
        .field("blackScreenTexture", &S::blackScreenTexture)
        .field("NotifUser", &S::NotifUser)
        .field("bloodOnBed", &S::bloodOnBed)
        .field("bloodscreenDay4", &S::bloodscreenDay4)
        .field("day1", &S::day1)
        .field("day2", &S::day2)
        .field("day3", &S::day3)
        .field("day4", &S::day4)
        .field("day5", &S::day5)
        .field("day1Text", &S::day1Text)
        .field("day2Text", &S::day2Text)
        .field("day3Text", &S::day3Text)
        .field("day4Text", &S::day4Text)
        .field("day5Text", &S::day5Text)
        .field("day5LastDay", &S::day5LastDay)
        .field("day5LastDayText", &S::day5LastDayText)
        .field("day6", &S::day6)
        .field("day6Text", &S::day6Text)
        .field("animationHolder", &S::animationHolder)
        .expects<engine::Animation>()
        .field("playerInBed", &S::playerInBed)
        .field("Player", &S::Player)
        .expects<FPSControllerNEW>()
        .field("playerCam", &S::playerCam)
        .expects<Footsteps>()
        .field("clipPlaneHolder", &S::clipPlaneHolder)
        .expects<engine::Camera>()
        .field("joystick", &S::joystick)
        .field("joystickTexture", &S::joystickTexture)
        .field("joystickRingTexture", &S::joystickRingTexture)
        .field("crouchButton", &S::crouchButton)
        .field("optionButton", &S::optionButton)
        .field("allBedButtons", &S::allBedButtons)
        .field("mittPrick", &S::mittPrick)
        .field("Vexa", &S::Vexa)
        .expects<EnemyAIVexa>()
        .field("VexaEyeColor", &S::VexaEyeColor)
        .expects<engine::MeshRenderer>()
        .field("daysCounter", &S::daysCounter)
        .field("doorRoom2", &S::doorRoom2)
        .field("gameController", &S::gameController)
        .field("soundHolder", &S::soundHolder)
        .expects<SoundEffectsPlayerInBed>()
        .field("soundHolder2", &S::soundHolder2)
        .expects<backgroundSound>()
        .field("musicHolder", &S::musicHolder)
        .field("musicHolderNightmare", &S::musicHolderNightmare)
        .field("kliverUrBedLjud", &S::kliverUrBedLjud)
        .field("haveToLeaveText", &S::haveToLeaveText)
        .field("KnarrandeGolv", &S::KnarrandeGolv)
        .field("KnarrandeGolvExtreme", &S::KnarrandeGolvExtreme)
        .field("RandomNR", &S::RandomNR)
        .field("OP1", &S::OP1)
        .field("OP1_2", &S::OP1_2)
        .field("OP1_3", &S::OP1_3)
        .field("OP1_4", &S::OP1_4)
        .field("OP1_5", &S::OP1_5)
        .field("OP1_6", &S::OP1_6)
        .field("OP1_7", &S::OP1_7)
        .field("OP1_8", &S::OP1_8)
        .field("OP2", &S::OP2)
        .field("OP2_2", &S::OP2_2)
        .field("OP2_3", &S::OP2_3)
        .field("OP2_4", &S::OP2_4)
        .field("OP2_5", &S::OP2_5)
        .field("OP2_6", &S::OP2_6)
        .field("OP3", &S::OP3)
        .field("OP3_2", &S::OP3_2)
        .field("OP3_3", &S::OP3_3)
        .field("OP3_4", &S::OP3_4)
        .field("OP3_5", &S::OP3_5)
        .field("OP3_6", &S::OP3_6)
        .field("OP4", &S::OP4)
        .field("OP4_2", &S::OP4_2)
        .field("OP4_3", &S::OP4_3)
        .field("OP4_4", &S::OP4_4)
        .field("OP4_5", &S::OP4_5)
        .field("OP4_6", &S::OP4_6)
        .field("OP4_7", &S::OP4_7)
        .field("OP5", &S::OP5)
        .field("OP5_2", &S::OP5_2)
        .field("OP5_3", &S::OP5_3)
        .field("OP5_4", &S::OP5_4)
        .field("OP5_5", &S::OP5_5)
        .field("OP5_6", &S::OP5_6)
        .field("OP5_7", &S::OP5_7)
        .field("RandomNRTavelbitar", &S::RandomNRTavelbitar)
        .field("tavla", &S::tavla)
        .field("tavelbit1", &S::tavelbit1)
        .field("tavelbit2", &S::tavelbit2)
        .field("tavelbit3", &S::tavelbit3)
        .field("tavelbit4", &S::tavelbit4)
        .field("allaTavelbitarOnPlace", &S::allaTavelbitarOnPlace)
        .field("playerGetExtraDay", &S::playerGetExtraDay)
        .expects<VexaGoneText>()
        .field("tavelBitPlace1", &S::tavelBitPlace1)
        .field("tavelBitPlace2", &S::tavelBitPlace2)
        .field("tavelBitPlace3", &S::tavelBitPlace3)
        .field("Teddy", &S::Teddy)
        .field("TeddyPos", &S::TeddyPos)
        .field("orlithAppeard", &S::orlithAppeard)
        .field("orlithMomAppeard", &S::orlithMomAppeard)
        .field("VexaMessage", &S::VexaMessage)
        .field("bloodHanging", &S::bloodHanging)
        .field("rats", &S::rats)
        .field("AdsTimer", &S::AdsTimer)
        .field("SquidSound", &S::SquidSound)
        .method("newDay", &S::newDay)
        .method("GameStartRoutine", &S::GameStartRoutine)
        .method("PracticeAdTimer", &S::PracticeAdTimer);
}

// ---- the companions -----------------------------------------------------------------------------

void SoundEffectsPlayerInBed::startTextSound() {
    // The source on this same object is used, and its clip is replaced on each call, so another
    // sound set on it would be lost. Both wake-up routines call this just before their caption
    // fades in.
    auto& source = requireBeside<engine::AudioSource>(*this);
    source.clip = startText;
    source.play();
}

void SoundEffectsPlayerInBed::registerType(engine::World& world) {
    world.types()
        .add<SoundEffectsPlayerInBed>("SoundEffectsPlayerInBed")
        .field("startText", &SoundEffectsPlayerInBed::startText)
        .method("startTextSound", &SoundEffectsPlayerInBed::startTextSound);
}

namespace {

// Draws 1 to N, switches on that place and returns the number: a draw of 2 picks index 1. The
// other places are left as the scene has them. N must be written out at the call, as it cannot be
// deduced from a braced list. These draws come from the world's own stream, so adding one shifts
// later draws for the same seed.
template <size_t N>
int drawPlace(engine::World& w, const std::array<const engine::Handle<engine::GameObject>*, N>& p) {
    const int n = w.random().intInclusive(1, static_cast<int>(N));
    setActiveIfAny(*p[static_cast<size_t>(n - 1)], true);
    return n;
}

} // namespace

void RandomKeyPlace::start() {
    number = drawPlace<3>(world(), {&keyPlace1, &keyPlace2, &keyPlace3});
}

void RandomKeyPlace::registerType(engine::World& world) {
    world.types()
        .add<RandomKeyPlace>("RandomKeyPlace")
        .field("keyPlace1", &RandomKeyPlace::keyPlace1)
        .field("keyPlace2", &RandomKeyPlace::keyPlace2)
        .field("keyPlace3", &RandomKeyPlace::keyPlace3)
        .field("number", &RandomKeyPlace::number);
}

void RandomKofotPlace::start() {
    number = drawPlace<3>(world(), {&kofotPlace1, &kofotPlace2, &kofotPlace3});
}

void RandomKofotPlace::registerType(engine::World& world) {
    world.types()
        .add<RandomKofotPlace>("RandomKofotPlace")
        .field("kofotPlace1", &RandomKofotPlace::kofotPlace1)
        .field("kofotPlace2", &RandomKofotPlace::kofotPlace2)
        .field("kofotPlace3", &RandomKofotPlace::kofotPlace3)
        .field("number", &RandomKofotPlace::number);
}

void RandomDunkPlace::start() {
    number = drawPlace<4>(world(), {&dunkPlace1, &dunkPlace2, &dunkPlace3, &dunkPlace4});
}

void RandomDunkPlace::registerType(engine::World& world) {
    world.types()
        .add<RandomDunkPlace>("RandomDunkPlace")
        .field("dunkPlace1", &RandomDunkPlace::dunkPlace1)
        .field("dunkPlace2", &RandomDunkPlace::dunkPlace2)
        .field("dunkPlace3", &RandomDunkPlace::dunkPlace3)
        .field("dunkPlace4", &RandomDunkPlace::dunkPlace4)
        .field("number", &RandomDunkPlace::number);
}

void CountBooks::update() {
    if (engine::Text* text = bookText.get()) {
        text->text = std::to_string(books) + " / " + std::to_string(kAllBooks);
    }
    // findAllBooks makes this happen once; without it travelDown would be set again each frame. It
    // is set even when there is no sign to show.
    if (books == kAllBooks && !findAllBooks) {
        findAllBooks = true;
        if (engine::GameObject* sign = allaBooksSkylt.get()) {
            sign->setActive(true);
            require<TextInactivate>(*this, "allaBooksSkylt", allaBooksSkylt).travelDown = true;
        }
    }
}

void CountBooks::countUpBooks() {
    // Only the number changes here; the next update refreshes the text and checks for the full
    // count.
    ++books;
}

void CountBooks::registerType(engine::World& world) {
    world.types()
        .add<CountBooks>("CountBooks")
        .field("books", &CountBooks::books)
        .field("bookText", &CountBooks::bookText)
        .field("findAllBooks", &CountBooks::findAllBooks)
        .field("allaBooksSkylt", &CountBooks::allaBooksSkylt)
        .expects<TextInactivate>()
        .method("countUpBooks", &CountBooks::countUpBooks);
}

void CountKeys::update() {
    // The text sits on the keyCounterParent object itself and is rewritten each frame, so the
    // counting methods need not touch it.
    if (auto* text = requireIfSet<engine::Text>(*this, "keyCounterParent", keyCounterParent)) {
        text->text = std::to_string(keys);
    }
}

void CountKeys::countUpkeys() {
    ++keys;
}

void CountKeys::countDownkeys() {
    // There is no floor at 0, so a caller must make sure a key is held before using one up.
    --keys;
}

void CountKeys::registerType(engine::World& world) {
    world.types()
        .add<CountKeys>("CountKeys")
        .field("keys", &CountKeys::keys)
        .field("keyCounterParent", &CountKeys::keyCounterParent)
        .expects<engine::Text>()
        .method("countUpkeys", &CountKeys::countUpkeys)
        .method("countDownkeys", &CountKeys::countDownkeys);
}

void BetweenScenesValues::awake() {
    // Done in awake, so the object is already marked to survive before a later scene load could
    // remove it with the old scene.
    world().keepAcrossLoads(gameObject());
}

void BetweenScenesValues::registerType(engine::World& world) {
    world.types().add<BetweenScenesValues>("BetweenScenesValues");
}

} // namespace game
