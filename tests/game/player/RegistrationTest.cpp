// Scene data and the other parts of the game reach the player's components by their type and
// field names: every field is registered under its exact name with its default.
#include <gtest/gtest.h>

#include "PlayerRig.h"

using engine::Json;

// The check goes through the type registry alone: each type is looked up by its string, its
// defaults are read as JSON and compared with the row. No component is created, so values that
// change once a component starts play no part here.
TEST(Registration, EveryComponentHasItsFieldsUnderTheirNamesWithTheirDefaults) {
    struct Row {
        // Has to match the registered name letter for letter, including a lower-case first letter,
        // as in playerVevar.
        const char* type;
        // An empty array stands for a list without entries, and an empty object for a type that
        // must have no fields at all.
        Json defaults; // the fields checked, with their default values (null: a reference)
    };
    // Spellings are part of the contract and differ between types: hideTrigger has vexaEye,
    // crawlHoleTrigger has vexaEyes and PlayerFreeze has VexaEye. Making them uniform here would
    // look for fields that aren't registered.
    const Row rows[] = {
        {"FPSControllerNEW",
         {{"moveTouchPad", nullptr},
          {"rotateTouchPad", nullptr},
          {"cameraPivot", nullptr},
          {"forwardSpeed", 4},
          {"backwardSpeed", 1},
          {"sidestepSpeed", 1},
          {"jumpSpeed", 8},
          {"inAirMultiplier", 0.25},
          {"rotationSpeed", {50, 25}},
          {"tiltPositiveYAxis", 0.6f},
          {"tiltNegativeYAxis", 0.4f},
          {"tiltXAxisMinimum", 0.1f},
          {"thisTransform", nullptr},
          {"character", nullptr},
          {"cameraVelocity", {0, 0, 0}},
          {"velocity", {0, 0, 0}},
          {"canJump", true},
          {"rotateControll", nullptr},
          {"footstepScriptHolder", nullptr},
          {"headBobAnimHolder", nullptr},
          {"day2", false},
          {"day3", false},
          {"playerCrouch", false},
          {"PlayerIsGrounded", true},
          {"fallTimerStarted", false},
          {"timeInAir", 0},
          {"soundHolder", nullptr},
          {"FallsoundHolder", nullptr},
          {"vexa", nullptr},
          {"Player", nullptr},
          {"checkGround", nullptr},
          {"startingPitch", 4},
          {"audio", nullptr}}},
        {"Footsteps",
         {{"footstepConcrete", Json::array()},
          {"footstepConcreteSticky", Json::array()},
          {"footstepGrus", Json::array()},
          {"footstepWater", Json::array()},
          {"isWalking", true},
          {"walkGrus", false},
          {"walkWater", false},
          {"headBob", nullptr},
          {"day2", false},
          {"day3", false}}},
        {"InputController", {{"footstepScriptHolder", nullptr}}},
        {"playerFallingSound", {{"fallWindSound", nullptr}}},
        {"pushRigidbody", {{"pushPower", 2}}},
        {"CameraFollowExample",
         {{"RotateJoystick", nullptr},
          {"PitchSpeed", 10},
          {"YawSpeed", 10},
          {"player", nullptr},
          {"playerHead", nullptr},
          {"Pitch", 0},
          {"yaw", 0},
          {"rotationx", 0},
          {"_transformCache", nullptr},
          {"_parentTransformCache", nullptr},
          {"clampedRotation", {0, 0, 0}},
          {"touching", false},
          {"test", false},
          {"playerActive", nullptr},
          {"senseHolder", nullptr},
          {"SensData", nullptr}}},
        {"checkMapFloor",
         {{"playerFloor1", false},
          {"playerFloor2", false},
          {"playerFloor3", false},
          {"haveFirstLapp", false},
          {"havesecondLapp", false},
          {"havethirdLapp", false}}},
        {"checkplayerPos", {{"player", nullptr}}},
        {"FlashlightButton", Json::object()},
        {"PlayerHealthOwn", Json::object()},
        {"HealthBarStretch",
         {{"scaledWidth", 0},
          {"scaledHeight", 0},
          {"defaultRect", {0, 0, 0, 0}},
          {"gui", nullptr}}},
        {"SlowMotion", Json::object()},
        {"FootstepScript",
         {{"footstepConcrete", Json::array()},
          {"step", true},
          {"startWalking", true},
          {"audioStepLengthWalk", 0.45f}}},
        {"Joystick",
         {{"touchPad", false},
          {"touchZone", {0, 0, 0, 0}},
          {"deadZone", {0, 0}},
          {"normalize", false},
          {"position", {0, 0}},
          {"tapCount", 0},
          {"lastFingerId", -1},
          {"tapTimeWindow", 0},
          {"fingerDownPos", {0, 0}},
          {"fingerDownTime", 0},
          {"firstDeltaTime", 0.5},
          {"gui", nullptr},
          {"defaultRect", {0, 0, 0, 0}},
          {"guiBoundary", {{"min", {0, 0}}, {"max", {0, 0}}}},
          {"guiTouchOffset", {0, 0}},
          {"guiCenter", {0, 0}},
          {"havestopped", false},
          {"joystickRing", nullptr},
          {"footstepScriptHolder", nullptr},
          {"JoystickBase", nullptr},
          {"joystickCircle", nullptr}}},
        {"playerCrawl",
         {{"player", nullptr},
          {"playerHead", nullptr},
          {"vexaParent", nullptr},
          {"vexa", nullptr},
          {"soundHolder", nullptr},
          {"PlayerHukarSig", false},
          {"standTexture", ""},
          {"crouchTexture", ""},
          {"button", nullptr},
          {"btn1", nullptr}}},
        {"PlayerFreeze",
         {{"FreezeScreen", nullptr},
          {"FreezeScreenTexture", nullptr},
          {"freezeON", false},
          {"freezeOFF", false},
          {"Vexa", nullptr},
          {"footstepScriptHolder", nullptr},
          {"player", nullptr},
          {"playerHead", nullptr},
          {"VexaEye", nullptr},
          {"crawlButtonParent", nullptr},
          {"joystick", nullptr},
          {"allBedButtons", nullptr},
          {"doorRay", nullptr},
          {"pickUpRay", nullptr},
          {"iceBreakSoundHolder", nullptr},
          {"playerStuckTimer", false},
          {"timerCount", 10}}},
        {"playerInBeartrap",
         {{"bloodScreen", nullptr},
          {"bloodScreenTexture", nullptr},
          {"bloodON", false},
          {"bloodScreenHit", nullptr},
          {"bloodScreenHitTexture", nullptr},
          {"bloodHitON", false},
          {"bloodScreenBiten", nullptr},
          {"bloodScreenBitenTexture", nullptr},
          {"bloodBitenON", false}}},
        {"playerVevar",
         {{"layerMask", 256},
          {"playerHoldButton", false},
          {"brunnsVevButton", nullptr},
          {"doorRay", nullptr},
          {"playerTaken", false},
          {"playSound", false},
          {"rope", nullptr},
          {"winch", nullptr},
          {"noMoreVev", false},
          {"vevInPlace", false},
          {"brunnsLjud", nullptr}}},
        {"hideTrigger", {{"vexa", nullptr}, {"vexaEye", nullptr}}},
        {"crawlHoleTrigger", {{"vexa", nullptr}, {"vexaEyes", nullptr}, {"crouchButton", nullptr}}},
        {"crawlVentilTrumma",
         {{"vexa", nullptr}, {"vexaEyes", nullptr}, {"crouchButton", nullptr}}},
        {"hideCrouchButton", {{"crouchButton", nullptr}}},
        {"ignoreCollider", {{"trap", nullptr}}},
        {"disableKinematic", {{"sound", nullptr}, {"done", false}}},
        {"saveSensitivityData", {{"sliderValue", 150}}},
        {"VexaGoneText", {{"textOnOff", false}, {"timer", 0}, {"text", nullptr}}},
        {"remoteTextScript",
         {{"needToGetCloserText", nullptr}, {"textTimerOnOff", false}, {"textTimer", 0}}},
        {"playerCaught",
         {{"vexaTakePlayer", false},
          {"spiderBitePlayer", false},
          {"explodingPlayer", false},
          {"vexa", nullptr},
          {"MainCam", nullptr},
          {"gameController", nullptr},
          {"playerStopscript", nullptr}}},
    };
    // A bare world is enough, because the types are registered without any scene. Rig.json is not
    // loaded, and the rig's check for logged errors doesn't run.
    auto w = rig::makeWorld();
    for (const Row& row : rows) {
        // The messages below give only the field, so the trace adds the type to each failure.
        SCOPED_TRACE(row.type);
        const engine::TypeInfo* t = w->types().find(row.type);
        // The pointer is used right below, so an unknown type has to end the test here. The rows
        // after it are then not checked.
        ASSERT_NE(t, nullptr);
        const Json defaults = t->defaults();
        for (const auto& [field, value] : row.defaults.items()) {
            // A missing field ends the test as well, before the lookups by name below, so a
            // renamed field is reported as missing and not as a wrong value.
            ASSERT_TRUE(defaults.contains(field)) << field;
            // The kind of the expected value picks the comparison. A literal such as 0.6f becomes
            // 0.60000002 as a double, so it may differ slightly from a default held in double
            // precision, and the tolerance absorbs that. A whole number such as 4 doesn't come
            // this way and is compared exactly at the end.
            if (value.is_number_float()) {
                EXPECT_NEAR(defaults[field].get<double>(), value.get<double>(), 1e-6) << field;
            } else if (value.is_array() && !value.empty() && value[0].is_number()) {
                // Equal sizes are required first, because the loop indexes both arrays by the
                // expected length. For rotationSpeed that means two numbers, 50 and 25, each
                // compared within the tolerance.
                ASSERT_EQ(defaults[field].size(), value.size()) << field;
                for (size_t i = 0; i < value.size(); ++i) {
                    EXPECT_NEAR(defaults[field][i].get<double>(), value[i].get<double>(), 1e-6)
                        << field;
                }
            } else {
                // Takes what is left: null references, flags, strings, whole numbers, empty arrays
                // and nested objects. An object such as guiBoundary is compared as a whole, so its
                // min and max must match exactly.
                EXPECT_EQ(defaults[field], value) << field;
            }
        }
        // The playerCaught row lists only some of the fields, so its count is not compared. A
        // field missing from that row goes unnoticed.
        if (row.defaults.is_object() && std::string(row.type) != "playerCaught") {
            // Every listed name was found above, so equal counts mean that the type has exactly
            // these fields. A newly registered field therefore fails here until its row lists it,
            // and a type with an empty row must stay at 0.
            EXPECT_EQ(defaults.size(), row.defaults.size()) << "fields beyond the list";
        }
    }
}

