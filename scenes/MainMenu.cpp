/*
 * Assembles the menu scene in one pass: services and music, the screen with its header and mode
 * cards, the hidden panels, the loading covers, and finally the keyboard and autoplay drivers. The
 * mainmenuscript component is the hub: the builder stores each panel's layer in one of its fields,
 * and many of the buttons call its methods to show or hide them. Buttons reach components through
 * engine::Ref handles, because a press comes long after the builder has returned. Order matters:
 * later objects cover earlier ones, and the Escape list and the keyboard targets can only be
 * gathered once the panels and buttons exist.
 */
#include "scenes/MainMenu.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/menu/MenuPictures.h"
#include "engine/app/LaunchOptions.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Toggle.h"
#include "football/menus/FriendlyMatch.h"
#include "scenes/menus/MenuScreen.h"
#include "scenes/menus/MenuServices.h"
#include "scenes/menus/ModeCard.h"
#include "scenes/menus/ShopPanel.h"
#include "scenes/menus/SwitchRow.h"
#include "shell/BallCatalogue.h"
#include "shell/CoinBalanceLabel.h"
#include "shell/GameSettings.h"
#include "shell/GameTitle.h"
#include "shell/LoadScene.h"
#include "shell/MenuAutoplay.h"
#include "shell/PreferenceKeys.h"
#include "shell/SceneFlow.h"
#include "shell/SceneTable.h"
#include "shell/SocialMedia_Sharing.h"
#include "shell/SoundSettings.h"
#include "shell/Tournament_Manager.h"
#include "shell/buttonmanager1.h"
#include "shell/instruction.h"
#include "shell/loadingads.h"
#include "shell/mainmenuscript.h"
#include "shell/sliderscript.h"

