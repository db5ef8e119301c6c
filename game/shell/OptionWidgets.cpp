/*
 * Connects the option screen's widgets to integer settings and applies those settings when a scene
 * starts. Each widget reads its setting in start to show the stored choice and writes it back when
 * the player changes it; other components read the settings, not the widgets. Several settings use
 * a different numbering from the widget that edits them, so each mapping exists in both directions
 * and the two must agree. Extreme difficulty also sets fogOnExtreme, which forces the fog and lock
 * toggles on without replacing the player's stored choice.
 */
#include "game/shell/OptionWidgets.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/shell/ArabicFix.h"
#include "game/shell/ShellRefs.h"
#include "game/shell/saveSensitivityData.h"

namespace game {

namespace {

engine::Settings& settings(const engine::Component& c) {
    return c.world().service<engine::Settings>();
}

int key(const engine::Component& c, std::string_view k) {
    return settings(c).getInt(k);
}

// Reads the label and writes the shaped text back into it, so it works on whatever caption is
// there at the call.
void shapeCaption(const engine::Component& c, std::string_view field,
                  const engine::Handle<engine::Text>& caption) {
    engine::Text& t = require<engine::Text>(c, field, caption);
    t.text = fixArabic(t.text);
}

// The rows of the difficulty dropdown, top to bottom. They differ from the numbers stored in
// DiffData, and kChoices in diffOptions is indexed by them.
constexpr int kExtremeOption = 0, kHardOption = 1, kNormalOption = 2, kEasyOption = 3,
              kPracticeOption = 4;

} // namespace

// ---- difficulty

int dropDownOptions::optionOf(int diffData) {
    switch (diffData) {
    case 0:
        return kNormalOption;
    case 1:
        return kEasyOption;
    case 2:
        return kHardOption;
    case 3:
        return kExtremeOption;
    case 4:
        return kPracticeOption;
    default:
        return -1;
    }
}

void dropDownOptions::start() {
    world().time().timeScale = 1;
    if (const int option = optionOf(key(*this, keys::DiffData)); option >= 0) {
        require<engine::Dropdown>(*this, "dropdownOptions", dropdownOptions).setValue(option);
    }
}

void dropDownOptions::diffOptions() {
    const int option = require<engine::Dropdown>(*this, "dropdownOptions", dropdownOptions).value();
    struct Choice {
        int diffData;
        bool dropDownOptions::*flag;
    };
    // Ordered by dropdown row, so the entries must stay in the order of the option constants. Row
    // 1 (hard) stores 2.
    static constexpr Choice kChoices[] = {{3, &dropDownOptions::extremeModeOn},
                                          {2, &dropDownOptions::hardModeOn},
                                          {0, &dropDownOptions::normalModeOn},
                                          {1, &dropDownOptions::easyModeOn},
                                          {4, &dropDownOptions::practiseModeOn}};
    // Checked before anything is written, so an unexpected row changes neither settings nor flags.
    if (option < 0 || option >= static_cast<int>(std::size(kChoices))) {
        return;
    }
    const Choice& choice = kChoices[option];
    settings(*this).setInt(keys::DiffData, choice.diffData);
    // Written together with DiffData so that the two agree: row 0 gives DiffData 3 and
    // fogOnExtreme 1, every other row gives fogOnExtreme 0.
    settings(*this).setInt(keys::fogOnExtreme, option == kExtremeOption ? 1 : 0);
    for (const Choice& c : kChoices) {
        // Comparing addresses marks the chosen entry, so exactly one mode flag ends up true.
        this->*c.flag = &c == &choice;
    }
    shapeCaption(*this, "LabelToBeFixed", LabelToBeFixed);
}

void dropDownOptions::registerType(engine::World& world) {
    using T = dropDownOptions;
    world.types()
        .add<T>("dropDownOptions")
        .field("easyModeOn", &T::easyModeOn)
        .field("normalModeOn", &T::normalModeOn)
        .field("hardModeOn", &T::hardModeOn)
        .field("extremeModeOn", &T::extremeModeOn)
        .field("LabelToBeFixed", &T::LabelToBeFixed)
        .field("practiseModeOn", &T::practiseModeOn)
        .field("dropdownOptions", &T::dropdownOptions)
        .method("diffOptions", &T::diffOptions);
}

// Locking ticks both toggles and stops the player from changing them. Unlocking makes them usable
// again but leaves the ticks as they stand.
void DiffEasyTextCheck::lockToggles(bool locked) {
    for (auto [field, toggle] : {std::pair{"darkerToggle", &darkerToggle},
                                 std::pair{"extraLockToggle", &extraLockToggle}}) {
        engine::Toggle& t = require<engine::Toggle>(*this, field, *toggle);
        if (locked) {
            t.setIsOn(true);
        }
        t.interactable = !locked;
    }
}

void DiffEasyTextCheck::start() {
    lockToggles(key(*this, keys::fogOnExtreme) == 1);
}

// Polls the setting every frame, so the captions and locks follow the dropdown without a call from
// it.
void DiffEasyTextCheck::update() {
    const int diff = key(*this, keys::DiffData);
    // Outside 0 to 4 the captions and the locks both keep their last state.
    if (diff < 0 || diff > 4) {
        return;
    }
    // Ordered by DiffData, not by dropdown row: a stored 3 shows diffExtremeText and hides the
    // other four.
    const std::pair<const char*, engine::Handle<engine::GameObject>*> captions[] = {
        {"diffNormalText", &diffNormalText},
        {"diffEasyText", &diffEasyText},
        {"diffHardText", &diffHardText},
        {"diffExtremeText", &diffExtremeText},
        {"diffPractiseText", &diffPractiseText}};
    for (int i = 0; i < 5; ++i) {
        shell::setShown(*this, captions[i].first, *captions[i].second, i == diff);
    }
    // Agrees with fogOnExtreme, which start uses, as long as Difficulty::Extreme equals the 3 that
    // diffOptions stores.
    lockToggles(diff == static_cast<int>(Difficulty::Extreme));
}

void DiffEasyTextCheck::registerType(engine::World& world) {
    using T = DiffEasyTextCheck;
    world.types()
        .add<T>("DiffEasyTextCheck")
        .field("diffEasyText", &T::diffEasyText)
        .field("diffHardText", &T::diffHardText)
        .field("diffNormalText", &T::diffNormalText)
        .field("diffExtremeText", &T::diffExtremeText)
        .field("diffPractiseText", &T::diffPractiseText)
        .field("darkerToggle", &T::darkerToggle)
        .field("extraLockToggle", &T::extraLockToggle);
}

// ---- toggles

engine::Toggle& OptionToggle::toggle() const {
    if (engine::Toggle* t = m_Toggle.get()) {
        return *t;
    }
    return requireBeside<engine::Toggle>(*this);
}

// Shared start of the option toggles: the derived class supplies apply, which stores a change, and
// mirror, which shows the stored value.
void OptionToggle::start() {
    engine::Toggle& t = requireBeside<engine::Toggle>(*this);
    m_Toggle = t.handleAs<engine::Toggle>();
    const engine::Handle<OptionToggle> self = handleAs<OptionToggle>();
    // The listener holds a handle rather than `this`, so a call that comes after this component is
    // gone does nothing.
    t.onValueChanged.addListener([self](bool) {
        if (OptionToggle* me = self.get()) {
            // The state is read from the toggle itself; the value passed to the listener is
            // ignored.
            const bool on = me->toggle().isOn();
            me->toggle().setIsOn(on);
            me->apply(on);
        }
    });
    // Runs last, when the toggle is cached and the listener is attached.
    mirror();
}

namespace {

// The fog and lock toggles: on is stored only while extreme does not force them.
void applyForced(const engine::Component& c, std::string_view k, bool on) {
    // Off is stored even under extreme; on is the case that depends on fogOnExtreme.
    if (!on) {
        settings(c).setInt(k, 0);
    } else if (key(c, keys::fogOnExtreme) == 0) {
        settings(c).setInt(k, 1);
    }
}

void mirrorForced(const engine::Component& c, engine::Toggle& t, std::string_view k) {
    const int v = key(c, k);
    if (v == 1) {
        t.setIsOn(true);
    } else if (v == 0 && key(c, keys::fogOnExtreme) == 0) {
        t.setIsOn(false);
    }
}

} // namespace

void FogOnOff::apply(bool on) {
    applyForced(*this, keys::fogOnOff, on);
}

void FogOnOff::mirror() {
    mirrorForced(*this, toggle(), keys::fogOnOff);
}

void FogOnOff::registerType(engine::World& world) {
    world.types().add<FogOnOff>("FogOnOff");
}

void LocksOnOff::apply(bool on) {
    applyForced(*this, keys::twoLocksOnOff, on);
}

void LocksOnOff::mirror() {
    mirrorForced(*this, toggle(), keys::twoLocksOnOff);
}

void LocksOnOff::registerType(engine::World& world) {
    world.types().add<LocksOnOff>("LocksOnOff");
}

void nightmareOnOff::apply(bool on) {
    settings(*this).setInt(keys::NightMareOnOff, on ? 1 : 0);
    shell::setShown(*this, "extraScaryText", extraScaryText, on);
}

void nightmareOnOff::mirror() {
    const int v = key(*this, keys::NightMareOnOff);
    if (v == 1) {
        toggle().setIsOn(true);
    } else if (v == 0) {
        toggle().setIsOn(false);
    }
    // The text follows the toggle, so it is right even when the stored value is neither 0 nor 1
    // and the toggle was left alone.
    shell::setShown(*this, "extraScaryText", extraScaryText, toggle().isOn());
}

// Sets the toggle from the setting every frame, so a tap lasts because apply has stored it. Any
// value but 0 counts as on here.
void nightmareOnOff::update() {
    toggle().setIsOn(key(*this, keys::NightMareOnOff) != 0);
    shell::setShown(*this, "extraScaryText", extraScaryText, toggle().isOn());
}

void nightmareOnOff::registerType(engine::World& world) {
    world.types()
        .add<nightmareOnOff>("nightmareOnOff")
        .field("extraScaryText", &nightmareOnOff::extraScaryText);
}

void ClickOnOffMusic::apply(bool on) {
    // The setting is inverted: 0 means music on and 1 means off. ClickOnOffMusic::mirror and
    // stopMusik use the same sense.
    settings(*this).setInt(keys::musikOnOff, on ? 0 : 1);
    auto& music = require<engine::AudioSource>(*this, "musicHolder", musicHolder);
    if (on) {
        music.play();
    } else {
        music.stop();
    }
}

void ClickOnOffMusic::mirror() {
    const int v = key(*this, keys::musikOnOff);
    if (v == 0) {
        toggle().setIsOn(true);
    } else if (v == 1) {
        toggle().setIsOn(false);
    }
}

void ClickOnOffMusic::registerType(engine::World& world) {
    world.types()
        .add<ClickOnOffMusic>("ClickOnOffMusic")
        .field("musicHolder", &ClickOnOffMusic::musicHolder)
        .expects<engine::AudioSource>();
}

// ---- music buttons

void stopMusik::start() {
    auto& source = requireBeside<engine::AudioSource>(*this);
    // Any value but 0 keeps the music silent.
    if (key(*this, keys::musikOnOff) != 0) {
        source.stop();
    } else {
        source.play();
    }
}

void stopMusik::turnOn() {
    // The field is true for music on, the opposite sense of the setting stored next to it.
    musicOnOff = true;
    settings(*this).setInt(keys::musikOnOff, 0);
    requireBeside<engine::AudioSource>(*this).play();
}

void stopMusik::turnOff() {
    musicOnOff = false;
    settings(*this).setInt(keys::musikOnOff, 1);
    requireBeside<engine::AudioSource>(*this).stop();
}

void stopMusik::registerType(engine::World& world) {
    world.types()
        .add<stopMusik>("stopMusik")
        .field("musicOnOff", &stopMusik::musicOnOff)
        .method("turnOn", &stopMusik::turnOn)
        .method("turnOff", &stopMusik::turnOff);
}

// ---- graphics

namespace {

constexpr int kMediumOption = 1;

// Without a renderer service nothing happens here, while the callers' settings are still stored.
void setEngineQuality(engine::World& w, int level) {
    if (auto* renderer = w.findService<engine::Renderer>()) {
        renderer->setQualityLevel(level);
    }
}

} // namespace

// Returns the choice to medium each time it starts: stored value 0, dropdown row 1, medium warning
// shown. An earlier choice is overwritten, not read.
void graphicsSettings::start() {
    settings(*this).setInt(keys::graphSettings, 0);
    require<engine::Dropdown>(*this, "dropdownOptions", dropdownOptions).setValue(kMediumOption);
    shell::setShown(*this, "varningTextMedium", varningTextMedium, true);
    shell::setShown(*this, "varningTextHigh", varningTextHigh, false);
}

// Dropdown levels are 0 low, 1 medium and 2 high, but low and medium trade places in storage:
// level 0 is stored as 1, level 1 as 0, level 2 as 2. setGameQuality::levelOf reverses this, so
// change both together.
void graphicsSettings::SetQuality(int level) {
    // Passed on before the level is checked; for a level outside 0 to 2 the setting, the warnings
    // and the caption then stay unchanged.
    setEngineQuality(world(), level);
    switch (level) {
    case 0:
        settings(*this).setInt(keys::graphSettings, 1);
        shell::setShown(*this, "varningTextHigh", varningTextHigh, false);
        shell::setShown(*this, "varningTextMedium", varningTextMedium, false);
        break;
    case 1:
        settings(*this).setInt(keys::graphSettings, 0);
        shell::setShown(*this, "varningTextMedium", varningTextMedium, true);
        shell::setShown(*this, "varningTextHigh", varningTextHigh, false);
        break;
    case 2:
        settings(*this).setInt(keys::graphSettings, 2);
        shell::setShown(*this, "varningTextHigh", varningTextHigh, true);
        shell::setShown(*this, "varningTextMedium", varningTextMedium, false);
        break;
    default:
        return;
    }
    shapeCaption(*this, "QualityTextToBeFixed", QualityTextToBeFixed);
}

// Registered under the name "SetQuality", so a call bound by that name takes its level from the
// dropdown and needs no argument.
void graphicsSettings::SetQualityFromDropdown() {
    SetQuality(require<engine::Dropdown>(*this, "dropdownOptions", dropdownOptions).value());
}

void graphicsSettings::registerType(engine::World& world) {
    using T = graphicsSettings;
    world.types()
        .add<T>("graphicsSettings")
        .field("dropdownOptions", &T::dropdownOptions)
        .field("varningTextHigh", &T::varningTextHigh)
        .field("varningTextMedium", &T::varningTextMedium)
        .field("QualityTextToBeFixed", &T::QualityTextToBeFixed)
        .method("SetQuality", &T::SetQualityFromDropdown);
}

// Turns the stored value back into an engine level: 0 gives 1, 1 gives 0, 2 gives 2. For anything
// else -1 tells start to leave the quality alone.
int setGameQuality::levelOf(int graphSettings) {
    switch (graphSettings) {
    case 0:
        return 1;
    case 1:
        return 0;
    case 2:
        return 2;
    default:
        return -1;
    }
}

void setGameQuality::start() {
    if (const int level = levelOf(key(*this, keys::graphSettings)); level >= 0) {
        setEngineQuality(world(), level);
    }
}

void setGameQuality::registerType(engine::World& world) {
    world.types().add<setGameQuality>("setGameQuality");
}

// ---- nightmare textures

namespace {

// A template because it reads normalTexture and nightmareTexture from either component class. The
// index picks among the object's mesh renderers, 0 for the first and 1 for the second. The texture
// is chosen once, at start, so a later change of the setting shows at the next start.
template <class T> void applyNightmareTexture(T& c, size_t rendererIndex) {
    const auto renderers = c.gameObject().template getComponents<engine::MeshRenderer>();
    // An object with one renderer passes for index 0 but is reported as lacking its second for
    // index 1.
    if (rendererIndex >= renderers.size()) {
        missingComponent(c, {}, &c.gameObject(),
                         rendererIndex == 0 ? "MeshRenderer" : "second MeshRenderer");
    }
    renderers[rendererIndex]->texture =
        key(c, keys::NightMareOnOff) == 1 ? c.nightmareTexture : c.normalTexture;
}

} // namespace

void changeTextureNightmare::start() {
    applyNightmareTexture(*this, 0);
}

void changeTextureNightmare::registerType(engine::World& world) {
    using T = changeTextureNightmare;
    world.types()
        .add<T>("changeTextureNightmare")
        .field("normalTexture", &T::normalTexture)
        .field("nightmareTexture", &T::nightmareTexture);
}

void changeTextureNightmareSecond::start() {
    applyNightmareTexture(*this, 1);
}

void changeTextureNightmareSecond::registerType(engine::World& world) {
    using T = changeTextureNightmareSecond;
    world.types()
        .add<T>("changeTextureNightmareSecond")
        .field("normalTexture", &T::normalTexture)
        .field("nightmareTexture", &T::nightmareTexture);
}

// ---- sensitivity

void SensitivitySlider::start() {
    const int stored = key(*this, keys::slideData);
    // A stored 0 stands for no choice yet; the default is then stored as well as shown, so other
    // readers of slideData find it too.
    if (stored != 0) {
        hSliderValue = static_cast<float>(stored);
    } else {
        settings(*this).setInt(keys::slideData,
                               static_cast<int>(saveSensitivityData::kDefaultSensitivity));
        hSliderValue = saveSensitivityData::kDefaultSensitivity;
    }
    auto& slider = requireBeside<engine::Slider>(*this);
    // Set without notifying, and before the listener is added, so showing the stored value does
    // not write it back.
    slider.setValueWithoutNotify(hSliderValue);
    const engine::Handle<SensitivitySlider> self = handleAs<SensitivitySlider>();
    slider.onValueChanged.addListener([self](float v) {
        if (SensitivitySlider* me = self.get()) {
            me->hSliderValue = v;
            // The setting keeps whole numbers: 7.9 is stored as 7, while hSliderValue keeps 7.9
            // until the component starts again.
            settings(*me).setInt(keys::slideData, static_cast<int>(std::trunc(v)));
        }
    });
}

void SensitivitySlider::update() {
    // Copies the value every frame, so saveSensitivityData gets the slider's fraction and not the
    // truncated setting.
    require<saveSensitivityData>(*this, "savedValue", savedValue).sliderValue = hSliderValue;
}

void SensitivitySlider::registerType(engine::World& world) {
    world.types()
        .add<SensitivitySlider>("SensitivitySlider")
        .field("hSliderValue", &SensitivitySlider::hSliderValue)
        .field("savedValue", &SensitivitySlider::savedValue)
        .expects<saveSensitivityData>();
}

// Each concrete widget needs its call here; OptionToggle has none, as its derived types are
// registered instead.
void registerOptionWidgetTypes(engine::World& world) {
    dropDownOptions::registerType(world);
    DiffEasyTextCheck::registerType(world);
    FogOnOff::registerType(world);
    LocksOnOff::registerType(world);
    nightmareOnOff::registerType(world);
    ClickOnOffMusic::registerType(world);
    stopMusik::registerType(world);
    graphicsSettings::registerType(world);
    setGameQuality::registerType(world);
    changeTextureNightmare::registerType(world);
    changeTextureNightmareSecond::registerType(world);
    SensitivitySlider::registerType(world);
}

} // namespace game
