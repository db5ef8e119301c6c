#pragma once
// The option widgets of the menu's play panel (and of the in-game option menu). Each writes its
// settings key the moment the player changes it; readers read the key when they need it.
//
// Widget values set by code raise value-changed only on a real change (engine/ui), so the
// start-up mirroring of a widget runs its handler only when the widget showed something else.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/render/TextureImage.h"

namespace engine {
class Dropdown;
class Slider;
class Text;
class Toggle;
class World;
} // namespace engine

namespace game {

// The difficulty dropdown. Its options, by index: 0 extreme, 1 hard, 2 normal, 3 easy,
// 4 practice; "DiffData" holds 3, 2, 0, 1, 4 for them.
class dropDownOptions : public engine::Component {
public:
    bool easyModeOn = false, normalModeOn = false, hardModeOn = false, extremeModeOn = false;
    engine::Handle<engine::Text> LabelToBeFixed;
    bool practiseModeOn = false;
    engine::Handle<engine::Dropdown> dropdownOptions;

    // The dropdown option that shows a "DiffData" value; -1 for a value that is no difficulty.
    static int optionOf(int diffData);

    void start() override;
    void diffOptions();
    static void registerType(engine::World& world);
};

// Shows the caption of the chosen difficulty; on extreme the fog and lock toggles show on and
// cannot be used (their keys keep what the player chose).
class DiffEasyTextCheck : public engine::Component {
public:
    engine::Handle<engine::GameObject> diffEasyText, diffHardText, diffNormalText, diffExtremeText,
        diffPractiseText;
    engine::Handle<engine::Toggle> darkerToggle, extraLockToggle;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);

private:
    void lockToggles(bool locked);
};

// The four on/off toggles. Each sits on its toggle's object, listens to it from its start and
// sets it from its key.
class OptionToggle : public engine::Component {
public:
    void start() override;

protected:
    engine::Toggle& toggle() const;
    // What a change of the toggle does: sets the toggle to the state it has (the engine raises no
    // event for that) and writes the key.
    virtual void apply(bool on) = 0;
    // The toggle from the key.
    virtual void mirror() = 0;

private:
    engine::Handle<engine::Toggle> m_Toggle;
};

// "fogOnOff": on writes 1 only while "fogOnExtreme" is 0; off writes 0. Mirrored each frame.
class FogOnOff : public OptionToggle {
public:
    void update() override { mirror(); }
    static void registerType(engine::World& world);

protected:
    void apply(bool on) override;
    void mirror() override;
};

// "twoLocksOnOff", as the fog toggle.
class LocksOnOff : public OptionToggle {
public:
    void update() override { mirror(); }
    static void registerType(engine::World& world);

protected:
    void apply(bool on) override;
    void mirror() override;
};

// "NightMareOnOff"; `extraScaryText` shows exactly while the toggle is on.
class nightmareOnOff : public OptionToggle {
public:
    engine::Handle<engine::GameObject> extraScaryText;
    void update() override;
    static void registerType(engine::World& world);

protected:
    void apply(bool on) override;
    void mirror() override;
};

// "musikOnOff" (inverted: 0 plays): on plays the music of `musicHolder`, off stops it.
// Mirrored at start only.
class ClickOnOffMusic : public OptionToggle {
public:
    engine::Handle<engine::GameObject> musicHolder;
    static void registerType(engine::World& world);

protected:
    void apply(bool on) override;
    void mirror() override;
};

// Two music buttons over the menu music's own audio source.
class stopMusik : public engine::Component {
public:
    bool musicOnOff = true;
    void start() override;
    void turnOn();
    void turnOff();
    static void registerType(engine::World& world);
};

// The graphics dropdown: option = engine quality level (0 low, 1 medium, 2 high). Every start
// shows medium and stores 0, so a choice lasts until its scene loads again.
class graphicsSettings : public engine::Component {
public:
    engine::Handle<engine::Dropdown> dropdownOptions;
    engine::Handle<engine::GameObject> varningTextHigh, varningTextMedium;
    engine::Handle<engine::Text> QualityTextToBeFixed;

    void start() override;
    void SetQuality(int level);
    // The dropdown's value-changed binding: the level it shows.
    void SetQualityFromDropdown();
    static void registerType(engine::World& world);
};

// Applies the stored graphics choice when its scene starts.
class setGameQuality : public engine::Component {
public:
    // The engine quality level of a "graphSettings" value; -1 leaves the level as it is.
    static int levelOf(int graphSettings);
    void start() override;
    static void registerType(engine::World& world);
};

// Nightmare mode's texture on the renderer of its object (the second: on its second renderer).
class changeTextureNightmare : public engine::Component {
public:
    engine::AssetRef<engine::TextureImage> normalTexture, nightmareTexture;
    void start() override;
    static void registerType(engine::World& world);
};
class changeTextureNightmareSecond : public engine::Component {
public:
    engine::AssetRef<engine::TextureImage> normalTexture, nightmareTexture;
    void start() override;
    static void registerType(engine::World& world);
};

// The look-sensitivity slider (10 to 600) on its Slider widget. It keeps the kept holder's
// value up to date every frame and stores each change at once (whole numbers), so a choice made
// in the menu reaches the game scene's own holder, which reads the store.
class SensitivitySlider : public engine::Component {
public:
    float hSliderValue = 0;
    engine::Handle<engine::GameObject> savedValue;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);
};

void registerOptionWidgetTypes(engine::World& world);

} // namespace game
