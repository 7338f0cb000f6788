/*
 * Builds the shop's widgets and wires each ball's components together as it goes. The balance text
 * and the notice come first, because each item's Shop is given the one and watched by the other. A
 * single pass over the catalogue then lays out a three-column grid and gives every item its
 * picture, selection, Shop, look and buttons. The buttons only call into that item's Shop, which
 * in turn holds the button objects, the balance text and the materials. The list of all displays
 * goes to the selections last, once it is complete.
 */
#include "scenes/menus/ShopPanel.h"

#include <string>
#include <vector>

#include "art/menu/MenuPictures.h"
#include "shell/BallCatalogue.h"
#include "shell/Ball_selection.h"
#include "shell/CoinBalanceLabel.h"
#include "shell/MatchBall.h"
#include "shell/ObjectRotation.h"
#include "shell/Shop.h"
#include "shell/ShopItemLook.h"
#include "shell/ShopNotice.h"

namespace scenes::menus {

namespace {

using engine::Vector2;

constexpr int kColumns = 3;
constexpr Vector2 kItemSize{300.0f, 180.0f};
constexpr Vector2 kItemGap{22.0f, 14.0f};
constexpr float kGridTop = -118.0f;
constexpr float kBallSize = 110.0f;
constexpr Vector2 kItemButton{120.0f, 46.0f};
constexpr engine::Vector3 kSpin{0.0f, 0.0f, -3.0f};
// As wide as the line about earning coins, which it covers while it speaks.
constexpr Vector2 kNoticeSize{960.0f, 42.0f};

}  // namespace

std::vector<ShopButtons> buildShopPanel(MenuScreen& s, engine::RectTransform& card) {
  std::vector<ShopButtons> made;
  engine::GameObject& panel = card.gameObject();
  engine::RectTransform& balanceRow = s.place(panel, "Balance", {0.5f, 1.0f}, {0, -70}, {420, 44});
  s.picture(s.place(balanceRow.gameObject(), "Coin", {0.0f, 0.5f}, {70, 0}, {40, 40}),
            art::MenuPictures::coin());
  engine::Text& balance =
      s.label(s.place(balanceRow.gameObject(), "Coins", {0.0f, 0.5f}, {120, 0}, {240, 44}), "0", 32,
              MenuScreen::kGold, true, engine::TextAnchor::MiddleLeft);
  // The items write the balance when the shop opens; a buy must show its price taken off at once.
  panel.addComponent<shell::CoinBalanceLabel>().text = &balance;
  s.label(s.place(panel, "Earn", {0.5f, 0.0f}, {0, 18}, {900, 30}),
          "Earn coins by playing: every football match you finish pays into your balance.", 21,
          MenuScreen::kSubtle);
  // A buy the balance cannot pay is told over the line that says where coins come from.
  engine::RectTransform& note = s.place(panel, "Too few coins", {0.5f, 0.0f}, {0, 12}, kNoticeSize);
  s.panel(note, MenuScreen::kOrange);
  engine::Text& words = s.label(s.fill(note.gameObject(), "Words"), "", 24, MenuScreen::kInk, true);
  // The note starts hidden with empty words; ShopNotice holds both the object and its text.
  note.gameObject().setActive(false);
  auto& notice = panel.addComponent<shell::ShopNotice>();
  notice.note = &note.gameObject();
  notice.words = &words;

  const auto balls = shell::BallCatalogue::balls();
  // Three items and the two gaps between them: 3 * 300 + 2 * 22 = 944.
  const float gridWidth = kColumns * kItemSize.x + (kColumns - 1) * kItemGap.x;
  std::vector<engine::Ref<engine::GameObject>> displays;
  std::vector<shell::Ball_selection*> pickers;
  // Both pill faces are made once, before the loop, and handed to every item.
  const auto plain = art::MenuPictures::pill(MenuScreen::kBlue);
  const auto inUseFace = art::MenuPictures::pill(MenuScreen::kGreen);
  for (std::size_t i = 0; i < balls.size(); ++i) {
    const auto& ball = balls[i];
    // The index runs along a row first: ball 4 lands in column 1 of row 1.
    const int column = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    // The centre of the cell, from the panel's top centre. The columns fall at x = -322, 0 and
    // 322; the first row is at y = -118 - 90 = -208 and the next one 194 lower, at -402.
    const Vector2 at(-gridWidth / 2 + kItemSize.x / 2 + column * (kItemSize.x + kItemGap.x),
                     kGridTop - kItemSize.y / 2 - row * (kItemSize.y + kItemGap.y));
    engine::RectTransform& item = s.place(panel, std::string(ball.name), {0.5f, 1.0f}, {0, 0}, kItemSize);
    // `at` is a centre, so the pivot has to be the centre too, or the item would stand off its
    // cell.
    item.setPivot({0.5f, 0.5f});
    item.setAnchoredPosition(at);
    // Raycasts pass through the item's face, so pressing is left to the buttons on it.
    s.panel(item, MenuScreen::kCardLight).setRaycastTarget(false);

    engine::RectTransform& shown =
        s.place(item.gameObject(), "Display ball", {0.0f, 0.5f}, {20, 6}, {kBallSize, kBallSize});
    // Spun about its own centre.
    shown.setPivot({0.5f, 0.5f});
    // With the pivot at the centre, half the ball's size is added to keep its left edge 20 from
    // the item's: 20 + 55 = 75.
    shown.setAnchoredPosition({20 + kBallSize / 2, 6});
    s.picture(shown, shell::BallCatalogue::picture(i));
    auto& spin = shown.gameObject().addComponent<shell::ObjectRotation>();
    spin.v = kSpin;
    // The spin starts disabled, so a display ball stands still until its component is enabled.
    spin.setEnabled(false);
    displays.emplace_back(&shown.gameObject());

    s.label(s.place(item.gameObject(), "Name", {1.0f, 1.0f}, {-14, -14}, {150, 34}), std::string(ball.title),
            26, MenuScreen::kWhite, true, engine::TextAnchor::MiddleRight);
    engine::RectTransform& price = s.place(item.gameObject(), "Price", {1.0f, 1.0f}, {-14, -52}, {150, 30});
    s.label(price, ball.price == 0 ? "FREE" : std::to_string(ball.price), 24, MenuScreen::kGold, true,
            engine::TextAnchor::MiddleRight);

    auto& selection = item.gameObject().addComponent<shell::Ball_selection>();
    selection.my = &shown.gameObject();
    // Kept for the end of the function, when the selections get their list of displays.
    pickers.push_back(&selection);

    auto& shop = item.gameObject().addComponent<shell::Shop>();
    shop.Price = ball.price;
    // Each item has a material of its own, carrying its ball's texture, beside the match ball's
    // material.
    shop.itemMaterial = engine::Material::create();
    shop.itemMaterial->setMainTexture(shell::BallCatalogue::texture(i));
    shop.ActualMaterial = shell::MatchBall::material();
    shop.UsingSprite = inUseFace;
    shop.TotalPrice = &balance;
    shop.MySelectBtn = &item.gameObject();
    notice.watch(shop);
    // The button handlers hold this Ref and test it on each press, so a press does nothing once
    // the Shop is gone.
    const engine::Ref<shell::Shop> shopRef(shop);

    engine::Button& use = s.button(item.gameObject(), "Use " + std::string(ball.title), "USE",
                                   MenuScreen::kBlue, {1.0f, 0.0f}, {-14, 14}, kItemButton, [shopRef] {
                                     if (shopRef) shopRef->UseBall();
                                   });
    shop.MyUSeButton = &use.gameObject();
    // Every ball gets an entry, in catalogue order; `buy` stays null unless the price is above 0,
    // when made.back() fills it in below.
    made.push_back({nullptr, &use});
    // The face's own colour shows: plain for a ball to use, the using face for the ball in use.
    use.gameObject().getComponent<engine::Image>()->setColor(MenuScreen::kWhite);
    auto& look = item.gameObject().addComponent<shell::ShopItemLook>();
    look.item = shopRef;
    look.useButton = use.gameObject().getComponent<engine::Image>();
    // The text is found by name, so this relies on the button's text child being called "Label".
    look.useLabel = use.gameObject().transform().find("Label")->gameObject().getComponent<engine::Text>();
    look.plainSprite = plain;
    // The free ball is owned from the start: it has no Buy button.
    if (ball.price > 0) {
      // Same corner, offset and size as the Use button and made after it, so the two take up one
      // place on the item.
      engine::Button& buy = s.button(item.gameObject(), "Buy " + std::string(ball.title), "BUY",
                                     MenuScreen::kOrange, {1.0f, 0.0f}, {-14, 14}, kItemButton, [shopRef] {
                                       if (shopRef) shopRef->Buy();
                                     });
      shop.MyBuyBtn = &buy.gameObject();
      made.back().buy = &buy;
    }
  }
  // This waits for the loop to end: a list given inside it would lack the balls that come later.
  for (shell::Ball_selection* picker : pickers) picker->all = displays;
  return made;
}

}  // namespace scenes::menus
