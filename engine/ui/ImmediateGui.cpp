/*
 * Lays out, draws and hit-tests immediate-mode controls in a single pass over a stack of open
 * groups. A control call takes a rectangle from the innermost group (or from the caller),
 * interactive ones take the next id and check the pointer against it, and the overlay draws the
 * result at once. What must outlive the pass sits in the shared memory: the pressed and focused
 * ids, the text being edited and the group sizes measured at closing. Sizes that depend on later
 * content therefore come from the last measurement under the same id, so flexible widths, frame
 * heights and scroll ranges settle one frame late. Begin and end calls must nest, and the order of
 * calls must stay stable between frames for ids to match.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>
#include <cassert>
#include <charconv>

#include "engine/core/Mathf.h"
#include "engine/core/TextFormat.h"
#include "engine/input/Input.h"
#include "engine/ui/Overlay.h"

namespace engine {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr float kCheckSize = 14.0f;
constexpr float kCaretWidth = 1.0f;
constexpr long long kCaretBlinkFrames = 30;

// FNV-1a: xor the byte in first, then multiply. Reading through unsigned char keeps bytes from
// 0x80 up from being sign-extended into the upper bits of the hash.
std::uint64_t hashBytes(std::uint64_t hash, std::string_view bytes) {
  for (unsigned char c : bytes) hash = (hash ^ c) * kFnvPrime;
  return hash;
}

// Feeds all eight bytes, lowest first, so small and large numbers are mixed in by the same number
// of steps.
std::uint64_t hashNumber(std::uint64_t hash, std::uint64_t number) {
  for (int shift = 0; shift < 64; shift += 8) hash = (hash ^ ((number >> shift) & 0xff)) * kFnvPrime;
  return hash;
}

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits are enough to tell them
// from the start of a code point.
bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// The byte index of the code point before (or after) `at` in UTF-8 text.
std::size_t previousCodePoint(const std::string& text, std::size_t at) {
  // The index is unsigned, so stepping back from 0 would wrap round to a huge value.
  if (at == 0) return 0;
  // Steps back at least one byte, then on to the lead byte. With a three-byte character at bytes 1
  // to 3, going back from 4 passes 3 and 2 and stops at 1.
  do --at;
  while (at > 0 && isContinuationByte(text[at]));
  return at;
}

std::size_t nextCodePoint(const std::string& text, std::size_t at) {
  if (at >= text.size()) return text.size();
  do ++at;
  while (at < text.size() && isContinuationByte(text[at]));
  return at;
}

}  // namespace

// The memory comes from the overlay when it has one. Otherwise the object's own is used, and
// presses, focus and measured sizes end with this pass.
ImmediateGui::ImmediateGui(Overlay& overlay, const GuiSkin& skin)
    : overlay_(&overlay),
      skin_(&skin),
      input_(Input::exists() ? &Input::current() : nullptr),
      memory_(overlay.guiMemory() ? *overlay.guiMemory() : ownMemory_) {
  // Without input the pointer counts as absent, so pointerInside fails and controls are still
  // drawn but no press can start on them.
  if (input_) {
    pointer_ = PrimaryPointer::read(*input_);
    pointerPresent_ = input_->mousePresent() || input_->touchCount() > 0;
  }
  Group root;
  root.width = root.outerWidth = overlay.screenWidth();
  groups_.push_back(root);
  // Seeding the root scope with the pass number keeps two passes that share a memory from
  // producing the same ids. Ids match those of an earlier frame only if the pass gets the same
  // number again.
  ids_.push_back({hashNumber(kFnvOffset, std::uint64_t(memory_.passes++))});
}

// Closing leftovers through closeGroup also stores their sizes and pops their clips from the
// overlay, which outlives this object. The root group at the bottom stays.
ImmediateGui::~ImmediateGui() {
  while (groups_.size() > 1) closeGroup();
}

bool ImmediateGui::horizontal() const {
  return groups_.back().kind == GroupKind::Horizontal;
}

// Hashes the scope with a running counter, so an extra or skipped call shifts the ids of later
// ones in the same scope. Zero means "no control" in memory_.active and memory_.focused, so a hash
// of 0 becomes 1.
std::uint64_t ImmediateGui::nextId() {
  IdLevel& level = ids_.back();
  const std::uint64_t id = hashNumber(level.hash, level.next++);
  return id == 0 ? 1 : id;
}

// The scope also uses up one number of its parent, so the same key pushed twice gives two
// different scopes. However many controls it holds, the parent's counter moves by one, and the ids
// after the scope stay put.
void ImmediateGui::pushId(std::string_view key) {
  ids_.push_back({hashBytes(hashNumber(ids_.back().hash, ids_.back().next++), key)});
}

void ImmediateGui::popId() {
  assert(ids_.size() > 1 && "popId without pushId");
  if (ids_.size() > 1) ids_.pop_back();
}

// Layout counts down from the top while screen rectangles count up from the bottom. On a 600 pixel
// high screen, a top of 20 and a height of 30 give y = 550.
Rect ImmediateGui::toScreen(float left, float top, float width, float height) const {
  return {left, overlay_->screenHeight() - top - height, width, height};
}

// The innermost clip is already cut down by those around it, so testing that one is enough to
// ignore the parts of a control that are scrolled or clipped away.
bool ImmediateGui::pointerInside(const Rect& pixels) const {
  if (!pointerPresent_ || !pixels.contains(pointer_.position)) return false;
  return clips_.empty() || clips_.back().contains(pointer_.position);
}

// Follows one press from start to release through memory_.active. The control that takes the press
// owns it until release, even when the pointer leaves, which is what lets sliders and scroll bars
// be dragged from outside their rectangle.
ImmediateGui::Interaction ImmediateGui::interact(std::uint64_t id, const Rect& pixels) {
  Interaction result;
  const bool inside = pointerInside(pixels);
  if (memory_.active == id) {
    memory_.activeSeen = true;
    // The press ends here wherever the pointer is, but it counts as a click only when let go
    // inside.
    if (pointer_.released) {
      result.clicked = inside;
      memory_.active = 0;
    } else if (pointer_.held || pointer_.pressed) {
      result.held = true;
    } else {
      // The pointer is up without a release seen by this control, for example because it was not
      // called on that frame. The press is dropped without a click so that other controls can be
      // pressed again.
      memory_.active = 0;
    }
  } else if (memory_.active == 0 && pointer_.pressed && inside) {
    memory_.active = id;
    memory_.activeSeen = true;
    result.held = true;
  }
  // While one control owns the press, the others under the pointer do not light up.
  result.hover = inside && (memory_.active == 0 || memory_.active == id);
  return result;
}

// Held wins over hover, so a control keeps its active look while the pointer is dragged off it.
const GuiStyle::State& ImmediateGui::stateFor(const GuiStyle& style, const Interaction& interaction) const {
  if (interaction.held) return style.active;
  return interaction.hover ? style.hover : style.normal;
}

// Layout

Rect ImmediateGui::layoutRect(Vector2 contentSize, const GuiStyle& style, Size size) {
  // Places one control in the innermost group and moves that group's cursor past it, margins
  // included. An explicit size wins over the style's fixed size, which wins over content plus
  // padding. Calling it twice for one control would reserve the room twice.
  Group& group = groups_.back();
  const GuiStyle::Edges& margin = style.margin;
  float width = size.width > 0         ? size.width
                : style.fixedWidth > 0 ? style.fixedWidth
                                       : contentSize.x + style.padding.horizontal();
  const float height = size.height > 0         ? size.height
                       : style.fixedHeight > 0 ? style.fixedHeight
                                               : contentSize.y + style.padding.vertical();
  float left = 0.0f;
  float top = 0.0f;
  if (horizontal()) {
    // Natural width is added before the flexible share. If the share were counted too, the next
    // frame would find no spare width left and the control would shrink back.
    group.natural += width + margin.horizontal();
    if (size.expandWidth && size.width <= 0) {
      width += group.share;
      ++group.flexible;
    }
    left = group.left + group.along + margin.left;
    top = group.top + margin.top;
    group.along += width + margin.horizontal();
    group.across = std::max(group.across, height + margin.vertical());
  } else {
    // In a vertical group an explicit or fixed width prevents stretching; otherwise the control
    // fills what the indent and its margins leave.
    const bool stretches =
        size.width <= 0 && style.fixedWidth <= 0 && (style.stretchWidth || size.expandWidth);
    if (stretches) width = std::max(0.0f, group.width - indent_ - margin.horizontal());
    left = group.left + indent_ + margin.left;
    top = group.top + group.along + margin.top;
    group.along += height + margin.vertical();
    group.across = std::max(group.across, indent_ + width + margin.horizontal());
  }
  return toScreen(left, top, width, height);
}

Rect ImmediateGui::layoutRect(std::string_view text, const GuiStyle& style, Size size) {
  const Vector2 natural = overlay_->measureLabel(text, style.fontSize, style.bold);
  // The height is at least one font size, so a field with no text does not collapse.
  Vector2 content{natural.x, std::max(natural.y, float(style.fontSize))};
  // Wrapping is measured only outside horizontal groups, where the available width is known before
  // the control is placed.
  if (style.wordWrap && !horizontal()) {
    // Wrapped text is as wide as it is given, or as the group has room for when it may not stretch.
    const float room = groups_.back().width - indent_ - style.margin.horizontal();
    const float outer = size.width > 0         ? size.width
                        : style.fixedWidth > 0 ? style.fixedWidth
                        : style.stretchWidth   ? room
                                               : std::min(natural.x + style.padding.horizontal(), room);
    // The wrap width must be the inner width the text is later drawn in. With 200 pixels of room,
    // 5 of padding on both sides and a 500 pixel line, text wraps at 190, and adding the padding
    // back gives 200. The minimum of 1 keeps the wrap width positive in very narrow groups.
    const float wrapAt = std::max(1.0f, outer - style.padding.horizontal());
    content.x = std::min(content.x, wrapAt);
    content.y = std::max(overlay_->measureLabel(text, style.fontSize, style.bold, wrapAt).y, content.y);
  }
  return layoutRect(content, style, size);
}

void ImmediateGui::space(float pixels) {
  Group& group = groups_.back();
  group.along += pixels;
  // Fixed gaps count as wanted width in a row, so they are taken off before the spare width is
  // shared out.
  if (horizontal()) group.natural += pixels;
}

// Does nothing in a group that is not horizontal. In a row the share is 0 until the group has been
// measured once.
void ImmediateGui::flexibleSpace() {
  Group& group = groups_.back();
  if (!horizontal()) return;
  group.along += group.share;
  ++group.flexible;
}

// Places a nested group at the parent's cursor but does not move that cursor; closeGroup does so
// once the height is known. The parent reference must not be used after the push at the end, which
// may reallocate the stack.
void ImmediateGui::beginGroup(GroupKind kind, const GuiStyle* style, Size size) {
  const Group& parent = groups_.back();
  Group group;
  group.kind = kind;
  group.id = nextId();
  if (style) {
    group.margin = style->margin;
    group.padding = style->padding;
  }
  // Inside a row, a group without a width takes all that is left of it, so later siblings start
  // past the row's right edge unless the group is given a size.
  if (parent.kind == GroupKind::Horizontal) {
    group.outerLeft = parent.left + parent.along + group.margin.left;
    group.outerTop = parent.top + group.margin.top;
    group.outerWidth =
        size.width > 0 ? size.width : std::max(0.0f, parent.width - parent.along - group.margin.horizontal());
  } else {
    group.outerLeft = parent.left + indent_ + group.margin.left;
    group.outerTop = parent.top + parent.along + group.margin.top;
    group.outerWidth =
        size.width > 0 ? size.width : std::max(0.0f, parent.width - indent_ - group.margin.horizontal());
  }
  group.fixedHeight = size.height;
  group.left = group.outerLeft + group.padding.left;
  group.top = group.outerTop + group.padding.top;
  group.width = std::max(0.0f, group.outerWidth - group.padding.horizontal());

  const auto last = memory_.measured.find(group.id);
  // Shares out the spare width using last frame's count and natural width. A row 300 wide whose
  // parts wanted 180 and held two flexible ones gives each 60. Wanting more than 300 gives 0
  // rather than a negative share.
  if (kind == GroupKind::Horizontal && last != memory_.measured.end() && last->second.flexibleCount > 0) {
    group.share = std::max(0.0f, group.width - last->second.naturalWidth) / float(last->second.flexibleCount);
  }
  // The height is known only once the group closes: the frame is drawn as tall as it was last frame.
  const float height = size.height > 0                  ? size.height
                       : last != memory_.measured.end() ? last->second.height
                                                        : 0.0f;
  // The frame must be drawn before the content to lie behind it, so an unsized group shows none on
  // its first frame.
  if (style && height > 0) {
    drawFrame(toScreen(group.outerLeft, group.outerTop, group.outerWidth, height), *style, style->normal);
  }
  groups_.push_back(group);
}

// With asserts compiled out, a mismatched end call is ignored and the group stays open until its
// own end call or the destructor.
void ImmediateGui::endGroup(GroupKind kind) {
  assert(groups_.size() > 1 && groups_.back().kind == kind && "group closed by the wrong end call");
  if (groups_.size() > 1 && groups_.back().kind == kind) closeGroup();
}

// Stores the measurements for the next frame and then advances the parent. The group is copied
// first because popping destroys it.
void ImmediateGui::closeGroup() {
  const Group group = groups_.back();
  groups_.pop_back();
  // A row is as tall as its tallest part, while the other kinds are as tall as the sum of what
  // they stacked.
  const float content = group.kind == GroupKind::Horizontal ? group.across : group.along;
  const float height = group.fixedHeight > 0 ? group.fixedHeight : content + group.padding.vertical();
  memory_.measured[group.id] = {group.natural, group.flexible, content, height, memory_.frame};
  if (group.clips) popClip();
  // Neither kind moves the parent: an area sits at a screen rectangle, and a scroll view already
  // took its room through layoutRect when it opened.
  if (group.kind == GroupKind::Area || group.kind == GroupKind::Scroll) return;

  Group& parent = groups_.back();
  if (parent.kind == GroupKind::Horizontal) {
    parent.natural += group.outerWidth + group.margin.horizontal();
    parent.along += group.outerWidth + group.margin.horizontal();
    parent.across = std::max(parent.across, height + group.margin.vertical());
  } else {
    parent.along += height + group.margin.vertical();
    parent.across = std::max(parent.across, indent_ + group.outerWidth + group.margin.horizontal());
  }
}

void ImmediateGui::beginVertical(const GuiStyle* style, Size size) {
  beginGroup(GroupKind::Vertical, style, size);
}

void ImmediateGui::endVertical() {
  endGroup(GroupKind::Vertical);
}

void ImmediateGui::beginHorizontal(const GuiStyle* style, Size size) {
  beginGroup(GroupKind::Horizontal, style, size);
}

void ImmediateGui::endHorizontal() {
  endGroup(GroupKind::Horizontal);
}

void ImmediateGui::beginArea(Rect pixels, const GuiStyle* style) {
  // Drawn before the area's own clip is pushed, so the frame is cut only by the clips around it.
  if (style) drawFrame(pixels, *style, style->normal);
  Group area;
  area.kind = GroupKind::Area;
  area.id = nextId();
  area.outerLeft = pixels.x;
  area.outerTop = overlay_->screenHeight() - pixels.yMax();
  area.outerWidth = pixels.width;
  area.fixedHeight = pixels.height;
  if (style) area.padding = style->padding;
  area.left = area.outerLeft + area.padding.left;
  area.top = area.outerTop + area.padding.top;
  area.width = std::max(0.0f, pixels.width - area.padding.horizontal());
  area.clips = true;
  pushClip(pixels);
  groups_.push_back(area);
}

void ImmediateGui::endArea() {
  endGroup(GroupKind::Area);
}

// Keeps an intersected copy for pointer tests alongside the overlay's clip. An outer span of 0 to
// 100 and an inner one of 80 to 150 leave 80 to 100; spans that do not meet give a size of 0
// instead of a negative one.
void ImmediateGui::pushClip(const Rect& pixels) {
  Rect clip = pixels;
  if (!clips_.empty()) {
    const Rect& outer = clips_.back();
    const float x0 = std::max(clip.xMin(), outer.xMin());
    const float y0 = std::max(clip.yMin(), outer.yMin());
    clip = Rect(x0, y0, std::max(0.0f, std::min(clip.xMax(), outer.xMax()) - x0),
                std::max(0.0f, std::min(clip.yMax(), outer.yMax()) - y0));
  }
  clips_.push_back(clip);
  overlay_->pushClip(pixels);
}

// Both stacks must be popped together, or pointer tests and drawing would be cut by different
// rectangles.
void ImmediateGui::popClip() {
  clips_.pop_back();
  overlay_->popClip();
}

// Reserves the view in the parent, settles the scroll position, then opens a group whose top is
// shifted up by that amount. Until the content has been measured the range is 0, so the position
// comes back as 0.
Vector2 ImmediateGui::beginScrollView(Vector2 scroll, Size size) {
  GuiStyle frame = skin_->box;
  // The content starts at the view's very edge, so the box's padding must not add to the size
  // layoutRect reserves.
  frame.padding = {};
  const Rect view = layoutRect(Vector2::zero(), frame, {size.width, size.height});
  // Both ids are taken even when no bar is shown, so the ids of later controls do not shift when
  // the content outgrows the view.
  const std::uint64_t id = nextId();
  const std::uint64_t barId = nextId();
  const auto last = memory_.measured.find(id);
  const float contentHeight = last == memory_.measured.end() ? 0.0f : last->second.contentHeight;
  const float maxScroll = std::max(0.0f, contentHeight - view.height);

  // A negative wheel delta moves further down: -1 adds 30 pixels. The clamp below catches
  // overshoot at either end.
  if (input_ && pointerInside(view)) scroll.y -= input_->mouseScrollDelta().y * kWheelStep;
  const GuiStyle& barStyle = skin_->verticalScrollbar;
  const float barWidth = maxScroll > 0 ? barStyle.fixedWidth : 0.0f;
  if (barWidth > 0) {
    const Rect track(view.xMax() - barWidth, view.y, barWidth, view.height);
    scroll.y = scrollBar(barId, track, scroll.y, maxScroll, contentHeight);
  }
  scroll.x = 0.0f;
  scroll.y = std::clamp(scroll.y, 0.0f, maxScroll);
  drawFrame(view, frame, frame.normal);

  Group content;
  content.kind = GroupKind::Scroll;
  content.id = id;
  content.outerLeft = content.left = view.x;
  content.outerTop = overlay_->screenHeight() - view.yMax();
  content.top = content.outerTop - scroll.y;
  // The content gives up the bar's width, and the clip does too, so content can neither cover the
  // bar nor take presses meant for it.
  content.outerWidth = content.width = std::max(0.0f, view.width - barWidth);
  content.clips = true;
  pushClip(Rect(view.x, view.y, content.width, view.height));
  groups_.push_back(content);
  return scroll;
}

// Called only when the content is taller than the track, so the divisions by contentHeight and
// maxScroll are sound.
float ImmediateGui::scrollBar(std::uint64_t id, const Rect& track, float scroll, float maxScroll,
                              float contentHeight) {
  // The thumb covers the same part of the track as the view does of the content: a 200 pixel track
  // over 800 pixels gives 50. It is never shorter than the bar is wide, so long content still
  // leaves something to grab.
  const float thumbHeight = std::max(track.width, track.height * track.height / contentHeight);
  const float travel = track.height - thumbHeight;
  const Interaction interaction = interact(id, track);
  if (interaction.held && travel > 0) {
    // Centres the thumb on the pointer, so a press anywhere on the track jumps there. With that 50
    // pixel thumb and 150 of travel, a pointer 75 below the top gives 50 / 150 of a 600 pixel
    // range, a scroll of 200.
    const float fromTop = track.yMax() - pointer_.position.y - thumbHeight * 0.5f;
    scroll = mathf::clamp01(fromTop / travel) * maxScroll;
  }
  const float thumbTop = travel * (maxScroll > 0 ? std::clamp(scroll / maxScroll, 0.0f, 1.0f) : 0.0f);
  drawFrame(track, skin_->verticalScrollbar, skin_->verticalScrollbar.normal);
  const GuiStyle& thumb = skin_->verticalScrollbarThumb;
  drawFrame(Rect(track.x, track.yMax() - thumbTop - thumbHeight, track.width, thumbHeight), thumb,
            stateFor(thumb, interaction));
  return scroll;
}

void ImmediateGui::endScrollView() {
  endGroup(GroupKind::Scroll);
}

// Drawing

void ImmediateGui::drawFrame(Rect pixels, const GuiStyle& style, const GuiStyle::State& state) {
  const Color background = state.background * tint_;
  if (background.a > 0) overlay_->fillRect(pixels, background);
  const Color outline = style.outline * tint_;
  if (outline.a <= 0) return;
  // The four one-pixel edges lie inside the rectangle, so an outline does not change the room a
  // control needs.
  overlay_->fillRect({pixels.x, pixels.y, pixels.width, 1}, outline);
  overlay_->fillRect({pixels.x, pixels.yMax() - 1, pixels.width, 1}, outline);
  overlay_->fillRect({pixels.x, pixels.y, 1, pixels.height}, outline);
  overlay_->fillRect({pixels.xMax() - 1, pixels.y, 1, pixels.height}, outline);
}

void ImmediateGui::drawText(const Rect& pixels, std::string_view text, const GuiStyle& style,
                            const GuiStyle::State& state) {
  // Screen y grows upwards, so the lower edge moves in by the bottom padding.
  const Rect inner(pixels.x + style.padding.left, pixels.y + style.padding.bottom,
                   std::max(0.0f, pixels.width - style.padding.horizontal()),
                   std::max(0.0f, pixels.height - style.padding.vertical()));
  overlay_->drawLabel(inner, text, style.fontSize, state.text * tint_, style.alignment, style.bold,
                      style.wordWrap);
}

// Controls

void ImmediateGui::label(std::string_view text, Size size) {
  label(text, skin_->label, size);
}

void ImmediateGui::label(std::string_view text, const GuiStyle& style, Size size) {
  label(layoutRect(text, style, size), text, style);
}

// Takes no id, so adding or removing labels and boxes leaves the ids of the controls around them
// unchanged.
void ImmediateGui::label(Rect pixels, std::string_view text, const GuiStyle& style) {
  drawFrame(pixels, style, style.normal);
  drawText(pixels, text, style, style.normal);
}

void ImmediateGui::box(std::string_view text, Size size) {
  box(layoutRect(text, skin_->box, size), text, skin_->box);
}

void ImmediateGui::box(Rect pixels, std::string_view text, const GuiStyle& style) {
  label(pixels, text, style);
}

bool ImmediateGui::button(std::string_view text, Size size) {
  return button(text, skin_->button, size);
}

bool ImmediateGui::button(std::string_view text, const GuiStyle& style, Size size) {
  return button(layoutRect(text, style, size), text, style);
}

// On the frame of the click the press is already over, so the button is drawn in its hover state,
// not the active one.
bool ImmediateGui::button(Rect pixels, std::string_view text, const GuiStyle& style) {
  const Interaction interaction = interact(nextId(), pixels);
  const GuiStyle::State& state = stateFor(style, interaction);
  drawFrame(pixels, style, state);
  drawText(pixels, text, style, state);
  return interaction.clicked;
}

bool ImmediateGui::toggle(bool on, std::string_view text, Size size) {
  return toggle(layoutRect(text, skin_->toggle, size), on, text, skin_->toggle);
}

bool ImmediateGui::toggle(Rect pixels, bool on, std::string_view text, const GuiStyle& style) {
  const Interaction interaction = interact(nextId(), pixels);
  // Flipped before drawing, so the mark matches the returned state on the frame of the click.
  if (interaction.clicked) on = !on;
  const GuiStyle::State& state = stateFor(style, interaction);
  // The check square is centred in the left padding, which must be wide enough to keep it clear of
  // the text. A padding of 20 puts its left edge at 10 - 7 = 3.
  const Rect check(pixels.x + style.padding.left * 0.5f - kCheckSize * 0.5f,
                   pixels.center().y - kCheckSize * 0.5f, kCheckSize, kCheckSize);
  drawFrame(check, style, state);
  if (on) {
    const GuiStyle::State& mark = style.onNormal;
    overlay_->fillRect({check.x + 3, check.y + 3, check.width - 6, check.height - 6},
                       mark.background * tint_);
  }
  drawText(pixels, text, style, on ? style.onNormal : state);
  return on;
}

float ImmediateGui::horizontalSlider(float value, float left, float right, Size size) {
  return horizontalSlider(layoutRect(Vector2::zero(), skin_->horizontalSlider, size), value, left, right);
}

// The ends may be given in either order; with left greater than right, the value falls as the
// thumb moves right.
float ImmediateGui::horizontalSlider(Rect pixels, float value, float left, float right) {
  const Interaction interaction = interact(nextId(), pixels);
  const GuiStyle& thumb = skin_->horizontalSliderThumb;
  const float thumbWidth = std::min(thumb.fixedWidth, pixels.width);
  const float travel = pixels.width - thumbWidth;
  if (interaction.held && travel > 0) {
    // Half a thumb is taken off so that the thumb centres on the pointer. A 210 pixel track with a
    // 10 pixel thumb has 200 of travel, so a pointer at 105 gives 0.5.
    const float along = mathf::clamp01((pointer_.position.x - pixels.x - thumbWidth * 0.5f) / travel);
    value = left + (right - left) * along;
  }
  // std::clamp needs its lower bound first, hence the min and max for reversed ends. A value
  // passed in out of range is corrected even when nothing is pressed.
  value = std::clamp(value, std::min(left, right), std::max(left, right));
  // Equal ends would divide by zero, so the thumb then stays at the left.
  const float along = left == right ? 0.0f : (value - left) / (right - left);
  drawFrame(pixels, skin_->horizontalSlider, skin_->horizontalSlider.normal);
  drawFrame(Rect(pixels.x + travel * along, pixels.y - 2, thumbWidth, pixels.height + 4), thumb,
            stateFor(thumb, interaction));
  return value;
}

std::string ImmediateGui::textField(std::string_view text, Size size) {
  return textField(layoutRect(text, skin_->textField, size), text, skin_->textField);
}

std::string ImmediateGui::textArea(std::string_view text, Size size) {
  return textField(layoutRect(text, skin_->textArea, size), text, skin_->textArea);
}

// While focused, the field edits the copy in memory_ and ignores the text passed in, so a caller
// must keep the returned string or the edits vanish when focus ends.
std::string ImmediateGui::textField(Rect pixels, std::string_view text, const GuiStyle& style) {
  const std::uint64_t id = nextId();
  const Interaction interaction = interact(id, pixels);
  if (pointer_.pressed) {
    // Held on the frame of a press means interact has just given the press to this field. Pressing
    // a field that already has focus keeps its text and caret.
    if (interaction.held && memory_.focused != id) {
      memory_.focused = id;
      memory_.editText = std::string(text);
      memory_.caret = memory_.editText.size();
    } else if (!pointerInside(pixels) && memory_.focused == id) {
      memory_.focused = 0;
    }
  }
  std::string result(text);
  const bool focused = memory_.focused == id;
  if (focused) {
    memory_.focusSeen = true;
    editFocusedText();
    result = memory_.editText;
  }
  const GuiStyle::State& state = focused ? style.focused : stateFor(style, interaction);
  drawFrame(pixels, style, state);
  drawText(pixels, result, style, state);
  // Focus is checked again because editFocusedText may have ended it. The caret shows for 30
  // frames and hides for the next 30.
  if (focused && memory_.focused == id && (memory_.frame / kCaretBlinkFrames) % 2 == 0) {
    const float before =
        overlay_->measureLabel(std::string_view(result).substr(0, memory_.caret), style.fontSize, style.bold)
            .x;
    // Upper-left text starts at the top padding; for other alignments the caret is centred
    // vertically in the field.
    const float lineTop = style.alignment == TextAnchor::UpperLeft
                              ? pixels.yMax() - style.padding.top
                              : pixels.center().y + float(style.fontSize) * 0.5f;
    overlay_->fillRect({pixels.x + style.padding.left + before, lineTop - float(style.fontSize), kCaretWidth,
                        float(style.fontSize)},
                       state.text * tint_);
  }
  return result;
}

// Applies the editing keys first and typed characters after, so a character typed on the same
// frame as an arrow lands at the moved caret. The caret is a byte index kept on code point
// boundaries by the two stepping helpers.
void ImmediateGui::editFocusedText() {
  if (!input_) return;
  std::string& text = memory_.editText;
  std::size_t& caret = memory_.caret;
  caret = std::min(caret, text.size());
  if (input_->getKeyDown(KeyCode::LeftArrow)) caret = previousCodePoint(text, caret);
  if (input_->getKeyDown(KeyCode::RightArrow)) caret = nextCodePoint(text, caret);
  if (input_->getKeyDown(KeyCode::Home)) caret = 0;
  if (input_->getKeyDown(KeyCode::End)) caret = text.size();
  if (input_->getKeyDown(KeyCode::Delete) && caret < text.size()) {
    text.erase(caret, nextCodePoint(text, caret) - caret);
  }
  for (const char c : input_->inputString()) {
    if (c == '\b') {
      // At the start of the text this gives an empty range, so Backspace does nothing there.
      const std::size_t from = previousCodePoint(text, caret);
      text.erase(from, caret - from);
      caret = from;
    } else if (c == '\n' || c == '\r') {
      // Ends editing and drops any characters after the line break. The edits stay in editText,
      // and textField still returns them this frame.
      memory_.focused = 0;
      return;
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
      text.insert(caret, 1, c);
      ++caret;
    }
  }
  // Escape only ends editing; it does not bring back the old text.
  if (input_->getKeyDown(KeyCode::Escape)) memory_.focused = 0;
}

// The whole text must parse: "12a" stops before the end, a lone "-" is an error and so is a number
// too big for int, and each returns the old value. The unfinished text stays visible, because the
// focused field draws its own copy rather than the number passed in.
int ImmediateGui::intField(int value, Size size) {
  const std::string text = textField(std::to_string(value), size);
  int typed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
  return error == std::errc() && end == text.data() + text.size() ? typed : value;
}

float ImmediateGui::floatField(float value, Size size) {
  // The text before :: still names the namespace, since lookup there skips the variable being
  // declared.
  const std::string text = textField(text::defaultForm(value), size);
  float typed = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
  // As with integers, leftovers reject the entry: "1e" parses as 1 but stops before the "e", so
  // the old value is returned until the exponent is typed.
  return error == std::errc() && end == text.data() + text.size() ? typed : value;
}

}  // namespace engine
