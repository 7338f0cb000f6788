/*
 * Builds figures from recipes on an object that already exists and checks what is then found on
 * it. Each case varies only the clips and the shadow size, the two parts a recipe can leave out.
 * The object's name and tag, the bones, the shirt and the shadow are looked up through the object
 * itself, as a game would do.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "art/figures/ClipLibrary.h"
#include "art/figures/FigureRecipe.h"
#include "art/figures/HumanoidSkeleton.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"

namespace {

using art::ClipLibrary;
using Sk = art::HumanoidSkeleton;
using testing_support::TestWorld;

struct RecipeCase {
  const char* what;
  // Empty means the figure gets no clip player at all, leaving its motion to something else.
  std::optional<ClipLibrary::Cast> clips;
  float shadowSize;
};

class MakeFigureTest : public ::testing::TestWithParam<RecipeCase> {};

// A figure made from a recipe stands on the object it was given, with the bones the game looks up, a
// body in the materials handed back, the cast's clips (or none, for an animator to drive) and its shadow.
TEST_P(MakeFigureTest, BuildsTheRecipeOnTheObjectItIsGiven) {
  const RecipeCase& c = GetParam();
  TestWorld test;
  engine::GameObject& figure = test.create("Keeper");
  // Name and tag are set before the figure is made, so the checks below show that building leaves
  // them alone.
  figure.setTag("GoalKeeper");
  art::FigureRecipe recipe;
  recipe.kit.gloves = true;
  recipe.clips = c.clips;
  recipe.shadowSize = c.shadowSize;
  const art::HumanoidRig::Materials materials = art::makeFigure(figure, recipe);

  EXPECT_EQ(figure.name(), "Keeper") << c.what;
  EXPECT_EQ(figure.tag(), "GoalKeeper") << c.what;
  for (std::string_view bone : {Sk::kHead, Sk::kRightHand, Sk::kLeftHand, Sk::kRightToe}) {
    EXPECT_TRUE(figure.transform().findDeep(bone)) << c.what << ": " << bone;
  }
  bool wearsItsShirt = false;
  for (const engine::MeshRenderer* r : figure.getComponentsInChildren<engine::MeshRenderer>()) {
    // Looks for the very material that was handed back, since recolouring it later reaches the
    // figure only if a renderer uses that one.
    wearsItsShirt = wearsItsShirt || r->sharedMaterial() == materials.shirt;
  }
  EXPECT_TRUE(wearsItsShirt) << c.what;

  const auto* clips = figure.getComponent<engine::ClipPlayer>();
  if (c.clips) {
    ASSERT_NE(clips, nullptr) << c.what;
    EXPECT_EQ(clips->clips().size(), ClipLibrary::clipsFor(*c.clips).size()) << c.what;
  } else {
    EXPECT_EQ(clips, nullptr) << c.what;
  }
  const engine::Transform* shadow = figure.transform().find("Shadow");
  // Both sides must agree: a size of 0 means no shadow object, not one scaled to nothing, while
  // 1.1 means one whose x scale is 1.1.
  EXPECT_EQ(shadow != nullptr, c.shadowSize > 0.0f) << c.what;
  if (shadow) {
    EXPECT_NE(shadow->gameObject().getComponent<engine::SpriteRenderer>(), nullptr) << c.what;
    EXPECT_FLOAT_EQ(shadow->localScale().x, c.shadowSize) << c.what;
  }
}

// The cases pair clips with a shadow, a shadow without clips, and clips without a shadow, so each
// optional part is left out once.
INSTANTIATE_TEST_SUITE_P(
    Recipes, MakeFigureTest,
    ::testing::Values(RecipeCase{"a match keeper", ClipLibrary::Cast::MatchKeeper, 1.1f},
                      RecipeCase{"a field player", ClipLibrary::Cast::FieldPlayer, 1.1f},
                      RecipeCase{"an animator-driven shoot-out keeper", std::nullopt, 1.3f},
                      RecipeCase{"a showcase figure without a shadow", ClipLibrary::Cast::Kicker, 0.0f}));

}  // namespace
