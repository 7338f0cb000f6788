#include <gtest/gtest.h>

#include <filesystem>

#include "cricket/match/BattingCard.h"
#include "cricket/match/TeamData.h"
#include "cricket/match/UIInfo.h"
#include "engine/render/PngFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/cricket/ScreenCanvas.h"
#include "tests/engine/render/OffscreenRender.h"

namespace {

using engine::Color;
using render_test::pixelAt;

// The card of an innings in progress: the opener out, two batters in, the rest still to come.
class BattingCardScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!render.open(1280, 720)) GTEST_SKIP() << render_test::kNoContext;
    engine::GameObject& canvas = cricket_test::screenCanvas(render.world());
    const cricket::TeamData& data = render.world().createObject("Teams").addComponent<cricket::TeamData>();
    cricket::BattingCard::build(canvas).wireInto(ui);
    ui.Init();
    const cricket::Team& team = data.teams.at(0);
    for (std::size_t i = 0; i < ui.batterPanels.size(); ++i) {
      cricket::BatterPanel& line = *ui.batterPanels[i];
      line.Reset();
      line.tName->setText(i < team.players.size() ? team.players[i].name : "");
      line.colorThisToShowOutStatus->setColor(ui.inColor);
    }
    bat(0, 34, 22, 4, 1);
    ui.batterPanels[0]->tOutReason->setText("Bowled by K.Perera");
    ui.batterPanels[0]->SetFallOfWicket(51);
    ui.batterPanels[0]->colorThisToShowOutStatus->setColor(ui.outColor);
    bat(1, 27, 19, 2, 1);
    bat(2, 7, 3, 1, 0);
    for (const int striker : {1, 2})
      ui.batterPanels[std::size_t(striker)]->enableToHighlight->setActive(true);
  }

  void bat(int line, int runs, int balls, int fours, int sixes) {
    cricket::BatterPanel& panel = *ui.batterPanels[std::size_t(line)];
    panel.SetBalls(balls);
    panel.SetRuns(runs);
    panel.SetFours(fours);
    panel.SetSixes(sixes);
  }

  // A point of a card line: `across` of the way along it, at its middle height.
  engine::Vector2 on(int line, float across) {
    const engine::Rect rect =
        ui.batterPanels[std::size_t(line)]->getComponent<engine::RectTransform>()->screenRect();
    return {rect.x + rect.width * across, rect.y + rect.height * 0.5f};
  }

  render_test::OffscreenRender render;
  cricket::UIInfo ui;
};

TEST_F(BattingCardScreenshotTest, TheCardShowsElevenLinesWithTheOutBatterTintedAndTheBattersInPickedOut) {
  const engine::Texture picture = render.frame(2);
  std::filesystem::create_directories("screenshots");
  ASSERT_TRUE(engine::png::write("screenshots/batting-card.png", picture));

  ASSERT_EQ(ui.batterPanels.size(), 11u);
  EXPECT_EQ(ui.batterPanels[2]->tSR->text(), "233.33");
  // Lines run from the top down, one under the other.
  for (int i = 1; i < 11; ++i) EXPECT_LT(on(i, 0.5f).y, on(i - 1, 0.5f).y) << "line " << i;
  // Between the name and the dismissal columns each line shows its background.
  const Color out = pixelAt(picture, on(0, 0.235f));
  EXPECT_GT(out.r, 0.9f);
  EXPECT_LT(out.g, 0.6f) << "the dismissed opener's line is tinted red";
  const Color waiting = pixelAt(picture, on(5, 0.235f));
  EXPECT_GT(waiting.g, 0.9f) << "a batter still to come stays white";
  // The two batters in wear a gold rim just outside their line.
  const engine::Rect striker = ui.batterPanels[1]->getComponent<engine::RectTransform>()->screenRect();
  const Color rim = pixelAt(picture, {striker.x + striker.width * 0.5f, striker.yMax() + 1.0f});
  EXPECT_GT(rim.r, 0.8f);
  EXPECT_LT(rim.b, 0.4f) << "gold";
}

}  // namespace
