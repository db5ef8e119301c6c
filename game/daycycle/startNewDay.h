#pragma once
// The day sequencer, on the game controller. When the game scene starts it sets the game up from
// the stored difficulty and options (creaking floors, the painting and its piece place, the
// practice notice and ad counter, one of five item layouts, fog), shows the day-1 caption and
// wakes the player. Every later day is begun by `newDay`, which the end of day (or the catch under
// a bed) starts once per ended day: it counts the day, shows that day's caption, returns a dropped
// teddy, wakes the player in bed and re-arms the enemy; when the days are out it starts one of
// the game-over cut scenes. Each frame it watches the four painting pieces that grant a sixth day.
//
// Also the small companions of the game start: the caption sound, the random item places, the
// book and key counters and the kept between-scenes object.
#include <array>
#include <optional>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace engine {
class Image;
class Text;
class World;
} // namespace engine

namespace game {

// What a new day does, by the day it becomes (a pure lookup, tested as a table).
struct DayPlan {
    enum class Caption { None, Day2, Day3, Day4, Day5, Day5LastDay, Day6 };
    enum class Kind { Day, DaysOut, Nothing };
    Kind kind = Kind::Nothing;
    Caption caption = Caption::None;
    std::string_view wakeUpClip;
    bool teddyBeforeFadeOut = false; // days 2, 3, 4 and 6; day 5 returns it after the fade-out
    bool requestsInterstitial = false;
    bool restoresAudioAndTime = false; // days 3 and 5
};
// `day` is the new value of the counter; `difficulty` is "DiffData", `adsOn` is "ADSon".
DayPlan planDay(int day, int difficulty, bool allPieces, int adsOn);

// The layout the game shows for a stored "randomNR" and what it stores; nullopt shows none and
// stores nothing. `drawn` is the layout drawn for a stored 0.
struct LayoutChoice {
    int shown = 0;
    int stored = 0;
};
std::optional<LayoutChoice> chooseLayout(int storedRandomNR, int drawn);

// The cut scene that plays for a stored "DiffGOsceneData" (4, 3, 2, 1) and the value stored
// before it starts.
struct GameOverChoice {
    int scene = 0;
    int stored = 0;
};
std::optional<GameOverChoice> chooseGameOver(int storedDiffGOsceneData);

class startNewDay : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using ImageRef = engine::Handle<engine::Image>;
    using Point = engine::Handle<engine::Transform>;

    static constexpr int kPracticeRequestAt = 30; // seconds of the practice ad counter
    static constexpr int kPracticeShowAt = 41;

    float fadeTextSpeed = 1; // rate of the caption fades, read on every frame of a fade
    ImageRef blackScreenTexture;
    Object NotifUser;
    Object bloodOnBed, bloodscreenDay4;
    ImageRef day1, day2, day3, day4, day5;
    Object day1Text, day2Text, day3Text, day4Text, day5Text;
    ImageRef day5LastDay;
    Object day5LastDayText;
    ImageRef day6;
    Object day6Text;
    Object animationHolder; // the in-bed clips "PlayerInBed", "PlayerInBed2", "PlayerInBed3"
    Object playerInBed;
    Object Player;
    Point playerCam;
    Object clipPlaneHolder;
    Object joystick;
    ImageRef joystickTexture, joystickRingTexture;
    Object crouchButton, optionButton, allBedButtons, mittPrick;
    Object Vexa;
    Object VexaEyeColor;
    float daysCounter = 0;
    Object doorRoom2;
    Object gameController; // carries playerDead
    Object soundHolder;    // carries SoundEffectsPlayerInBed
    Object soundHolder2;   // carries the ambience backgroundSound
    Object musicHolder, musicHolderNightmare;
    Object kliverUrBedLjud;
    Object haveToLeaveText;
    Object KnarrandeGolv, KnarrandeGolvExtreme;
    float RandomNR = 0;
    Object OP1, OP1_2, OP1_3, OP1_4, OP1_5, OP1_6, OP1_7, OP1_8;
    Object OP2, OP2_2, OP2_3, OP2_4, OP2_5, OP2_6;
    Object OP3, OP3_2, OP3_3, OP3_4, OP3_5, OP3_6;
    Object OP4, OP4_2, OP4_3, OP4_4, OP4_5, OP4_6, OP4_7;
    Object OP5, OP5_2, OP5_3, OP5_4, OP5_5, OP5_6, OP5_7;
    float RandomNRTavelbitar = 0;
    Object tavla;
    bool tavelbit1 = false, tavelbit2 = false, tavelbit3 = false, tavelbit4 = false;
    bool allaTavelbitarOnPlace = false;
    Object playerGetExtraDay;
    Object tavelBitPlace1, tavelBitPlace2, tavelBitPlace3;
    Object Teddy; // the teddy template
    Point TeddyPos;
    bool orlithAppeard = false;
    bool orlithMomAppeard = false;
    Object VexaMessage;
    Object bloodHanging, rats;
    int AdsTimer = 0;
    engine::AssetRef<engine::AudioClip> SquidSound;