namespace scenes {

namespace {

using engine::Vector2;
using menus::MenuScreen;
using Menu = engine::Ref<shell::mainmenuscript>;

constexpr Vector2 kCardSize = menus::ModeCard::kSize;
constexpr float kCardGap = 16.0f;
constexpr float kCardsTop = -150.0f;
// The header buttons are placed by hand at x -24, -190 and -356: steps of 166, which is this 150
// width plus a gap of 16. A new width needs new offsets too, since they are not computed from it.
constexpr Vector2 kHeaderButton{150.0f, 52.0f};
constexpr Vector2 kLinkButton{176.0f, 46.0f};
// The bottom row stays above the advert banner.
constexpr float kLinksFromBottom = 70.0f;
constexpr Vector2 kProgressBar{420.0f, 14.0f};
constexpr const char* kMusic = "Sound/BG_Football_Menu";
constexpr float kMusicVolume = 0.45f;
// Titles, texts, the carousel's pictures and the menu's winner panels share one index from 0 to 3.
// Reordering or extending one list means doing the same to the others, or a panel will show the
// words of another feature.
constexpr std::array<const char*, 4> kFeatureTitles = {"Cup Winners", "Golden Boot", "Player of the Year",
                                                       "Safe Hands"};
constexpr std::array<const char*, 4> kFeatureTexts = {
    "Win the football competition and lift the cup in front of a full stadium.",
    "Score in every match of a competition and the golden boot is yours.",
    "Win five friendly matches in a row against the strongest teams.",
    "Keep a clean sheet in a penalty shoot-out: save all five."};

// Turns a call on a component into a button handler. The handler holds a Ref and looks the
// component up on each press, so a press after the component is gone does nothing. The call is
// copied into the handler, so anything it captures must itself outlive this function.
template <class Component, class Call>
std::function<void()> on(const engine::Ref<Component>& target, Call call) {
  return [target, call] {
    if (Component* c = target.get()) call(*c);
  };
}

// Builds the coin counter, itself a button that opens the coins panel, and returns only the text
// inside it. The caller hands that text to a CoinBalanceLabel; the "0" is what stands there until
// something writes a balance.
engine::Text& coinPill(MenuScreen& s, engine::GameObject& parent, const Menu& menu) {
  engine::RectTransform& pill = s.place(parent, "Coins", {1.0f, 1.0f}, {-520, -24}, {190, 52});
  engine::Image& face = s.panel(pill, MenuScreen::kInk);
  s.pressable(pill, face, on(menu, [](shell::mainmenuscript& m) { m.CoinsPanel(); }));
  s.picture(s.place(pill.gameObject(), "Coin", {0.0f, 0.5f}, {8, 0}, {40, 40}), art::MenuPictures::coin());
  return s.label(s.place(pill.gameObject(), "Balance", {0.0f, 0.5f}, {56, 0}, {120, 44}), "0", 28,
                 MenuScreen::kGold, true, engine::TextAnchor::MiddleLeft);
}

}  // namespace

void buildMainMenu(engine::World& world) {
  // Kept as a Ref because both the press sound and the competition card use this component from
  // handlers that run later.
  const engine::Ref<shell::buttonmanager1> buttonsRef(menus::buildServices(world));
  engine::GameObject& music = menus::buildMusic(world, "Menu music", kMusic, kMusicVolume);

  MenuScreen s(world);
  // Set before any button is made. The Ref is tested on each press, so a missing sound component
  // means a silent press and not a crash.
  s.setPressSound([buttonsRef] {
    if (buttonsRef) buttonsRef->playaudio1();
  });
  engine::GameObject& canvas = s.canvas();
  s.picture(s.fill(canvas, "Backdrop"), art::MenuPictures::backdrop(), false);

  engine::GameObject& menuObject = world.createObject("Main menu");
  // The plain reference is for filling in fields while building; handlers must use menuRef
  // instead, because they run after this function's locals have gone out of scope.
  auto& menu = menuObject.addComponent<shell::mainmenuscript>();
  auto& tournament = menuObject.addComponent<shell::Tournament_Manager>();
  const Menu menuRef(menu);
  const engine::Ref<shell::Tournament_Manager> tournamentRef(tournament);

  // The header: the title, the coins and the ways into the shop, the settings and sharing.
  s.label(s.place(canvas, "Title", {0.0f, 1.0f}, {36, -20}, {560, 64}), "TURFMARK LEAGUE", 46,
          MenuScreen::kGold, true, engine::TextAnchor::MiddleLeft);
  auto& balance = canvas.addComponent<shell::CoinBalanceLabel>();
  // coinPill builds the pill and gives back its text, so this line both adds the counter to the
  // header and connects it to the balance component.
  balance.text = &coinPill(s, canvas, menuRef);
  engine::Button& shopButton =
      s.button(canvas, "ShopButton", "BALL SHOP", MenuScreen::kOrange, {1.0f, 1.0f}, {-356, -24},
               kHeaderButton, on(menuRef, [](shell::mainmenuscript& m) { m.ShopPanel(); }), 22);
  // The settings panel is made with the other panels, over everything else; the button finds it then.
  auto settingsPanel = std::make_shared<engine::Ref<engine::GameObject>>();
  // This button is made before its panel, so it captures a shared holder that is still empty. The
  // builder fills the holder once the settings panel exists; both sides see the same Ref, where a
  // plain copy taken here would stay empty for good.
  s.button(
      canvas, "SettingsButton", "SETTINGS", MenuScreen::kGrey, {1.0f, 1.0f}, {-190, -24}, kHeaderButton,
      [settingsPanel] {
        if (*settingsPanel) (*settingsPanel)->setActive(true);
      },
      22);
  // The share's subject is its object's name: the game's.
  auto& share = world.createObject(std::string(shell::kGameTitle)).addComponent<shell::SocialMedia_Sharing>();
  // The link is looked up once while the menu is built, so a press of SHARE uses the value found
  // at that time.
  share.AppstoreLink = shell::GameSettings::settings().text(shell::GameSettings::kStorePageUrl);
  const engine::Ref<shell::SocialMedia_Sharing> shareRef(share);
  s.button(canvas, "ShareButton", "SHARE", MenuScreen::kBlue, {1.0f, 1.0f}, {-24, -24}, {150, 52},
           on(shareRef, [](shell::SocialMedia_Sharing& sh) { sh.ShareOnAllAppsInstalled(); }), 22);

  s.label(s.place(canvas, "Choose", {0.5f, 1.0f}, {0, -100}, {800, 40}), "CHOOSE HOW TO PLAY", 28,
          MenuScreen::kWhite, true);

  // The ways to play. A mode whose scenes are not in the build yet says it is coming.
  engine::RectTransform& choice = s.fill(canvas, "SelectToPlayPanel");
  menu.SelectToPlayPanel = &choice.gameObject();
  // One handler shared by the modes that are missing from the build. It is a std::function
  // already, which lets it stand as the other branch of the conditionals in the list below.
  auto comingSoon = on(menuRef, [](shell::mainmenuscript& m) { m.CommingSoonPanelActive(); });
  // Both scenes are required because a football game passes through team selection before the
  // match. If either is missing, the friendly and the competition cards both fall back to the
  // coming-soon panel.
  const bool football = shell::SceneFlow::exists(shell::SceneFlow::kFootballMatch) &&
                        shell::SceneFlow::exists(shell::SceneTable::TeamSelection.name);
  const bool penalty = shell::SceneFlow::exists(shell::SceneTable::PenaltyShootOut.name);
  const bool training = shell::SceneFlow::exists(shell::SceneFlow::kTrainingIndex);
  const bool cricket = shell::SceneFlow::exists(shell::SceneFlow::kCricketIndex);
  // In each entry the flag and the handler are chosen from the same bool, so a card marked as
  // existing never carries the coming-soon handler. Both football cards record the kind of game
  // first and load team selection second, so the choice is in place before the next scene starts.
  // Bare lambdas are wrapped in std::function because the two branches of a conditional need a
  // common type.
  const std::vector<menus::ModeCard> modes = {
      {"Football friendly", "FOOTBALL", "A friendly against any team", art::MenuPictures::friendlyMatch(),
       MenuScreen::kGreen, football,
       football ? std::function<void()>([] {
         football::FriendlyMatch::chooseFriendly();
         shell::SceneFlow::load(shell::SceneTable::TeamSelection.name);
       })
                : comingSoon},
      {"Football competition", "COMPETITION", "Beat every team, win the cup",
       art::MenuPictures::competition(), MenuScreen::kGold, football,
       football ? std::function<void()>([tournamentRef, buttonsRef] {
         if (tournamentRef) tournamentRef->tournament();
         if (buttonsRef) buttonsRef->loadscene(std::string(shell::SceneTable::TeamSelection.name));
       })
                : comingSoon},
      {"Penalty shoot-out", "PENALTIES", "Shoot, then save: 5 rounds", art::MenuPictures::penalty(),
       MenuScreen::kOrange, penalty,
       penalty
           ? std::function<void()>([] { shell::SceneFlow::load(shell::SceneTable::PenaltyShootOut.name); })
           : comingSoon},
      {"Training", "TRAINING", "Free kicks, as many as you like", art::MenuPictures::training(),
       MenuScreen::kBlue, training,
       training ? on(menuRef, [](shell::mainmenuscript& m) { m.Trainingpanel(); }) : comingSoon},
      {"Cricket", "CRICKET", "Chase the target to win", art::MenuPictures::cricket(),
       engine::Color(0.8f, 0.2f, 0.25f), cricket,
       cricket ? on(menuRef, [](shell::mainmenuscript& m) { m.Cricket(); }) : comingSoon},
  };
  // Filled in the same order as modes, so an index into one is valid for the other; autoplay
  // depends on this.
  std::vector<engine::Button*> cards;
  // Five cards have four gaps between them, 64 units in total. The subtraction is on an unsigned
  // size, so an empty list would wrap round to a huge number; the list above is never empty.
  const float rowWidth = modes.size() * kCardSize.x + (modes.size() - 1) * kCardGap;
  for (std::size_t i = 0; i < modes.size(); ++i) {
    // The centre of card i, measured from the middle of the screen. Half the row is taken off to
    // reach its left edge, then half a card is added to reach the first centre. With five cards
    // the third, i = 2, comes out at exactly 0, whatever the card width.
    const float x = -rowWidth / 2 + kCardSize.x / 2 + i * (kCardSize.x + kCardGap);
    cards.push_back(&modes[i].build(s, choice.gameObject(), {x, kCardsTop}));
  }

  // The bottom row: outside pages and the featured panel.
  struct Link {
    const char* name;
    const char* words;
    std::function<void()> press;
  };
  const std::vector<Link> links = {
      {"Featured", "FEATURED", on(menuRef, [](shell::mainmenuscript& m) { m.panel2Open(); })},
      {"Online league", "ONLINE LEAGUE", on(menuRef, [](shell::mainmenuscript& m) { m.Load2Ads(); })},
      {"Live football", "LIVE FOOTBALL", on(menuRef, [](shell::mainmenuscript& m) { m.LiveFootball(); })},
      {"Live cricket", "LIVE CRICKET", on(menuRef, [](shell::mainmenuscript& m) { m.LiveCricket(); })},
      {"More games", "MORE GAMES", on(menuRef, [](shell::mainmenuscript& m) { m.Pool(); })},
      {"Help", "HOW TO PLAY", on(menuRef, [](shell::mainmenuscript& m) { m.Clubdetailsopen(); })},
  };
  // Six buttons of 176 and five gaps of 14 make 1126. The first centre is then -563 + 88 = -475,
  // and steps of 190 bring the last one to 475. The gap is written out both here and in the loop,
  // so the two must change together or the row goes off centre.
  const float linksWidth = links.size() * kLinkButton.x + (links.size() - 1) * 14.0f;
  for (std::size_t i = 0; i < links.size(); ++i) {
    const float x = -linksWidth / 2 + kLinkButton.x / 2 + i * (kLinkButton.x + 14.0f);
    s.button(canvas, links[i].name, links[i].words, MenuScreen::kCardLight, {0.5f, 0.0f},
             {x, kLinksFromBottom}, kLinkButton, links[i].press, 19);
  }

  // The panels, made hidden and after the screen beneath them, so they cover it; the menu shows them.
  engine::RectTransform& comingCard = s.modal("CommingSoonPanel", "COMING SOON", {600, 300},
                                              on(menuRef, [](shell::mainmenuscript& m) { m.Close(); }));
  s.label(s.place(comingCard.gameObject(), "Words", {0.5f, 0.5f}, {0, -20}, {520, 110}),
          "This way to play is on its way. Play football while you wait!", 26, MenuScreen::kWhite);
  // The menu is given the layer that holds the card, not the card itself, so that showing or
  // hiding it takes in everything on that layer.
  menu.CommingSoonPanel = &MenuScreen::layerOf(comingCard);
  engine::RectTransform& soonCard = s.modal("SoonPanel", "ONLINE LEAGUE", {600, 300});
  s.label(s.place(soonCard.gameObject(), "Words", {0.5f, 0.5f}, {0, -20}, {520, 110}),
          "Leagues against players from everywhere are coming soon.", 26, MenuScreen::kWhite);
  menu.SoonPanel = &MenuScreen::layerOf(soonCard);

  engine::RectTransform& shopCard =
      s.modal("shop", "BALL SHOP", {1040, 560}, on(menuRef, [](shell::mainmenuscript& m) { m.ShopClose(); }));
  // Returns one pair of buttons for each ball. They are kept because the keyboard and autoplay
  // both need to reach them further down.
  const std::vector<menus::ShopButtons> shopButtons = menus::buildShopPanel(s, shopCard);
  engine::Button* closeShop = &MenuScreen::closeOf(shopCard);
  menu.shop = &MenuScreen::layerOf(shopCard);

  engine::RectTransform& coinsCard = s.modal("coins", "YOUR COINS", {640, 420},
                                             on(menuRef, [](shell::mainmenuscript& m) { m.CoinClose(); }));
  engine::Text& coinsBalance =
      s.label(s.place(coinsCard.gameObject(), "Balance", {0.5f, 1.0f}, {0, -80}, {400, 70}), "0", 56,
              MenuScreen::kGold, true);
  // A second balance component with its own text, separate from the one in the header. It sits on
  // the canvas and not on the panel, so it does not depend on the hidden panel's object being
  // active.
  canvas.addComponent<shell::CoinBalanceLabel>().text = &coinsBalance;
  s.label(s.place(coinsCard.gameObject(), "How", {0.5f, 1.0f}, {0, -170}, {560, 120}),
          "Finish a football match to earn coins: 100 for a win, 40 for a draw, 20 for a defeat. Spend them "
          "on new "
          "balls in the shop.",
          23, MenuScreen::kWhite);
  // Closes the coins panel before opening the shop, so that the two are not left open on top of
  // each other.
  engine::Button& coinsToShop =
      s.button(coinsCard.gameObject(), "Coins to shop", "OPEN THE SHOP", MenuScreen::kOrange, {0.5f, 0.0f},
               {0, 30}, {280, 58}, on(menuRef, [](shell::mainmenuscript& m) {
                 m.CoinClose();
                 m.ShopPanel();
               }));
  menu.coins = &MenuScreen::layerOf(coinsCard);

  engine::RectTransform& howCard = s.modal("clubdetails", "HOW TO PLAY", {760, 470});
  s.label(
      s.place(howCard.gameObject(), "Words", {0.5f, 1.0f}, {0, -80}, {680, 300}),
      "Menus: click a button, or move with the arrow keys and press Enter. Esc closes a panel.\n\n"
      "Football: move with the arrows or WASD (or drag on the left half of the screen). Pass with Z, shoot "
      "with X: hold longer for a harder shot.\n\nThe match starts when you first pass.",
      23, MenuScreen::kWhite, false, engine::TextAnchor::UpperLeft);
  menu.clubdetails = &MenuScreen::layerOf(howCard);

  // The featured carousel and the feature panels it opens.
  engine::RectTransform& featuredCard = s.modal("panel2", "FEATURED", {760, 500});
  menu.panel2 = &MenuScreen::layerOf(featuredCard);
  auto& carousel = featuredCard.gameObject().addComponent<shell::sliderscript>();
  // The list must be filled before the picture below is made, since front() on an empty vector is
  // undefined. The pictures go in feature order, which makes the carousel's index usable as a
  // panel number.
  for (int i = 0; i < 4; ++i) carousel.ImageList.push_back(art::MenuPictures::feature(i));
  engine::RectTransform& slot =
      s.place(featuredCard.gameObject(), "Feature", {0.5f, 1.0f}, {0, -80}, {480, 300});
  carousel.firstone = &s.picture(slot, carousel.ImageList.front(), false);
  const engine::Ref<shell::sliderscript> carouselRef(carousel);
  s.button(featuredCard.gameObject(), "Previous feature", "<", MenuScreen::kBlue, {0.0f, 0.5f}, {30, 20},
           {70, 70}, on(carouselRef, [](shell::sliderscript& c) { c.PreviousImage(); }), 34);
  s.button(featuredCard.gameObject(), "Next feature", ">", MenuScreen::kBlue, {1.0f, 0.5f}, {-30, 20},
           {70, 70}, on(carouselRef, [](shell::sliderscript& c) { c.NextImage(); }), 34);
  // Passes the carousel's current index straight to the menu as the number of the winner panel, so
  // the second picture, index 1, stands for winner[1]. The index is read at the press, not when
  // the button is made, and both components must still exist.
  engine::Button& openFeature =
      s.button(featuredCard.gameObject(), "Open feature", "OPEN", MenuScreen::kGreen, {0.5f, 0.0f}, {0, 26},
               {240, 60}, [menuRef, carouselRef] {
                 if (menuRef && carouselRef) menuRef->Winner(carouselRef->index);
               });
  std::vector<engine::RectTransform*> featureCards;
  // The loop runs over the menu's own array, while the titles and texts hold four entries each.
  // The array must not grow beyond four without new words, and the Escape list below names entries
  // 0 to 3, so it must not shrink either. Object names count from one: entry 0 is "winner1".
  for (std::size_t i = 0; i < menu.winner.size(); ++i) {
    engine::RectTransform& card = s.modal("winner" + std::to_string(i + 1), kFeatureTitles[i], {700, 470});
    featureCards.push_back(&card);
    s.picture(s.place(card.gameObject(), "Picture", {0.5f, 1.0f}, {0, -80}, {400, 250}),
              art::MenuPictures::feature(int(i)), false);
    s.label(s.place(card.gameObject(), "Words", {0.5f, 0.0f}, {0, 40}, {600, 90}), kFeatureTexts[i], 24,
            MenuScreen::kWhite);
    menu.winner[i] = &MenuScreen::layerOf(card);
  }

  // The settings: separate switches for music and sound effects, and the pages about the game.
  engine::RectTransform& settingsCard = s.modal("Settings", "SETTINGS", {620, 440});
  *settingsPanel = &MenuScreen::layerOf(settingsCard);
  // Each row starts from the saved setting and writes changes straight back through its callback,
  // so there is no apply step. Only the music switch is kept by reference, as the place where the
  // keys land in this panel.
  engine::Toggle& musicSwitch = menus::buildSwitchRow(s, settingsCard.gameObject(), "Music switch", "Music",
                                                      -90, shell::SoundSettings::musicOn(),
                                                      [](bool on) { shell::SoundSettings::setMusicOn(on); });
  menus::buildSwitchRow(s, settingsCard.gameObject(), "Effects switch", "Sound effects", -170,
                        shell::SoundSettings::effectsOn(),
                        [](bool on) { shell::SoundSettings::setEffectsOn(on); });
  s.button(settingsCard.gameObject(), "How to play", "HOW TO PLAY", MenuScreen::kBlue, {0.5f, 0.0f},
           {-150, 110}, {260, 54}, on(menuRef, [](shell::mainmenuscript& m) { m.Clubdetailsopen(); }), 22);
  s.button(settingsCard.gameObject(), "Rate us", "RATE US", MenuScreen::kOrange, {0.5f, 0.0f}, {150, 110},
           {260, 54}, on(menuRef, [](shell::mainmenuscript& m) { m.RateUS(); }), 22);
  s.button(settingsCard.gameObject(), "Privacy", "PRIVACY POLICY", MenuScreen::kGrey, {0.5f, 0.0f}, {0, 36},
           {300, 54}, on(menuRef, [](shell::mainmenuscript& m) { m.Privacy(); }), 22);

  // The welcome panel, until the player has dismissed it once.
  engine::RectTransform& welcomeCard = s.modal("Welcome", "WELCOME!", {700, 380});
  engine::GameObject& welcome = MenuScreen::layerOf(welcomeCard);
  s.label(s.place(welcomeCard.gameObject(), "Words", {0.5f, 1.0f}, {0, -84}, {620, 170}),
          "Pick a way to play below. Click the buttons, or use the arrow keys and Enter. Win matches to earn "
          "coins for new balls in the shop.",
          25, MenuScreen::kWhite);
  auto& firstVisit = welcome.addComponent<shell::instruction>();
  const engine::Ref<shell::instruction> firstVisitRef(firstVisit);
  const engine::Ref<engine::GameObject> welcomeRef(welcome);
  // Two separate steps: the instruction component is told of the dismissal, then the panel is
  // hidden. Each is guarded by its own Ref, so the panel still closes if the component is gone.
  engine::Button& gotIt = s.button(welcomeCard.gameObject(), "Got it", "LET'S PLAY", MenuScreen::kGreen,
                                   {0.5f, 0.0f}, {0, 30}, {260, 60}, [firstVisitRef, welcomeRef] {
                                     if (firstVisitRef) firstVisitRef->INs();
                                     if (welcomeRef) welcomeRef->setActive(false);
                                   });
  // Modals start hidden, so this one has to be switched on by hand. It is done last, when its
  // component, words and button are in place.
  welcome.setActive(true);

  // The covers: the short one before a delayed panel or load, and the one over the menu's first seconds.
  engine::RectTransform& wait = s.fill(canvas, "Loading2");
  s.panel(wait, MenuScreen::kDim, false);
  s.label(s.fill(wait.gameObject(), "Words"), "LOADING...", 44, MenuScreen::kWhite, true);
  wait.gameObject().setActive(false);
  menu.Loading2 = &wait.gameObject();
  // Made after the panels so that it lies over them, the welcome panel included.
  engine::RectTransform& cover = s.fill(canvas, "Loading overlay");
  // The cover takes the presses that land on it, so nothing underneath can be pressed while it is
  // up.
  s.picture(cover, art::MenuPictures::backdrop(), false).setRaycastTarget(true);
  s.label(s.place(cover.gameObject(), "Title", {0.5f, 0.5f}, {0, 40}, {900, 90}), "TURFMARK LEAGUE", 70,
          MenuScreen::kGold, true);
  s.label(s.place(cover.gameObject(), "Words", {0.5f, 0.5f}, {0, -50}, {600, 50}), "Loading...", 32,
          MenuScreen::kWhite);
  engine::RectTransform& track =
      s.place(cover.gameObject(), "Progress", {0.5f, 0.5f}, {0, -100}, kProgressBar);
  s.panel(track, MenuScreen::kInk, false).setRaycastTarget(false);
  engine::Image& bar = s.panel(s.fill(track.gameObject(), "Bar", 3), MenuScreen::kGold, false);
  bar.setRaycastTarget(false);
  // Filled mode shows the bar in part according to a fill amount, so progress changes no size or
  // anchor.
  bar.setType(engine::Image::Type::Filled);
  auto& loading = cover.gameObject().addComponent<shell::loadingads>();
  loading.sound = &music;
  loading.progress = &bar;
  // The music object is off when the builder finishes, and nothing in this function turns it on
  // again. The loading component has been given it as its sound.
  music.setActive(false);

  auto& keys = world.createObject("Keyboard").addComponent<engine::KeyboardNavigator>();
  // Where the keys land when a panel opens: its main control (a ball to buy, the first switch), else its
  // close button; on the menu itself, the first way to play.
  keys.preferred = {&gotIt, &coinsToShop};
  // A ball may come without a buy button, hence the test; the use buttons are added for each ball
  // without one.
  for (const menus::ShopButtons& ball : shopButtons)
    if (ball.buy) keys.preferred.emplace_back(ball.buy);
  for (const menus::ShopButtons& ball : shopButtons) keys.preferred.emplace_back(ball.use);
  keys.preferred.insert(keys.preferred.end(), {&openFeature, &musicSwitch});
  for (engine::RectTransform* card : {&comingCard, &soonCard, &howCard})
    keys.preferred.emplace_back(&MenuScreen::closeOf(*card));
  for (engine::RectTransform* card : featureCards) keys.preferred.emplace_back(&MenuScreen::closeOf(*card));
  // Goes last because it belongs to the menu beneath the panels, which is where the keys should
  // land only when no panel offers a control.
  keys.preferred.emplace_back(cards.front());
  // A snapshot of the panels, so it must come after the menu's fields and the settings holder have
  // been filled. A new panel that Escape should close has to be added here as well.
  const std::vector<engine::Ref<engine::GameObject>> closable = {
      &welcome,    menu.CommingSoonPanel, menu.SoonPanel, menu.shop,      menu.coins,     menu.clubdetails,
      menu.panel2, menu.winner[0],        menu.winner[1], menu.winner[2], menu.winner[3], *settingsPanel};
  keys.onBack.subscribe(keys, [closable] {
    // Escape closes the panel on top, the last one opened of those shown.
    for (auto panel = closable.rbegin(); panel != closable.rend(); ++panel) {
      // Skips panels that are gone or hidden. The return after the first hit means one press
      // closes one panel; with none shown, Escape does nothing here.
      if (*panel && (*panel)->activeSelf()) {
        (*panel)->setActive(false);
        return;
      }
    }
  });

  if (engine::launchOptions().autoplay) {
    // Each visit plays the next mode that exists, round and round.
    static std::size_t round = 0;
    // Holds indices into modes, not a count. With penalties missing, for example, it would be 0,
    // 1, 3, 4, and those same numbers pick the right buttons from cards.
    std::vector<std::size_t> playable;
    for (std::size_t i = 0; i < modes.size(); ++i)
      if (modes[i].exists) playable.push_back(i);
    auto& autoplay = world.createObject("Autoplay").addComponent<shell::MenuAutoplay>();
    autoplay.navigator = &keys;
    // Must match whether the welcome panel is up: any stored value other than 1 counts as not
    // dismissed yet, and the script then begins by pressing its button.
    const bool welcomes = engine::PreferenceStore::global().getInt(shell::PreferenceKeys::instrruction) != 1;
    if (welcomes) autoplay.script.push_back({1.5, &gotIt, {}});
    // With coins enough for a ball not owned yet, the cheapest such ball is bought and used first.
    const int coins = engine::PreferenceStore::global().getInt(shell::PreferenceKeys::TotalCOins);
    const auto balls = shell::BallCatalogue::balls();
    // Ball i of the catalogue is taken to own shopButtons[i], so the shop must list the balls in
    // catalogue order. The loop stops at the first ball that qualifies, which is the cheapest only
    // while the catalogue runs from low price to high.
    for (std::size_t i = 0; i < balls.size(); ++i) {
      const bool owned = engine::PreferenceStore::global().getInt(balls[i].name) == 1;
      // A price equal to the balance is still affordable: with 120 coins a ball at 120 is bought
      // and one at 150 is passed over.
      if (!shopButtons[i].buy || owned || balls[i].price > coins) continue;
      // The steps go in the order the screen needs: open the shop, buy, use, then close it, so
      // that the mode card pressed last is not covered by the panel.
      autoplay.script.push_back({2.0, &shopButton, {}});
      autoplay.script.push_back({1.0, shopButtons[i].buy, {}});
      autoplay.script.push_back({1.0, shopButtons[i].use, {}});
      autoplay.script.push_back({1.0, closeShop, {}});
      break;
    }
    // Takes the current turn and then advances it. With playable holding 0, 1, 3, successive
    // visits press cards 0, 1, 3 and then 0 again. The emptiness test also guards the remainder
    // against division by zero.
    if (!playable.empty()) autoplay.script.push_back({2.0, cards[playable[round++ % playable.size()]], {}});
  }
}

}  // namespace scenes
