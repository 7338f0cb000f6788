/*
 * Checks the camera's conversions between world, viewport and screen points, its rays, and how
 * cameras are found and ordered. The fixture places one turned camera in a test world and fixes
 * the screen at 1280 x 720, on which the expected pixel numbers rest. Round trips run over a table
 * of views and a table of points; further tests pin single values, so that two conversions wrong
 * in the same way cannot cancel out. The screen size is static state, set before and reset after
 * each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Camera;
using engine::Rect;
using engine::Vector3;

// Compares each axis by itself, so the tolerance bounds the error per component and not the
// distance; the text names the view or point that failed.
void expectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A camera somewhere in the world, turned, on a screen of 1280 x 720.
class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::setSize(1280, 720);
    engine::GameObject& object = test.create("Camera");
    // Off the origin and turned about two axes, so that a swapped axis or a wrong sign shows up in
    // the results. The object gets no tag, which the test of Camera::main() relies on.
    object.transform().setPosition({2, 3, -8});
    object.transform().setEulerAngles({15, -20, 0});
    camera = &object.addComponent<Camera>();
  }
  void TearDown() override { engine::Screen::reset(); }

  testing_support::TestWorld test;
  // Belongs to its object in the test world; the fixture only borrows it.
  Camera* camera = nullptr;
};

// The views the round trips are checked in: perspective and orthographic, whole screen and a corner.
struct View {
  const char* name;
  bool orthographic;
  // In fractions of the screen from the bottom-left corner: {0.5, 0.5, 0.5, 0.5} covers pixels 640
  // to 1280 across and 360 to 720 up.
  Rect viewport;
};
constexpr View kViews[] = {
    {"perspective, whole screen", false, {0, 0, 1, 1}},
    {"perspective, top-right quarter", false, {0.5f, 0.5f, 0.5f, 0.5f}},
    {"orthographic, whole screen", true, {0, 0, 1, 1}},
    {"orthographic, left third", true, {0, 0, 0.33f, 1}},
};
// The last point is only about 0.52 units from the camera at (2, 3, -8), to try the conversions at
// close range.
constexpr Vector3 kWorldPoints[] = {{0, 0, 0}, {4, 1.5f, 6}, {-3, 5, 20}, {2.1f, 2.9f, -7.5f}};

TEST_F(CameraTest, WorldToScreenAndBackReturnsThePointInEveryView) {
  for (const View& view : kViews) {
    camera->setOrthographic(view.orthographic);
    camera->setRect(view.viewport);
    for (const Vector3& world : kWorldPoints) {
      const std::string what = std::string(view.name) + ", point (" + std::to_string(world.x) + ", " +
                               std::to_string(world.y) + ", " + std::to_string(world.z) + ")";
      // The z of the result holds the depth, without which a point on the screen could not be
      // turned back into a single world point.
      const Vector3 screen = camera->worldToScreenPoint(world);
      expectNear(camera->screenToWorldPoint(screen), world, 1e-3f, what);
      const Vector3 viewport = camera->worldToViewportPoint(world);
      expectNear(camera->viewportToWorldPoint(viewport), world, 1e-3f, what);
      expectNear(camera->viewportToScreenPoint(viewport), screen, 1e-2f, what);
      // Viewport values run from 0 to 1 across the view, hence the tighter tolerance: 1e-5 of 1280
      // pixels is about 0.013, close to the 1e-2 allowed for pixels above.
      expectNear(camera->screenToViewportPoint(screen), viewport, 1e-5f, what);
    }
  }
}

TEST_F(CameraTest, ScreenPointToRayPassesThroughTheWorldPointSeenThere) {
  for (const View& view : kViews) {
    camera->setOrthographic(view.orthographic);
    camera->setRect(view.viewport);
    for (const Vector3& world : kWorldPoints) {
      const Vector3 screen = camera->worldToScreenPoint(world);
      if (screen.z <= camera->nearClipPlane()) continue;  // behind the near plane: no ray reaches it
      const engine::Ray ray = camera->screenPointToRay(screen);
      const Vector3 toPoint = world - ray.origin;
      // The projection of the point onto the ray. It equals the distance to the point only if the
      // direction has length 1, checked below, and the point lies on the ray; then getPoint
      // returns the point itself.
      const float along = Vector3::dot(toPoint, ray.direction);
      EXPECT_GT(along, 0.0f) << view.name;
      expectNear(ray.getPoint(along), world, 1e-3f, view.name);
      EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    }
  }
}

// Relies on the camera's defaults, as neither the projection nor the rectangle is changed here.
// Ten units straight ahead land at half of 1280 and half of 720, with 10 as z.
TEST_F(CameraTest, ScreenPointsAreBottomLeftPixelsWithDistanceAlongTheView) {
  const engine::Transform& t = camera->transform();
  const Vector3 ahead = t.position() + t.forward() * 10.0f;
  expectNear(camera->worldToScreenPoint(ahead), {640, 360, 10}, 1e-3f, "straight ahead: the centre");
  // Up and right in the camera's own axes go up and right on the screen.
  const Vector3 upRight = camera->worldToScreenPoint(ahead + t.up() + t.right());
  EXPECT_GT(upRight.x, 640.0f);
  EXPECT_GT(upRight.y, 360.0f);
  // A vertical field of view of 60 degrees puts tan(30) * 10 above the centre at the top edge.
  const Vector3 top =
      camera->worldToScreenPoint(ahead + t.up() * (std::tan(30.0f * engine::mathf::kDeg2Rad) * 10.0f));
  EXPECT_NEAR(top.y, 720.0f, 1e-2f);
}

TEST_F(CameraTest, ViewportRectangleMapsToItsPartOfTheScreen) {
  camera->setRect({0.25f, 0.5f, 0.5f, 0.5f});
  const Rect pixels = camera->pixelRect();
  // 0.25 x 1280 = 320 and 0.5 x 720 = 360 for the corner, 0.5 x 1280 = 640 and 0.5 x 720 = 360 for
  // the size.
  EXPECT_EQ(pixels, Rect(320, 360, 640, 360));
  expectNear(camera->viewportToScreenPoint({0, 0, 3}), {320, 360, 3}, 1e-4f, "bottom-left of the viewport");
  // The corner plus the size, 320 + 640 and 360 + 360; z passes through unchanged.
  expectNear(camera->viewportToScreenPoint({1, 1, 3}), {960, 720, 3}, 1e-4f, "top-right of the viewport");
  EXPECT_FLOAT_EQ(camera->aspect(), 640.0f / 360.0f);
}

// Takes the candidates away one by one: the tagged camera wins while enabled, then the fixture's
// untagged one stands in, and once its object is inactive too the result is null, which callers
// must expect.
TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  engine::GameObject& other = test.create("Tagged");
  other.setTag("MainCamera");
  Camera& tagged = other.addComponent<Camera>();
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.setEnabled(false);
  EXPECT_EQ(Camera::main(), camera);
  camera->gameObject().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasComeInDepthOrder) {
  // Depths are given out of creation order, 5, -1 and 2, so the expected order can only come from
  // sorting them upwards.
  camera->setDepth(5);
  Camera& low = test.create("Low").addComponent<Camera>();
  low.setDepth(-1);
  Camera& mid = test.create("Mid").addComponent<Camera>();
  mid.setDepth(2);
  const std::vector<Camera*> cameras = Camera::allCameras();
  ASSERT_EQ(cameras.size(), 3u);
  EXPECT_EQ(cameras[0], &low);
  EXPECT_EQ(cameras[1], &mid);
  EXPECT_EQ(cameras[2], camera);
}

}  // namespace
