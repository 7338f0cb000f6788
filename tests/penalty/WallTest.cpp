/*
 * Checks how many figures Wall puts up for a free kick, where they stand and how they are dressed.
 * Figures waiting to be used are in _bodiesEditor; setWall() moves a random draw of them into
 * _bodies, with the number set by the angle of the ball to the goal. WallWorld keeps its own raw
 * pointers to the figures, so it can count the visible ones whichever list they are in. The wall
 * must be switched on with setIsWall(true) before setWall() shows anything.
 */
#include "penalty/Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/GeneratedResources.h"
#include "art/figures/FigureRecipe.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "tests/support/TestWorld.h"

namespace penalty_test {
namespace {

using engine::Vector3;
using penalty::Wall;

// Half the width of a 7.32 m goal, so the posts stand at -3.66 and 3.66.
constexpr float kPostX = 3.66f;

// A wall with a pool of `figures` plain objects and the two posts of a goal on the line z = 0.
struct WallWorld {
  explicit WallWorld(int figures = 6) {
    // A fixed seed makes the random draws the same on each run.
    engine::Random::global().seed(3);
    test.world().createTogether([&] {
      left = &test.create("Post left").transform();
      left->setPosition(Vector3(-kPostX, 1.2f, 0.0f));
      right = &test.create("Post right").transform();
      right->setPosition(Vector3(kPostX, 1.2f, 0.0f));
      engine::GameObject& object = test.create("Wall");
      for (int i = 0; i < figures; ++i) pool.push_back(&test.create("Figure"));
      wall = &object.addComponent<Wall>();
      for (engine::GameObject* figure : pool) wall->_bodiesEditor.emplace_back(figure);
      wall->_poleLeft = left;
      wall->_poleRight = right;
    });
    test.step();
  }
  int shown() const {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](auto* f) { return f->activeSelf(); }));
  }
  // A ball `distance` from the goal centre at `angle` degrees (positive on the -x side).
  static Vector3 ballAt(float angle, float distance = 20.0f) {
    // The inverse of Wall::angleOf: at 35 degrees and 20 units the ball lies at about x = -11.47,
    // z = -16.38, and the angle back from there is 35 again.
    const float a = angle * engine::mathf::kDeg2Rad;
    return Vector3(-distance * std::sin(a), 0.16f, -distance * std::cos(a));
  }
  std::vector<float> standingX() const {
    std::vector<float> xs;
    for (const auto& figure : wall->_bodies) xs.push_back(figure->transform().position().x);
    return xs;
  }

  testing_support::TestWorld test;
  Wall* wall = nullptr;
  std::vector<engine::GameObject*> pool;
  engine::Transform* left = nullptr;
  engine::Transform* right = nullptr;
};

// The sign gives only the side; the count depends on the size of the angle. For (-10, -20) the
// angle is atan(10 / 20), or 26.565 degrees, and exactly 40 already belongs to the group of two.
TEST(WallTest, TheWiderTheKickTheFewerFiguresStand) {
  EXPECT_NEAR(Wall::angleOf(Vector3(-10.0f, 0.0f, -20.0f)), 26.565f, 0.01f);
  EXPECT_NEAR(Wall::angleOf(Vector3(10.0f, 0.0f, -20.0f)), -26.565f, 0.01f);
  struct Case {
    float angle;
    int figures;
  };
  for (const Case c : {Case{0.0f, 6}, Case{9.9f, 6}, Case{15.0f, 5}, Case{-25.0f, 4}, Case{35.0f, 3},
                       Case{-35.0f, 3}, Case{40.0f, 2}, Case{-40.0f, 2}, Case{60.0f, 2}}) {
    EXPECT_EQ(Wall::figuresFor(c.angle), static_cast<std::size_t>(c.figures)) << c.angle;
    WallWorld w;
    w.wall->setIsWall(true);
    // Away from the exact bounds the angle of a placed ball gives the same count.
    const float placed = c.angle == 40.0f || c.angle == -40.0f ? c.angle * 1.001f : c.angle;
    w.wall->setWall(WallWorld::ballAt(placed));
    EXPECT_EQ(w.shown(), c.figures) << c.angle;
    EXPECT_EQ(static_cast<int>(w.wall->_bodies.size()), c.figures) << c.angle;
    // Drawn figures leave the pool, so the two lists always add up to six.
    EXPECT_EQ(static_cast<int>(w.wall->_bodiesEditor.size()), 6 - c.figures) << c.angle;
  }
}

// With the ball at z = -20 the wall is at z = -9, 11 / 20 = 0.55 of the way to the goal line. From
// x = -10 the left post is 6.34 away, so the line crosses there at -10 + 3.487 = -6.513. The first
// figure stands at -7.013, the second on the line itself, and the rest follow at 0.5 intervals;
// from x = 10 it is the mirror image.
TEST(WallTest, TheWallStandsElevenAheadOnTheLineToThePostAndSpreadsTowardTheMiddle) {
  struct Case {
    Vector3 ball;
    float firstX;  // where the line to the post meets z = ball z + 11, less half a gap toward the middle
    float step;
  };
  // Straight in front: the line goes to the right post (+x); 2.013 = 3.66 * 11 / 20.
  // From the -x side the line goes to the left post, from the +x side to the right one.
  for (const Case c : {Case{Vector3(0.0f, 0.16f, -20.0f), 2.013f - 0.5f, 0.5f},
                       Case{Vector3(-10.0f, 0.16f, -20.0f), -10.0f + 6.34f * 0.55f - 0.5f, 0.5f},
                       Case{Vector3(10.0f, 0.16f, -20.0f), 10.0f - 6.34f * 0.55f + 0.5f, -0.5f}}) {
    WallWorld w;
    w.wall->setIsWall(true);
    w.wall->setWall(c.ball);
    const std::vector<float> xs = w.standingX();
    // Without this an empty wall would skip the loop and pass.
    ASSERT_FALSE(xs.empty());
    for (std::size_t i = 0; i < xs.size(); ++i) {
      EXPECT_NEAR(xs[i], c.firstX + c.step * static_cast<float>(i), 0.01f) << c.ball.x << " figure " << i;
      const Vector3 at = w.wall->_bodies[i]->transform().position();
      EXPECT_FLOAT_EQ(at.y, 0.0f);
      EXPECT_FLOAT_EQ(at.z, c.ball.z + Wall::kDistanceFromBall);
    }
  }
}

