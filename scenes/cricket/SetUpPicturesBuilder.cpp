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

// The component that pages a group of carousels, on an element of its own over the ways to play.
template <typename Screen>
Screen& pagesOn(MenuScreen& s, engine::GameObject& modes, const std::string& name) {
  return s.fill(modes, name).gameObject().template addComponent<Screen>();
}

// A carousel's image between its previous and next buttons, centred at `centre`; the image starts on
// the first picture.
template <typename Screen>
void carousel(MenuScreen& s, Screen& screen, const std::string& name, cricket::PictureCarousel& pictures,
              Vector2 centre, void (Screen::*previous)(), void (Screen::*next)()) {
  engine::RectTransform& frame =
      s.place(screen.gameObject(), name, {0.5f, 1.0f}, {centre.x, kPicture.y * 0.5f - centre.y}, kPicture);
  pictures.image = &s.picture(frame, pictures.pictures.empty() ? nullptr : pictures.pictures.front());
  const float side = kPicture.x * 0.5f + kArrowGap + kArrow.x * 0.5f;
  const engine::Ref<Screen> pager(screen);
  s.button(frame.gameObject(), "Previous", "<", MenuScreen::kBlue, {0.5f, 0.5f}, {-side, 0}, kArrow,
           on(pager, previous), kArrowTextSize);
  s.button(frame.gameObject(), "Next", ">", MenuScreen::kBlue, {0.5f, 0.5f}, {side, 0}, kArrow,
           on(pager, next), kArrowTextSize);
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
  using Settings = cricket::matchsetting;
  auto& settings = pagesOn<Settings>(s, modes, "Match pictures");
  settings.Difficulty.pictures = art::CricketPictures::difficulties();
  const int matchOvers = scene.director ? scene.director->oversPerGame : kOversCards[1];
  settings.Overs.pictures = art::CricketPictures::overs(oversCards(matchOvers));
  carousel(s, settings, "Difficulty", settings.Difficulty, {-kColumn, kFirstRow},
           &Settings::DifficultyPrevious, &Settings::DifficultyNext);
  carousel(s, settings, "Overs", settings.Overs, {-kColumn, kSecondRow}, &Settings::OversPrevious,
           &Settings::OversNext);
}

void competitionPictures(CricketScene& scene, engine::GameObject& modes) {
  MenuScreen& s = scene.screen;
  using Competitions = cricket::pslwordcup;
  auto& competitions = pagesOn<Competitions>(s, modes, "Competition pictures");
  competitions.pic1.pictures = art::CricketPictures::worldCup(0);
  competitions.pic2.pictures = art::CricketPictures::worldCup(1);
  competitions.pslpic1.pictures = art::CricketPictures::league(0);
  competitions.pslpic2.pictures = art::CricketPictures::league(1);
  const float left = kColumn - kPairHalfStep;
  const float right = kColumn + kPairHalfStep;
  carousel(s, competitions, "World cup", competitions.pic1, {left, kFirstRow},
           &Competitions::WorldCupPrevious, &Competitions::WorldCupNext);
  carousel(s, competitions, "World cup stage", competitions.pic2, {right, kFirstRow},
           &Competitions::WorldCup1Previois, &Competitions::WorldCup1Next);
  carousel(s, competitions, "League", competitions.pslpic1, {left, kSecondRow}, &Competitions::PslPrevious,
           &Competitions::PslNext);
  carousel(s, competitions, "League stage", competitions.pslpic2, {right, kSecondRow},
           &Competitions::PslPrevious1, &Competitions::PslNext1);
}

}  // namespace

void buildSetUpPictures(CricketScene& scene, engine::GameObject& modes) {
  matchPictures(scene, modes);
  competitionPictures(scene, modes);
}

}  // namespace scenes::cricketmatch