// Only the presence of each name is checked: nothing is called, so arguments and effects are not
// covered. Methods registered beyond the list are no failure, unlike extra fields in the test
// above.
TEST(Registration, MethodsCalledByNameAreThere) {
    struct Row {
        const char* type;
        std::vector<const char*> methods;
    };
    // Footsteps and FootstepScript are separate types that both have walk and stopwalk, so each
    // needs its own row. A name found on one says nothing about the other.
    const Row rows[] = {
        {"Footsteps", {"walk", "stopwalk", "step"}},
        {"playerFallingSound", {"playerFalling", "playerFallingNot"}},
        {"FPSControllerNEW", {"OnEndGame"}},
        {"Joystick", {"Disable", "ResetJoystick"}},
        {"playerCrawl", {"ToggleCrouch", "standUp"}},
        {"playerInBeartrap",
         {"playerStuck", "playerHit", "playerBiten", "stuckTimer", "StuckBloodRoutine",
          "HitBloodRoutine", "BitenBloodRoutine"}},
        {"PlayerFreeze", {"playerFreezeStuck", "playerFreezeFree"}},
        {"FootstepScript", {"walk", "stopwalk", "Playerwalk"}},
        {"playerCaught", {"fallingDead"}},
    };
    auto w = rig::makeWorld();
    for (const Row& row : rows) {
        const engine::TypeInfo* t = w->types().find(row.type);
        // Stops the test before the null type would be used in the loop. There is no trace in this
        // test, so the messages carry the type themselves.
        ASSERT_NE(t, nullptr) << row.type;
        for (const char* m : row.methods) {
            // A null result means that no method has that name. The check doesn't end the test, so
            // one run reports every missing method of the type and goes on to the next rows.
            EXPECT_NE(t->method(m), nullptr) << row.type << "." << m;
        }
    }
}