TEST(WallTest, EachKickDrawsItsFiguresAfreshFromThePoolAndAWallOffHidesThemAll) {
  {
    WallWorld w;
    EXPECT_FALSE(w.wall->IsWall());
    EXPECT_EQ(w.shown(), 0);
    w.wall->setIsWall(true);
    // Switching the wall on shows the whole pool at once, before any kick has drawn from it.
    EXPECT_EQ(w.shown(), 6);
    w.wall->setWall(WallWorld::ballAt(0.0f));
    std::vector<engine::GameObject*> drawn;
    for (const auto& figure : w.wall->_bodies) drawn.push_back(figure.get());
    std::sort(drawn.begin(), drawn.end());
    // After sorting, std::unique returns the end only if no two neighbours are equal, so this
    // proves that no figure was drawn twice.
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
    w.wall->setWall(WallWorld::ballAt(35.0f));
    EXPECT_EQ(w.shown(), 3);
    // The second draw returns the first six figures before taking three. If it did not, the lists
    // would no longer add up to six.
    EXPECT_EQ(w.wall->_bodies.size() + w.wall->_bodiesEditor.size(), 6u);

    w.wall->OnToggle_Wall(false);
    EXPECT_EQ(w.shown(), 0);
    // OnToggle_Wall(false) hides the figures but leaves the setting on, whereas setIsWall(false)
    // turns it off, and a later setWall() then shows nobody.
    EXPECT_TRUE(w.wall->IsWall());
    w.wall->setIsWall(false);
    w.wall->setWall(WallWorld::ballAt(0.0f));
    EXPECT_EQ(w.shown(), 0);
  }
  // A pool smaller than the count puts up what it has.
  WallWorld small(2);
  small.wall->setIsWall(true);
  small.wall->setWall(WallWorld::ballAt(0.0f));
  EXPECT_EQ(small.shown(), 2);
}

// The alpha change swaps shaders as well: the back view uses a transparent one for the shirt, and
// the front view must restore the kit shader on the shirt, the diffuse one on the shorts and full
// opacity.
TEST(WallTest, TheBackViewSeesThroughTheWallAndTheFrontViewDoesNot) {
  WallWorld w;
  engine::GameObject& figure = w.test.create("Dressed");
  w.wall->_dresses.push_back(art::makeFigure(figure, {art::FigureKit{}, std::nullopt, 0.0f}));
  w.wall->setWallAlpha(false);
  EXPECT_EQ(w.wall->_dresses[0].shirt->shaderName(), engine::Material::kTransparentDiffuse);
  EXPECT_FLOAT_EQ(w.wall->_dresses[0].shirt->color().a, Wall::kBackAlpha);
  EXPECT_FLOAT_EQ(w.wall->_dresses[0].shorts->color().a, Wall::kBackAlpha);
  w.wall->setWallAlpha(true);
  EXPECT_EQ(w.wall->_dresses[0].shirt->shaderName(), engine::Material::kKit);
  EXPECT_EQ(w.wall->_dresses[0].shorts->shaderName(), engine::Material::kDiffuse);
  EXPECT_FLOAT_EQ(w.wall->_dresses[0].shorts->color().a, 1.0f);
  EXPECT_NE(w.wall->_dresses[0].shirt->mainTexture(), nullptr);
}

TEST(WallTest, AUniformDrawsEachShirtNumberFromTwoToTwentyOne) {
  art::registerGeneratedResources();
  WallWorld w;
  // Four number materials over twenty kicks make 80 draws, enough to expect more than five
  // different numbers without requiring all twenty.
  for (int i = 0; i < 4; ++i)
    w.wall->_numbers.push_back(engine::Material::create(engine::Material::kTransparentDiffuse));
  std::set<std::string> seen;
  for (int kick = 0; kick < 20; ++kick) {
    w.wall->setWallUniform(penalty::Country::Brazil);
    for (const auto& number : w.wall->_numbers) {
      ASSERT_NE(number->mainTexture(), nullptr);
      seen.insert(number->mainTexture()->name());
    }
  }
  EXPECT_GT(seen.size(), 5u);
  for (const std::string& name : seen) {
    // The shirt number is the part of the texture name after its last space, so a name ending in "
    // 12" gives 12.
    const int value = std::stoi(name.substr(name.rfind(' ') + 1));
    EXPECT_GE(value, 2) << name;
    EXPECT_LE(value, 21) << name;
  }
  // The numbers have to fade with the shirts, or they would stand out against a see-through wall.
  w.wall->setWallAlpha(false);
  EXPECT_FLOAT_EQ(w.wall->_numbers[0]->color().a, Wall::kBackAlpha);
}

}  // namespace
}  // namespace penalty_test
