/*
 * Drives the main menu by switching panels, asking for adverts, and loading scenes or outside
 * pages. onStart sets up the screen and the banner; after that each button handler acts alone, and
 * no record is kept of which panel is open. Cricket, Load2Ads and Winner work in two steps: they
 * raise Loading2 and ask for an interstitial, then loadcric, Soon or win finishes the job after
 * kLoadingDelay.
 */
#include "shell/mainmenuscript.h"

#include "engine/render/Screen.h"
#include "shell/Adverts.h"
#include "shell/Links.h"
#include "shell/SceneFlow.h"

namespace shell {

namespace {

constexpr const char* kCaller = "mainmenuscript";
// The live-streaming buttons have no page behind them yet.
constexpr const char* kNoPageYet = " ";

// An unset panel is skipped, so a scene may leave panels unassigned and their buttons still run.
void show(const mainmenuscript::Panel& panel, bool shown) {
  if (panel) panel->setActive(shown);
}

}  // namespace

void mainmenuscript::onStart() {
  engine::Screen::setResolution(kWidth, kHeight, true);
  engine::Screen::setNeverSleep(true);
  Adverts::banner(kCaller);
}

void mainmenuscript::CommingSoonPanelActive() {
  show(CommingSoonPanel, true);
}

void mainmenuscript::Close() {
  show(CommingSoonPanel, false);
}

void mainmenuscript::ShopPanel() {
  Adverts::interstitial(kCaller);
  show(shop, true);
}

void mainmenuscript::ShopClose() {
  show(shop, false);
  // Closing the shop also brings up the play selection, whichever panel the shop was opened from.
  show(SelectToPlayPanel, true);
}

void mainmenuscript::CoinsPanel() {
  Adverts::interstitial(kCaller);
  show(coins, true);
}

void mainmenuscript::CoinClose() {
  show(coins, false);
  show(SelectToPlayPanel, true);
}

void mainmenuscript::SideSelection() {
  show(slideteamselection, true);
}

void mainmenuscript::SelectToplay() {
  show(SelectToPlayPanel, true);
}

void mainmenuscript::panel2Open() {
  Adverts::interstitial(kCaller);
  show(panel2, true);
}

void mainmenuscript::Clubdetailsopen() {
  Adverts::interstitial(kCaller);
  show(clubdetails, true);
}

void mainmenuscript::Trainingpanel() {
  Adverts::interstitial(kCaller);
  SceneFlow::load(SceneFlow::kTrainingIndex);
}

void mainmenuscript::Cricket() {
  show(Loading2, true);
  Adverts::interstitial(kCaller);
  // Loading2 is not hidden again on this path, because the scene load ends the menu.
  invoke([this] { loadcric(); }, kLoadingDelay);
}

void mainmenuscript::loadcric() {
  SceneFlow::load(SceneFlow::kCricketIndex);
}

void mainmenuscript::Load2Ads() {
  show(Loading2, true);
  Adverts::interstitial(kCaller);
  invoke([this] { Soon(); }, kLoadingDelay);
}

void mainmenuscript::Soon() {
  show(Loading2, false);
  show(SoonPanel, true);
}

void mainmenuscript::Winner(int which) {
  show(Loading2, true);
  Adverts::interstitial(kCaller);
  // The number is copied into the timer's callback, since the parameter is gone by the time it
  // runs.
  invoke([this, which] { win(which); }, kLoadingDelay);
}

void mainmenuscript::win(int which) {
  show(Loading2, false);
  // Valid numbers are 0 to 3; at() throws on others, and -1 becomes a huge index that throws too.
  show(winner.at(static_cast<std::size_t>(which)), true);
}

void mainmenuscript::LiveCricket() {
  Links::open(Links::kLiveCricketScores);
}

void mainmenuscript::LiveFootball() {
  Links::open(Links::kLiveFootballScores);
}

void mainmenuscript::LiveStreamingCricket() {
  Links::openAddress(kNoPageYet);
}

void mainmenuscript::LiveStreamingFootball() {
  Links::openAddress(kNoPageYet);
}

void mainmenuscript::RateUS() {
  Links::open(Links::kRatingPage);
}

void mainmenuscript::Pool() {
  Links::open(Links::kPoolStorePage);
}

void mainmenuscript::GirlShooting() {
  Links::open(Links::kGirlShootingStorePage);
}

void mainmenuscript::PoolGamers() {
  Links::open(Links::kPoolGamersStorePage);
}

void mainmenuscript::Privacy() {
  Links::open(Links::kPrivacyPolicy);
}

}  // namespace shell
