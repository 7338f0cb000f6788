/*
 * Builds menu elements in layers: `place` and `fill` set out a rectangle, `panel`, `picture` and
 * `label` put a graphic on it, and `pressable` turns it into a control. `button`, `slider` and
 * `modal` are combinations of those. Everything hangs under the one canvas made in the
 * constructor, and rounded shapes share two sprites made there too. A press runs through the
 * handler that `pressable` subscribes, which traces it, plays the click sound and then runs the
 * action.
 */
#include "scenes/menus/MenuScreen.h"

#include "art/textures/PanelSprite.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/TextStyle.h"

namespace scenes::menus {

namespace {

constexpr int kPanelCorner = 18;
constexpr int kPillCorner = 24;

}  // namespace

MenuScreen::MenuScreen(engine::World& world)
    : world_(world),
      panelSprite_(art::PanelSprite::make(kPanelCorner)),
      pillSprite_(art::PanelSprite::make(kPillCorner)) {
  canvas_ = &world.createObject("Canvas");
  auto& canvas = canvas_->addComponent<engine::Canvas>();
  canvas.setScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas.setReferenceResolution(kDesign);
  // Width and height weigh equally in the scale, so a screen of another shape than the design is a
  // compromise between the two. At 1920 × 1080 both ratios are 1.5, and so is the scale.
  canvas.setMatchWidthOrHeight(0.5f);
}

engine::RectTransform& MenuScreen::place(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 anchor, engine::Vector2 position,
                                         engine::Vector2 size) {
  return engine::ScreenBuilder::element(parent, name, engine::Placement::at(anchor, anchor, position, size));
}

engine::RectTransform& MenuScreen::fill(engine::GameObject& parent, const std::string& name, float inset) {
  // The size is relative to the parent, so an inset counts twice, once for each side: an inset of
  // 4 gives -8 on both axes.
  return engine::ScreenBuilder::element(parent, name, engine::Placement::fill({-2 * inset, -2 * inset}));
}

engine::Image& MenuScreen::panel(engine::RectTransform& rect, engine::Color colour, bool round) {
  auto& image = rect.gameObject().addComponent<engine::Image>(round ? panelSprite_ : nullptr, colour);
  // Slicing keeps the corners at their own size while the middle stretches, so one sprite serves
  // panels of every size.
  if (round) image.setType(engine::Image::Type::Sliced);
  return image;
}

engine::Image& MenuScreen::picture(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite,
                                   bool keepAspect) {
  auto& image = rect.gameObject().addComponent<engine::Image>(std::move(sprite));
  image.setPreserveAspect(keepAspect);
  // Pictures let the pointer through, so one laid over a button doesn't swallow its presses.
  image.setRaycastTarget(false);
  return image;
}

engine::Text& MenuScreen::label(engine::RectTransform& rect, const std::string& words, int size,
                                engine::Color colour, bool bold, engine::TextAnchor alignment) {
  return engine::ScreenBuilder::label(rect, words, engine::TextStyle{size, colour, bold, alignment});
}

engine::Button& MenuScreen::button(engine::GameObject& parent, const std::string& name,
                                   const std::string& words, engine::Color colour, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size,
                                   std::function<void()> action, int textSize) {
  engine::RectTransform& rect = place(parent, name, anchor, position, size);
  auto& look = rect.gameObject().addComponent<engine::Image>(pillSprite_, colour);
  look.setType(engine::Image::Type::Sliced);
  engine::Button& control = pressable(rect, look, std::move(action));
  label(fill(rect.gameObject(), "Label", 4), words, textSize, kWhite, true).setWrap(false);
  return control;
}

engine::Slider& MenuScreen::slider(engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                   float low, float high, engine::Color colour) {
  engine::RectTransform& rect = place(parent, name, anchor, position, size);
  panel(rect, kCardLight).setColor(kInk);
  engine::RectTransform& fillArea = fill(rect.gameObject(), "Fill Area", 4);
  engine::RectTransform& bar = place(fillArea.gameObject(), "Fill", {0, 0.5f}, {0, 0}, {0, 0});
  // Anchored to the full height of the left edge, the bar takes its height from the fill area; the
  // slider moves its anchors to show the value.
  bar.setAnchors({0, 0}, {0, 1});
  panel(bar, colour).setRaycastTarget(false);
  engine::RectTransform& handleArea = fill(rect.gameObject(), "Handle Area");
  // The handle's area is narrower than the track by the track's height, half of it at each end,
  // which keeps the large handle from running far past the ends.
  handleArea.setSizeDelta({-size.y, 0});
  engine::RectTransform& handle =
      place(handleArea.gameObject(), "Handle", {0, 0.5f}, {0, 0}, {size.y + 14, 0});
  handle.setAnchors({0, 0}, {0, 1});
  // With the anchors stretched vertically, the height is now an addition to the parent's. A slider
  // 30 high gets a handle 44 wide and 30 + 14 = 44 high, so it stays square.
  handle.setSizeDelta({size.y + 14, 14});
  engine::Image& knob = panel(handle, kWhite);
  auto& control = rect.gameObject().addComponent<engine::Slider>();
  control.setFillRect(&bar);
  control.setHandleRect(&handle);
  control.setTargetGraphic(&knob);
  control.setWholeNumbers(true);
  control.setMinValue(low);
  control.setMaxValue(high);
  return control;
}

engine::RectTransform& MenuScreen::modal(const std::string& name, const std::string& title,
                                         engine::Vector2 size, std::function<void()> close) {
  engine::RectTransform& layer = fill(*canvas_, name);
  panel(layer, kDim, false);
  engine::RectTransform& card = place(layer.gameObject(), "Card", {0.5f, 0.5f}, {0, 0}, size);
  panel(card, kCard);
  // The 140 units leave 70 free on each side of the centred title, just clear of the close button,
  // which reaches 16 + 52 = 68 in from the right edge.
  label(place(card.gameObject(), "Title", {0.5f, 1.0f}, {0, -18}, {size.x - 140, 48}), title, 34, kGold,
        true);
  // The handler outlives this call, so it holds a reference it can test before use rather than the
  // local one. The layer is hidden first, so `close` runs with the panel already gone.
  const engine::Ref<engine::GameObject> shown(layer.gameObject());
  button(card.gameObject(), "Close " + name, "X", kGrey, {1.0f, 1.0f}, {-16, -16}, {52, 52},
         [shown, then = std::move(close)] {
           if (shown) shown->setActive(false);
           if (then) then();
         });
  // Hidden only at the layer: the card itself stays active, so a caller shows the whole panel by
  // activating `layerOf(card)`.
  layer.gameObject().setActive(false);
  return card;
}

engine::GameObject& MenuScreen::layerOf(engine::RectTransform& card) {
  return card.transform().parent()->gameObject();
}

engine::Button& MenuScreen::closeOf(engine::RectTransform& card) {
  // Finds the button by the name `modal` built from the layer's, so the card must come from
  // `modal` and its layer must keep its name.
  return *card.transform().find("Close " + layerOf(card).name())->gameObject().getComponent<engine::Button>();
}

engine::Button& MenuScreen::pressable(engine::RectTransform& rect, engine::Graphic& look,
                                      std::function<void()> action) {
  auto& control = rect.gameObject().addComponent<engine::Button>();
  control.setTargetGraphic(&look);
  const std::string name = rect.gameObject().name();
  // The name and the sound are copied now: renaming the object or setting another press sound
  // later doesn't affect this button. Either function may be empty and is then skipped.
  control.onClick.subscribe([name, sound = pressSound_, run = std::move(action)] {
    engine::trace::event("click", {{"object", name}});
    if (sound) sound();
    if (run) run();
  });
  return control;
}

}  // namespace scenes::menus