    void start() override;
    // The painting pieces.
    void update() override;

    engine::Sequence GameStartRoutine();
    // One ended day; its callers start it once per day, after the game start.
    engine::Sequence newDay();
    // The caption fades (the third argument has no effect).
    engine::Sequence FadeText1(float from, float to, float unused);
    engine::Sequence FadeText2(float from, float to, float unused);
    engine::Sequence FadeText3(float from, float to, float unused);
    engine::Sequence FadeText4(float from, float to, float unused);
    engine::Sequence FadeText5(float from, float to, float unused);
    engine::Sequence FadeText5LD(float from, float to, float unused);
    engine::Sequence FadeText6(float from, float to, float unused);
    engine::Sequence FadeJoy(float from, float to, float unused);
    // Called by name every second in practice mode.
    void PracticeAdTimer();

    bool allPiecesInPlace() const { return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4; }

    static void registerType(engine::World& world);

private:
    engine::Sequence fadeTextRoutine(ImageRef image, float from, float to);
    engine::Sequence returnTeddy();
    void showLayout(int layout);
    void drawPiecePlace();
    void requestInterstitial();
    void showInterstitial();
    void daysOut();
    void rearm();

    Object ads_; // the advertising manager's object, looked up when the game starts
    engine::Random setupRandom_;
};

// The caption sound, on the caption's sound holder.
class SoundEffectsPlayerInBed : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> startText;

    void startTextSound();
    static void registerType(engine::World& world);
};

// One of the alternative places of an item, drawn when the scene starts.
class RandomKeyPlace : public engine::Component {
public:
    engine::Handle<engine::GameObject> keyPlace1, keyPlace2, keyPlace3;
    int number = 0;

    void start() override;
    static void registerType(engine::World& world);
};

class RandomKofotPlace : public engine::Component {
public:
    engine::Handle<engine::GameObject> kofotPlace1, kofotPlace2, kofotPlace3;
    int number = 0;

    void start() override;
    static void registerType(engine::World& world);
};

class RandomDunkPlace : public engine::Component {
public:
    engine::Handle<engine::GameObject> dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4;
    int number = 0;

    void start() override;
    static void registerType(engine::World& world);
};

// Counters for bindings in the scene data.
class CountBooks : public engine::Component {
public:
    static constexpr int kAllBooks = 8;
    int books = 0;
    engine::Handle<engine::Text> bookText;
    bool findAllBooks = false;
    engine::Handle<engine::GameObject> allaBooksSkylt; // carries a TextInactivate

    void update() override;
    void countUpBooks();
    static void registerType(engine::World& world);
};

class CountKeys : public engine::Component {
public:
    int keys = 0;
    engine::Handle<engine::GameObject> keyCounterParent; // carries a Text

    void update() override;
    void countUpkeys();
    void countDownkeys();
    static void registerType(engine::World& world);
};

// Kept across scene loads; nothing else.
class BetweenScenesValues : public engine::Component {
public:
    void awake() override;
    static void registerType(engine::World& world);
};

} // namespace game
