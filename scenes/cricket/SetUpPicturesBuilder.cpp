#include "scenes/cricket/SetUpPicturesBuilder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "art/cricket/CricketPictures.h"
#include "cricket/match/GameManager1.h"
#include "cricket/tournament/PictureCarousel.h"
#include "cricket/tournament/matchsetting.h"
#include "cricket/tournament/pslwordcup.h"

namespace scenes::cricketmatch {

namespace {

using engine::Vector2;
using menus::MenuScreen;

// The pictures keep their cards' shape; two rows of them fit under the ways to play above the banner.
constexpr Vector2 kPicture{200.0f, 125.0f};
constexpr Vector2 kArrow{40.0f, 70.0f};
constexpr float kArrowGap = 6.0f;
constexpr int kArrowTextSize = 30;
// Centres, from the top of the screen and from its middle: the columns stand under the two ways to play.
constexpr float kFirstRow = 362.0f;
constexpr float kSecondRow = 507.0f;
constexpr float kColumn = 310.0f;
constexpr float kPairHalfStep = 160.0f;
// Overs cards a player pages through; the match's own number of overs is shown first.
const std::vector<int> kOversCards = {2, 4, 6};

template <typename Screen>
std::function<void()> on(engine::Ref<Screen> screen, void (Screen::*page)()) {
  return [screen, page] {
    if (Screen* target = screen.get()) (target->*page)();
  };
}

// A carousel's image between its previous and next buttons, centred at `centre`; the image starts on
// the first picture.
void carousel(MenuScreen& s, engine::GameObject& parent, const std::string& name,
              cricket::PictureCarousel& pictures, Vector2 centre, std::function<void()> previous,
              std::function<void()> next) {
  engine::RectTransform& frame =
      s.place(parent, name, {0.5f, 1.0f}, {centre.x, kPicture.y * 0.5f - centre.y}, kPicture);
  pictures.image = &s.picture(frame, pictures.pictures.empty() ? nullptr : pictures.pictures.front());
  const float side = kPicture.x * 0.5f + kArrowGap + kArrow.x * 0.5f;
  s.button(frame.gameObject(), "Previous", "<", MenuScreen::kBlue, {0.5f, 0.5f}, {-side, 0}, kArrow,
           std::move(previous), kArrowTextSize);
  s.button(frame.gameObject(), "Next", ">", MenuScreen::kBlue, {0.5f, 0.5f}, {side, 0}, kArrow,
           std::move(next), kArrowTextSize);
}

std::vector<int> oversCards(int matchOvers) {
  std::vector<int> cards = kOversCards;
  const auto own = std::find(cards.begin(), cards.end(), matchOvers);
  if (own == cards.end()) {
    cards.insert(cards.begin(), matchOvers);
  } else {
    std::rotate(cards.begin(), own, cards.end());
  }
  return cards;
}

void matchPictures(CricketScene& scene, engine::GameObject& modes) {
  MenuScreen& s = scene.screen;
  engine::GameObject& holder = s.fill(modes, "Match pictures").gameObject();
  auto& settings = holder.addComponent<cricket::matchsetting>();
  const engine::Ref<cricket::matchsetting> ref(settings);
  using Settings = cricket::matchsetting;
  settings.Difficulty.pictures = art::CricketPictures::difficulties();
  const int matchOvers = scene.director ? scene.director->oversPerGame : kOversCards[1];
  settings.Overs.pictures = art::CricketPictures::overs(oversCards(matchOvers));
  carousel(s, holder, "Difficulty", settings.Difficulty, {-kColumn, kFirstRow},
           on(ref, &Settings::DifficultyPrevious), on(ref, &Settings::DifficultyNext));
  carousel(s, holder, "Overs", settings.Overs, {-kColumn, kSecondRow}, on(ref, &Settings::OversPrevious),
           on(ref, &Settings::OversNext));
}

void competitionPictures(CricketScene& scene, engine::GameObject& modes) {
  MenuScreen& s = scene.screen;
  engine::GameObject& holder = s.fill(modes, "Competition pictures").gameObject();
  auto& competitions = holder.addComponent<cricket::pslwordcup>();
  const engine::Ref<cricket::pslwordcup> ref(competitions);
  using Competitions = cricket::pslwordcup;
  competitions.pic1.pictures = art::CricketPictures::worldCup(0);
  competitions.pic2.pictures = art::CricketPictures::worldCup(1);
  competitions.pslpic1.pictures = art::CricketPictures::league(0);
  competitions.pslpic2.pictures = art::CricketPictures::league(1);
  const float left = kColumn - kPairHalfStep;
  const float right = kColumn + kPairHalfStep;
  carousel(s, holder, "World cup", competitions.pic1, {left, kFirstRow},
           on(ref, &Competitions::WorldCupPrevious), on(ref, &Competitions::WorldCupNext));
  carousel(s, holder, "World cup stage", competitions.pic2, {right, kFirstRow},
           on(ref, &Competitions::WorldCup1Previois), on(ref, &Competitions::WorldCup1Next));
  carousel(s, holder, "League", competitions.pslpic1, {left, kSecondRow}, on(ref, &Competitions::PslPrevious),
           on(ref, &Competitions::PslNext));
  carousel(s, holder, "League stage", competitions.pslpic2, {right, kSecondRow},
           on(ref, &Competitions::PslPrevious1), on(ref, &Competitions::PslNext1));
}

}  // namespace

void buildSetUpPictures(CricketScene& scene, engine::GameObject& modes) {
  matchPictures(scene, modes);
  competitionPictures(scene, modes);
}

}  // namespace scenes::cricketmatch
