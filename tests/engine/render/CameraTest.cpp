/*
 * Checks the camera's projection as plain functions first and then through the Camera component.
 * The function tests build a pose and a lens by hand, map world points to viewport positions and
 * compare them with worked values, with the inverse mapping, with rays and with the projection
 * matrix. The component tests run on a World that has an Input service but no window, so pixel
 * results depend on the screen size given to Input. Viewport x and y run from 0 at the left and
 * bottom edge to 1 at the right and top, and z is the signed depth along the view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Install.h"

using namespace engine;

namespace {

// Half the view height at depth d is d * tan(30) for a 60 degree field of view. At depth 10 the
// top edge is therefore 5.77 above the axis.
constexpr float kTan30 = 0.57735027f;
// The field of view is vertical, so the half width is the half height times this: 5.77 * 16 / 9 =
// 10.26 at depth 10.
constexpr float kAspect = 16.0f / 9.0f;

// Positions are in world space and angles in degrees. The expected x and y may leave 0..1 for a
// point out of view, and z turns negative behind the camera.
struct ViewportCase {
    const char* name;
    Vec3 cameraPosition;
    Vec3 cameraEuler;
    Vec3 point;
    Vec3 expected;
};

// Camera with a 60 degree vertical field of view and a 16:9 aspect.
const ViewportCase kViewportCases[] = {
    {"centre ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0.5f, 0.5f, 10}},
    {"top edge", {0, 0, 0}, {0, 0, 0}, {0, 10 * kTan30, 10}, {0.5f, 1, 10}},
    {"bottom-left corner",
     {0, 0, 0},
     {0, 0, 0},
     {-4 * kTan30 * kAspect, -4 * kTan30, 4},
     {0, 0, 4}},
    {"right, beyond the edge",
     {0, 0, 0},
     {0, 0, 0},
     {20 * kTan30 * kAspect, 0, 10},
     {1.5f, 0.5f, 10}},
    {"moved camera", {3, 2, 1}, {0, 0, 0}, {3, 2, 6}, {0.5f, 0.5f, 5}},
    {"turned right: +X is ahead", {0, 0, 0}, {0, 90, 0}, {7, 0, 0}, {0.5f, 0.5f, 7}},
    // Turned right, world +Z is on the camera's left.
    {"turned right: +Z is left",
     {0, 0, 0},
     {0, 90, 0},
     {10, 0, 10 * kTan30* kAspect},
     {0, 0.5f, 10}},
    // A positive X angle pitches the view down: a point below comes to the centre.
    {"pitched down", {0, 0, 0}, {45, 0, 0}, {0, -5, 5}, {0.5f, 0.5f, 5 * std::sqrt(2.0f)}},
    {"directly behind", {0, 0, 0}, {0, 0, 0}, {0, 0, -5}, {0.5f, 0.5f, -5}},
    // Behind the camera the projection goes through the eye: right becomes left, up becomes down.
    {"behind, right and up",
     {0, 0, 0},
     {0, 0, 0},
     {5 * kTan30 * kAspect, 5 * kTan30, -5},
     {0, 0, -5}},
    {"behind a turned camera", {0, 0, 0}, {0, 180, 0}, {0, 0, 8}, {0.5f, 0.5f, -8}},
};

class WorldToViewport : public testing::TestWithParam<ViewportCase> {};

TEST_P(WorldToViewport, ProjectsLikeAPerspectiveCamera) {
    const ViewportCase& c = GetParam();
    const CameraPose pose{c.cameraPosition, eulerToQuat(c.cameraEuler)};
    const CameraLens lens{60, 0.3f, 1000, kAspect};
    const Vec3 v = worldToViewport(pose, lens, c.point);
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
    // The way back is asked for only in front of the camera; the cases with negative depth check
    // the forward mapping alone.
    if (c.expected.z > 0) {
        const Vec3 back = viewportToWorld(pose, lens, v);
        // At depth 10 the viewport is about 20.5 units wide, so a tiny error in v grows on its way
        // back to world space. The bound is looser than the one above for that reason.
        EXPECT_NEAR(glm::distance(back, c.point), 0, 1e-3f) << "viewportToWorld undoes it";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, WorldToViewport, testing::ValuesIn(kViewportCases),
                         [](const auto& tp) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and refuses duplicates. "centre ahead" becomes
                             // "centre_ahead", so two case names must differ in more than their
                             // punctuation.
                             std::string n = tp.param.name;
                             for (char& ch : n) {
                                 // Without the cast a negative char would be undefined behaviour
                                 // in isalnum.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return n;
                         });

// These points have depth 0, where a plain perspective divide would divide by zero. The depth must
// still come back as exactly 0, whatever keeps x and y finite.
TEST(CameraMath, PointInTheCameraPlaneIsFiniteAndOutOfView) {
    const CameraPose pose{};
    const CameraLens lens{};
    for (const Vec3& p : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, -1, 0)}) {
        const Vec3 v = worldToViewport(pose, lens, p);
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << p.x << "," << p.y;
        EXPECT_EQ(v.z, 0);
    }
    // A point beside the eye must land past the right edge, not be pulled back into the view.
    const Vec3 side = worldToViewport(pose, lens, {1, 0, 0});
    EXPECT_GT(side.x, 1);
}

TEST(CameraMath, BrokenLensValuesAreMadeUsable) {
    // A zero field of view, zero aspect or far inside near must not give NaNs.
    const CameraLens bad{0, 0, -1, 0};
    const Vec3 v = worldToViewport(CameraPose{}, bad, {0.1f, 0.1f, 5});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    const Mat4 p = projectionMatrix(bad);
    // Each of the 16 entries is checked, since one bad entry need not show in the single point
    // projected above.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            EXPECT_TRUE(std::isfinite(p[i][j]));
        }
    }
}

// The near distance is 0.5, so the centre ray starts half a unit ahead of the eye. The pose is
// both moved and turned, which exposes a ray left in camera space.
TEST(CameraMath, RaysStartOnTheNearPlaneAndHitWhatProjectsThere) {
    const CameraPose pose{{1, 2, 3}, eulerToQuat({10, 30, 0})};
    const CameraLens lens{50, 0.5f, 100, 1.5f};
    const Vec3 forward = pose.rotation * kForward;
    const Ray centre = viewportToRay(pose, lens, {0.5f, 0.5f});
    EXPECT_NEAR(glm::distance(centre.origin, pose.position + forward * 0.5f), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(centre.direction, forward), 0, 1e-5f);
    for (const Vec2& vp : {Vec2(0, 0), Vec2(1, 1), Vec2(0.25f, 0.8f), Vec2(1, 0)}) {
        const Ray r = viewportToRay(pose, lens, vp);
        EXPECT_NEAR(glm::length(r.direction), 1, 1e-5f);
        // Whatever distance is taken along the ray, the point must project back to the viewport
        // position that the ray was made from.
        const Vec3 back = worldToViewport(pose, lens, r.point(7));
        EXPECT_NEAR(back.x, vp.x, 1e-4f);
        EXPECT_NEAR(back.y, vp.y, 1e-4f);
        EXPECT_GT(back.z, 0);
    }
}

TEST(CameraMath, ProjectionMatrixAgreesWithViewportMapping) {
    const CameraPose pose{{0, 1, -2}, eulerToQuat({5, -20, 0})};
    const CameraLens lens{70, 0.3f, 50, 0.75f};
    // The view matrix is applied first, because vectors are multiplied on the right.
    const Mat4 vp = projectionMatrix(lens) * viewMatrix(pose);
    for (const Vec3& p : {Vec3(0, 1, 3), Vec3(-1, 0.5f, 4), Vec3(0.5f, 2, 10)}) {
        const Vec4 clip = vp * Vec4(p, 1);
        const Vec3 v = worldToViewport(pose, lens, p);
        // After the divide by w the edges are at -1 and 1; halving and adding 0.5 gives the
        // viewport range, so -1 becomes 0 and 1 becomes 1.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, v.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, v.y, 1e-4f);
        EXPECT_NEAR(clip.w, v.z, 1e-4f) << "clip w is the view depth";
    }
    // Depth runs -1 at the near plane to +1 at the far plane.
    const Vec4 nearClip = vp * Vec4(viewportToWorld(pose, lens, {0.5f, 0.5f, 0.3f}), 1);
    // The depths 0.3 and 50 repeat the near and far values of the lens above and must change with
    // them.
    const Vec4 farClip = vp * Vec4(viewportToWorld(pose, lens, {0.5f, 0.5f, 50}), 1);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1, 1e-4f);
    EXPECT_NEAR(farClip.z / farClip.w, 1, 1e-3f);
}

// ---- the component, headless

class CameraComponent : public testing::Test {
protected:
    // The size is 4:3, so a pixel position is the viewport position times 800 and 600.
    CameraComponent() {
        registerRenderTypes(world);
        input = &world.addService<Input>();
        input->setScreenSize({800, 600});
    }
    // Without a tag the object keeps the one it was created with.
    Camera& makeCamera(const char* name, float depth, const char* tag = nullptr) {
        GameObject& o = world.createObject(name);
        if (tag) {
            o.setTag(tag);
        }
        Camera& c = o.addComponent<Camera>();
        c.depth = depth;
        return c;
    }
    World world;
    // Borrowed from world, which holds the service.
    Input* input = nullptr;
};

// The point is level with the camera and straight ahead, so it lands on the middle pixel (400,
// 300). Pixel x = 800 is the right edge, hence viewport x = 1.
TEST_F(CameraComponent, ScreenPointsUseTheScreenSizeFromInput) {
    Camera& cam = makeCamera("Eye", 0);
    cam.transform().setPosition({0, 1, 0});
    EXPECT_FLOAT_EQ(cam.aspectRatio(), 800.0f / 600.0f);
    const Vec3 s = cam.worldToScreenPoint({0, 1, 10});
    EXPECT_NEAR(s.x, 400, 1e-3f);
    EXPECT_NEAR(s.y, 300, 1e-3f);
    const Ray r = cam.screenPointToRay({800, 300});
    const Vec3 v = cam.worldToViewportPoint(r.point(5));
    EXPECT_NEAR(v.x, 1, 1e-4f);
    EXPECT_NEAR(v.y, 0.5f, 1e-4f);
}

TEST_F(CameraComponent, FixedAspectOverridesTheScreen) {
    Camera& cam = makeCamera("Eye", 0);
    cam.aspect = 1;
    // With a square view, a point 45 degrees right of a 90 degree field of view is the edge.
    cam.fieldOfView = 90;
    // Half the width at depth 5 is 5 * tan(45) * 1 = 5, exactly the point's x. With the screen's
    // 4:3 the result would be 0.875 instead.
    EXPECT_NEAR(cam.worldToViewportPoint({5, 0, 5}).x, 1, 1e-4f);
}

// Each step takes the current winner out, once by disabling the component and once by deactivating
// its object, so the next in rank must take over. The tagged camera wins at depth 0 against 5.
TEST_F(CameraComponent, MainPrefersTheTaggedCameraThenTheHighestDepth) {
    Camera& low = makeCamera("Low", -1);
    Camera& high = makeCamera("High", 5);
    EXPECT_EQ(Camera::main(world), &high);
    Camera& tagged = makeCamera("Tagged", 0, "MainCamera");
    EXPECT_EQ(Camera::main(world), &tagged);
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(world), &high);
    high.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world), &low);
    low.setEnabled(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

// The lookups go by string, so renaming a registered field or type fails here even when the C++
// code still compiles.
TEST_F(CameraComponent, RegisteredFieldsLoadByTheirNames) {
    const TypeInfo* t = world.types().find("Camera");
    ASSERT_NE(t, nullptr);
    for (const char* f : {"fieldOfView", "nearClipPlane", "farClipPlane", "depth", "clearColor"}) {
        EXPECT_NE(t->field(f), nullptr) << f;
    }
    for (const char* type : {"Light", "MeshRenderer", "RenderSettings", "ParticleSystem"}) {
        EXPECT_NE(world.types().find(type), nullptr) << type;
    }
}

} // namespace
