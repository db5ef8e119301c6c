#pragma once
// A world with the animation service, objects and clips built in code, and a fixed frame step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Install.h"
#include "engine/core/World.h"

namespace engine::testing {

// Receives clip events; every call is written to a shared journal as "<tag>:<Method>".
class EventLog : public Component {
public:
    std::string tag = "log";
    std::vector<std::string>* journal = nullptr;

    void creak() { note("Creak"); }
    void slam() { note("Slam"); }
    void fail() {
        note("Fail");
        throw std::runtime_error("the handler broke");
    }

private:
    void note(const char* method) {
        if (journal) {
            journal->push_back(tag + ":" + method);
        }
    }
};

// A clip moving a transform along X from `from` to `to` over `length` seconds.
inline std::shared_ptr<AnimationClip> slide(double length, WrapMode wrap, float from = 0,
                                            float to = 1) {
    auto c = std::make_shared<AnimationClip>(length, wrap);
    c->addTrack("", TrackProperty::Position, {{0, {from, 0, 0}}, {length, {to, 0, 0}}});
    return c;
}
// A clip holding one yaw angle.
inline std::shared_ptr<AnimationClip> yaw(float degrees, WrapMode wrap = WrapMode::Loop) {
    auto c = std::make_shared<AnimationClip>(1.0, wrap);
    c->addTrack("", TrackProperty::Rotation, {{0, {0, degrees, 0}}});
    return c;
}

class AnimWorld : public ::testing::Test {
protected:
    // Binary-exact so that frame times add up to clip times without rounding.
    static constexpr double kStep = 0.125;

    World world{WorldConfig{std::filesystem::temp_directory_path() / "vexa_anim_none", 1}};
    std::vector<std::string> journal;

    void SetUp() override {
        world.log().setStderrEnabled(false);
        installAnimation(world);
        world.types()
            .add<EventLog>("EventLog")
            .method("Creak", &EventLog::creak)
            .method("Slam", &EventLog::slam)
            .method("Fail", &EventLog::fail);
    }

    Animation& animated(const std::string& name = "Door") {
        return world.createObject(name).addComponent<Animation>();
    }
    EventLog& listener(GameObject& o, std::string tag = "log") {
        auto& l = o.addComponent<EventLog>();
        l.tag = std::move(tag);
        l.journal = &journal;
        return l;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.frame(kStep);
        }
    }
    void run(double seconds) { frames(static_cast<int>(std::lround(seconds / kStep))); }

    static float x(const Component& c) { return c.transform().localPosition().x; }
    static float yawOf(const Transform& t) {
        const Vec3 f = t.localRotation() * kForward;
        return glm::degrees(std::atan2(f.x, f.z));
    }
    size_t warnings(std::string_view text) const {
        size_t n = 0;
        for (const auto& l : capture.lines()) {
            if (l.level == LogLevel::Warning && l.text.find(text) != std::string::npos) {
                ++n;
            }
        }
        return n;
    }

    LogCapture capture{world.log()};
};

} // namespace engine::testing
