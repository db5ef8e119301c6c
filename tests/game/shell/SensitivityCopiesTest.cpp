// The look sensitivity is one kept value for the whole run: the copy each scene holds for its
// readers sends them to the kept one and goes.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/SettingsKeys.h"
#include "game/player/CameraFollowExample.h"
#include "game/shell/OptionWidgets.h"
#include "game/shell/saveSensitivityData.h"

using namespace engine;
using namespace game;

TEST(SensitivityCopies, SceneLoadsKeepOneCopyAndTheNewScenesReadersUseIt) {
    auto w = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    w->log().setStderrEnabled(false);
    w->service<Settings>().setInt(keys::slideData, 200);
    std::vector<std::string> errors;
    auto load = [&](const char* scene) {
        ASSERT_TRUE(w->loadSceneNow(scene, &errors)) << errors.front();
        w->frame(0.05);
    };
    load("Menu");
    ASSERT_EQ(w->findObjectsOfType<saveSensitivityData>().size(), 1u);
    saveSensitivityData* kept = w->findObjectOfType<saveSensitivityData>();
    EXPECT_EQ(kept->sliderValue, 200);
    kept->sliderValue = 321; // moved on the slider and not stored yet

    for (const char* scene : {"Scene", "Menu", "Scene"}) {
        SCOPED_TRACE(scene);
        load(scene);
        EXPECT_EQ(w->findObjectsOfType<saveSensitivityData>().size(), 1u);
        EXPECT_EQ(w->findObjectOfType<saveSensitivityData>(), kept);
        EXPECT_EQ(kept->sliderValue, 321) << "a new copy does not start over from the store";
    }
    // The house's look camera and its option menu's slider read the kept copy.
    GameObject* camera = w->findByPath("Player/Head/CameraPivot/Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getComponent<CameraFollowExample>()->senseHolder.get(), &kept->gameObject());
    EXPECT_EQ(w->findByPath("PlayerControls/OptionMenu/SensitivitySlider")
                  ->getComponent<SensitivitySlider>()
                  ->savedValue.get(),
              &kept->gameObject());
    // And so does the menu's slider, hidden on its panel when the scene loads.
    load("Menu");
    EXPECT_EQ(w->findByPath("Canvas/MenuElements/SensitivitySlider")
                  ->getComponent<SensitivitySlider>()
                  ->savedValue.get(),
              &kept->gameObject());
}
