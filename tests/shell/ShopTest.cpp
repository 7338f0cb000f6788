/*
 * Exercises shop items, the starting match ball, the ball catalogue, panel rewards and the ball
 * picker in a headless world. An Item wires one shop entry by hand and leaves it inactive: a test
 * first stores coins or ownership, then builds the Item, calls show() to activate it and acts on
 * its Shop. Results are read back from the preference store, the trace, the buttons and the
 * notice. Ownership is an int of 1 stored under the ball's own name, so the item object's name
 * doubles as its preference key.
 */
#include "shell/Shop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Operations.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "shell/BallCatalogue.h"
#include "shell/Ball_selection.h"
#include "shell/GiveReward.h"
#include "shell/MatchBall.h"
#include "shell/ObjectRotation.h"
#include "shell/PreferenceKeys.h"
#include "shell/ShopNotice.h"
#include "tests/shell/ShellWorld.h"

namespace shell {
namespace {

using Keys = PreferenceKeys;

// One shop item as the shop panel wires it: its Buy and Use buttons, its picker and display ball.
struct Item {
  // `ball` is an index into the catalogue and supplies the object's name, texture and picture,
  // while the price comes from the caller and need not match the catalogue's. `matchBall` is the
  // material that using the ball should dress; a test that doesn't look at it passes a fresh one.
  Item(testing_support::ShellWorld& w, std::size_t ball, int price,
       std::shared_ptr<engine::Material> matchBall)
      : object(w.test.create(std::string(BallCatalogue::balls()[ball].name))) {
    // Items wait in the closed shop panel until it opens.
    object.setActive(false);
    buy = &w.test.create("Buy");
    use = &w.test.create("Use");
    use->addComponent<engine::Image>();
    display = &w.test.create("Display ball");
    // Starts switched off, so finding it enabled later proves that using or reopening the item
    // turned it on.
    display->addComponent<ObjectRotation>().setEnabled(false);
    picker = &w.test.create("Picker");
    auto& selection = picker->addComponent<Ball_selection>();
    selection.my = display;
    selection.all = {display};
    shop = &object.addComponent<Shop>();
    shop->Price = price;
    shop->MyBuyBtn = buy;
    shop->MySelectBtn = picker;
    shop->MyUSeButton = use;
    shop->itemMaterial = engine::Material::create();
    shop->itemMaterial->setMainTexture(BallCatalogue::texture(ball));
    shop->ActualMaterial = std::move(matchBall);
    shop->UsingSprite = BallCatalogue::picture(ball);
    balance = &w.test.create("Balance").addComponent<engine::Text>();
    shop->TotalPrice = balance;
    notice = &w.test.create("Shop panel").addComponent<ShopNotice>();
    engine::GameObject& note = w.test.create("Notice");
    note.setActive(false);
    notice->note = &note;
    notice->words = &note.addComponent<engine::Text>();
    notice->watch(*shop);
  }

  // What the shop says to the player now: nothing while its notice is hidden.
  std::string noticeText() const { return notice->showing() ? notice->words->text() : ""; }

  // Switches off first so that activation happens even if the object is already active; a second
  // call therefore acts as reopening the shop.
  void show() {
    object.setActive(false);
    object.setActive(true);
  }

  // These refer to objects created in the ShellWorld passed to the constructor, so an Item must be
  // declared after that world and not be used beyond it.
  engine::GameObject& object;
  engine::GameObject* buy;
  engine::GameObject* use;
  engine::GameObject* display;
  engine::GameObject* picker;
  engine::Text* balance;
  Shop* shop;
  ShopNotice* notice;
};

struct BuyCase {
  int coins;
  int price;
  bool bought;
  const char* notice;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case with it instead of
// dumping the struct's raw bytes.
void PrintTo(const BuyCase& c, std::ostream* os) {
  *os << c.coins << " coins for " << c.price;
}

class ShopBuyTest : public ::testing::TestWithParam<BuyCase> {};

TEST_P(ShopBuyTest, BuysOnlyWithEnoughCoinsAndRemembersTheBall) {
  const BuyCase c = GetParam();
  testing_support::ShellWorld w;
  w.prefs().setInt(Keys::TotalCOins, c.coins);
  Item item(w, 1, c.price, engine::Material::create());
  item.show();
  w.test.step();

  item.shop->Buy();

  EXPECT_EQ(w.prefs().getInt(Keys::TotalCOins), c.bought ? c.coins - c.price : c.coins);
  EXPECT_EQ(w.prefs().getInt(item.object.name()), c.bought ? 1 : 0);
  // Both sides are bools, so this demands that the Buy button is hidden exactly when the purchase
  // went through.
  EXPECT_NE(item.buy->activeSelf(), c.bought);
  EXPECT_EQ(w.trace.events("purchase").size(), c.bought ? 1u : 0u);
  EXPECT_EQ(item.noticeText(), c.notice);
  if (c.bought) {
    // The traced balance is the one after paying: 1000 coins for a price of 250 must report 750.
    const auto event = w.trace.events("purchase").front();
    EXPECT_EQ(event["item"], item.object.name());
    EXPECT_EQ(event["price"], c.price);
    EXPECT_EQ(event["balance"], c.coins - c.price);
  }
}

// The first two rows sit on either side of the limit: 150 coins buy a ball at 150 and leave 0,
// while 149 buy nothing and the notice asks for 150 - 149 = 1 more.
INSTANTIATE_TEST_SUITE_P(
    Balances, ShopBuyTest,
    ::testing::Values(BuyCase{150, 150, true, ""},
                      BuyCase{149, 150, false, "Not enough coins: this ball needs 1 more."},
                      BuyCase{1000, 250, true, ""},
                      BuyCase{0, 150, false, "Not enough coins: this ball needs 150 more."}));

// The words stay long enough to read, even over a paused game, and do not greet the next visit.
TEST(Shop, TheWordOnTooFewCoinsGoesAfterAFewSecondsOrWhenTheShopCloses) {
  testing_support::ShellWorld w;
  w.prefs().setInt(Keys::TotalCOins, 20);
  Item item(w, 1, 150, engine::Material::create());
  item.show();
  // With game time stopped, the notice can only run out if it counts real seconds.
  w.test.world().time().setTimeScale(0.0f);
  item.shop->Buy();
  // Checks half a second before the limit, then half a second after it, so the rounding to whole
  // frames of 1/60 s can't change the outcome.
  w.test.stepRealSeconds(ShopNotice::kShownSeconds - 0.5);
  EXPECT_NE(item.noticeText(), "");
  w.test.stepRealSeconds(1.0);
  EXPECT_EQ(item.noticeText(), "");

  // The balance is still 20, so this purchase is refused too and gives the closing panel words to
  // clear.
  item.shop->Buy();
  item.notice->gameObject().setActive(false);
  item.notice->gameObject().setActive(true);
  EXPECT_EQ(item.noticeText(), "");
  EXPECT_EQ(w.prefs().getInt(Keys::TotalCOins), 20);
}

TEST(Shop, AnOwnedBallShowsNoBuyButtonWhenTheShopOpensAgain) {
  testing_support::ShellWorld w;
  w.prefs().setInt(std::string(BallCatalogue::balls()[2].name), 1);
  Item item(w, 2, 250, engine::Material::create());
  item.show();
  w.test.step();
  EXPECT_FALSE(item.buy->activeSelf());
}

TEST(Shop, UsingABallDressesEveryMatchBallAndTheItemShowsItIsInUse) {
  testing_support::ShellWorld w;
  w.prefs().setInt(Keys::TotalCOins, 40);
  // This material is shared through MatchBall, not made for the test, so it gets a known texture
  // first; otherwise a ball left by another test could hide a failure.
  const std::shared_ptr<engine::Material>& matchBall = MatchBall::material();
  matchBall->setMainTexture(BallCatalogue::texture(0));
  Item item(w, 3, 400, matchBall);
  item.show();
  w.test.step();
  EXPECT_EQ(item.balance->text(), "40");
  EXPECT_FALSE(item.shop->inUse());

  item.shop->UseBall();
  EXPECT_EQ(MatchBall::material()->mainTexture(), BallCatalogue::texture(3));
  EXPECT_EQ(w.prefs().getString(Keys::BallInUse), BallCatalogue::balls()[3].name) << "kept for the next run";
  EXPECT_TRUE(item.display->getComponent<ObjectRotation>()->enabled());

  // Shown again (the shop panel reopened), the item says it is the ball in use.
  item.display->getComponent<ObjectRotation>()->setEnabled(false);
  item.show();
  EXPECT_EQ(item.use->getComponent<engine::Image>()->sprite(), BallCatalogue::picture(3));
  EXPECT_TRUE(item.display->getComponent<ObjectRotation>()->enabled());
  // The shared material outlives this world, so ball 0 goes back on for whichever test runs next.
  matchBall->setMainTexture(BallCatalogue::texture(0));
}

TEST(MatchBall, ANewRunStartsWithTheStoredChoiceOnlyWhenItIsAnOwnedBallOfTheCatalogue) {
  const std::string sunset(BallCatalogue::balls()[1].name);
  // `owned` refers to the ball at index 1 in every row, whatever name is stored. In the last row
  // that ball is owned, yet the stored text names no ball, so the run still starts with ball 0.
  const struct {
    const char* stored;
    bool owned;
    std::size_t starts;
  } cases[] = {{"", false, 0},
               {"BallSunset", true, 1},
               {"BallSunset", false, 0},
               {"BallClassic", false, 0},
               {"../../etc/passwd", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // A new world per row empties the store, so the ownership set in the second row can't carry
    // over into the third.
    testing_support::ShellWorld w;
    w.prefs().setString(Keys::BallInUse, c.stored);
    if (c.owned) w.prefs().setInt(sunset, 1);
    EXPECT_EQ(MatchBall::startingBall(), c.starts);
  }
}

TEST(Shop, TheCatalogueOffersSixBallsWithTheirOwnTexturesAndAFreeFirstOne) {
  const auto balls = BallCatalogue::balls();
  ASSERT_GE(balls.size(), 6u);
  EXPECT_EQ(balls[0].price, 0);
  for (std::size_t i = 1; i < balls.size(); ++i) {
    // Strictly rising from 0, so no ball after the first can be free or share a price.
    EXPECT_GT(balls[i].price, balls[i - 1].price) << balls[i].name;
    EXPECT_NE(BallCatalogue::texture(i), BallCatalogue::texture(i - 1));
    EXPECT_EQ(BallCatalogue::texture(i), BallCatalogue::texture(i)) << "one texture per ball per run";
  }
}

TEST(GiveReward, PaysEachTimeItsPanelIsShown) {
  testing_support::ShellWorld w;
  w.prefs().setInt(Keys::TotalCOins, 5);
  engine::GameObject& panel = w.test.create("Result panel");
  // Hidden before the component is added, so only the three activations below count: 5 + 3 * 100 =
  // 305. No frame runs between showing and hiding, so the payment has to happen on activation
  // itself.
  panel.setActive(false);
  panel.addComponent<GiveReward>().Reward = 100;
  for (int shown = 0; shown < 3; ++shown) {
    panel.setActive(true);
    panel.setActive(false);
  }
  EXPECT_EQ(w.prefs().getInt(Keys::TotalCOins), 305);
}

TEST(BallPicker, LeavesOnlyItsOwnBallSpinning) {
  testing_support::TestWorld test;
  std::vector<engine::GameObject*> balls;
  for (const char* name : {"Classic", "Star", "Gold"}) {
    engine::GameObject& ball = test.create(name);
    ball.addComponent<ObjectRotation>();
    balls.push_back(&ball);
  }
  engine::GameObject& picker = test.create("Pick star");
  auto& selection = picker.addComponent<Ball_selection>();
  selection.my = balls[1];
  for (engine::GameObject* ball : balls) selection.all.emplace_back(ball);
  test.step();

  EXPECT_EQ(engine::callOperation(picker, "Selected"), 1);
  EXPECT_FALSE(balls[0]->getComponent<ObjectRotation>()->enabled());
  EXPECT_TRUE(balls[1]->getComponent<ObjectRotation>()->enabled());
  EXPECT_FALSE(balls[2]->getComponent<ObjectRotation>()->enabled());
  // Pointing the same picker at another ball shows that a selection also stops the one spinning
  // before it.
  selection.my = balls[2];
  selection.Selected();
  EXPECT_FALSE(balls[1]->getComponent<ObjectRotation>()->enabled());
  EXPECT_TRUE(balls[2]->getComponent<ObjectRotation>()->enabled());
}

}  // namespace
}  // namespace shell
