#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/input/PrimaryPointer.h"
#include "engine/ui/GuiSize.h"
#include "engine/ui/GuiSkin.h"
#include "engine/ui/GuiStyle.h"
#include "engine/ui/internal/GuiMemory.h"

namespace engine {

class Input;
class Overlay;

// Immediate-mode controls drawn with the overlay: inside onOverlay each call lays out and draws one
// control and answers at once what the pointer (the first touch or the left mouse button) and the
// keys did to it this frame; nothing is kept in the scene. The pass starts as a vertical group over
// the whole screen, filled from the top-left; groups, areas and scroll views arrange what they hold.
//
//   void onOverlay(engine::Overlay& overlay) override {
//     engine::ImmediateGui gui(overlay);
//     engine::ImmediateGui::Area panel(gui, {20, 20, 260, 300}, &gui.skin().box);
//     if (gui.button("Reset")) reset();
//     volume = gui.horizontalSlider(volume, 0, 1);
//   }
//
// A control is known from one frame to the next by its place in the call order within its id scope,
// so a press and its release reach the same control; give repeated rows a scope each (IdScope).
class ImmediateGui {
 public:
  using Size = GuiSize;

  // Pixels the wheel scrolls per step.
  static constexpr float kWheelStep = 30.0f;

  explicit ImmediateGui(Overlay& overlay, const GuiSkin& skin = GuiSkin::standard());
  // Closes the groups left open.
  ~ImmediateGui();
  ImmediateGui(const ImmediateGui&) = delete;
  ImmediateGui& operator=(const ImmediateGui&) = delete;

  Overlay& overlay() { return *overlay_; }
  const GuiSkin& skin() const { return *skin_; }
  // The pointer as this pass reads it.
  const PrimaryPointer& pointer() const { return pointer_; }
  // Multiplies every colour drawn from now on.
  Color color() const { return tint_; }
  void setColor(Color tint) { tint_ = tint; }
  // Pixels added on the left of everything placed in a vertical group from now on.
  float indent() const { return indent_; }
  void setIndent(float pixels) { indent_ = pixels; }

  // Groups: an area at a screen rectangle (clipped to it), vertical and horizontal groups in the
  // layout, and a scroll view of a fixed height whose content moves by `scroll` (pixels down from its
  // top); the wheel over it and its bar move it, and it answers the new position. A style draws a
  // frame behind the group.
  void beginArea(Rect pixels, const GuiStyle* style = nullptr);
  void endArea();
  void beginVertical(const GuiStyle* style = nullptr, Size size = {});
  void endVertical();
  void beginHorizontal(const GuiStyle* style = nullptr, Size size = {});
  void endHorizontal();
  Vector2 beginScrollView(Vector2 scroll, Size size);
  void endScrollView();
  // Empty room along the group; a flexible space takes a share of a horizontal group's spare width.
  void space(float pixels);
  void flexibleSpace();
  // Scopes the ids of the controls that follow by `key` until popId.
  void pushId(std::string_view key);
  void popId();

  // The screen rectangle the layout gives a control of this content size (padding not included).
  Rect layoutRect(Vector2 contentSize, const GuiStyle& style, Size size = {});
  // The same for a control showing `text`, measured (and wrapped, with a word-wrapping style).
  Rect layoutRect(std::string_view text, const GuiStyle& style, Size size = {});

  // Controls in the layout, and the same at a screen rectangle of the caller's choosing.
  void label(std::string_view text, Size size = {});
  void label(std::string_view text, const GuiStyle& style, Size size = {});
  void label(Rect pixels, std::string_view text, const GuiStyle& style);
  void box(std::string_view text, Size size = {});
  void box(Rect pixels, std::string_view text, const GuiStyle& style);
  // True on the frame a press that began on the button is let go over it.
  bool button(std::string_view text, Size size = {});
  bool button(std::string_view text, const GuiStyle& style, Size size = {});
  bool button(Rect pixels, std::string_view text, const GuiStyle& style);
  // The new state: flipped by a click.
  bool toggle(bool on, std::string_view text, Size size = {});
  bool toggle(Rect pixels, bool on, std::string_view text, const GuiStyle& style);
  // The value, moved by pressing or dragging along the track and kept between the two ends.
  float horizontalSlider(float value, float left, float right, Size size = {});
  float horizontalSlider(Rect pixels, float value, float left, float right);
  // The text as edited: a press on the field gives it the keys (typing, Backspace, Delete, the arrows,
  // Home and End) until Return, Escape or a press elsewhere.
  std::string textField(std::string_view text, Size size = {});
  std::string textArea(std::string_view text, Size size = {});
  std::string textField(Rect pixels, std::string_view text, const GuiStyle& style);
  // Number fields: the value typed, or the old one while the text is not a number.
  int intField(int value, Size size = {});
  float floatField(float value, Size size = {});

  // Scopes that open a group (or an indentation, a tint, an id scope) and close it when they end.
  class Area {
   public:
    Area(ImmediateGui& gui, Rect pixels, const GuiStyle* style = nullptr) : gui_(gui) {
      gui.beginArea(pixels, style);
    }
    ~Area() { gui_.endArea(); }
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

   private:
    ImmediateGui& gui_;
  };
  class Horizontal {
   public:
    explicit Horizontal(ImmediateGui& gui, const GuiStyle* style = nullptr, Size size = {}) : gui_(gui) {
      gui.beginHorizontal(style, size);
    }
    ~Horizontal() { gui_.endHorizontal(); }
    Horizontal(const Horizontal&) = delete;
    Horizontal& operator=(const Horizontal&) = delete;

   private:
    ImmediateGui& gui_;
  };
  class Vertical {
   public:
    explicit Vertical(ImmediateGui& gui, const GuiStyle* style = nullptr, Size size = {}) : gui_(gui) {
      gui.beginVertical(style, size);
    }
    ~Vertical() { gui_.endVertical(); }
    Vertical(const Vertical&) = delete;
    Vertical& operator=(const Vertical&) = delete;

   private:
    ImmediateGui& gui_;
  };
  // Writes the new scroll position back to the caller's variable as it opens.
  class ScrollView {
   public:
    ScrollView(ImmediateGui& gui, Vector2& scroll, Size size) : gui_(gui) {
      scroll = gui.beginScrollView(scroll, size);
    }
    ~ScrollView() { gui_.endScrollView(); }
    ScrollView(const ScrollView&) = delete;
    ScrollView& operator=(const ScrollView&) = delete;

   private:
    ImmediateGui& gui_;
  };
  class Indent {
   public:
    Indent(ImmediateGui& gui, float pixels) : gui_(gui), old_(gui.indent()) { gui.setIndent(old_ + pixels); }
    ~Indent() { gui_.setIndent(old_); }
    Indent(const Indent&) = delete;
    Indent& operator=(const Indent&) = delete;

   private:
    ImmediateGui& gui_;
    float old_;
  };
  class Tint {
   public:
    Tint(ImmediateGui& gui, Color tint) : gui_(gui), old_(gui.color()) { gui.setColor(tint); }
    ~Tint() { gui_.setColor(old_); }
    Tint(const Tint&) = delete;
    Tint& operator=(const Tint&) = delete;

   private:
    ImmediateGui& gui_;
    Color old_;
  };
  class IdScope {
   public:
    IdScope(ImmediateGui& gui, std::string_view key) : gui_(gui) { gui.pushId(key); }
    ~IdScope() { gui_.popId(); }
    IdScope(const IdScope&) = delete;
    IdScope& operator=(const IdScope&) = delete;

   private:
    ImmediateGui& gui_;
  };

 private:
  // What the pointer did to a control this frame.
  struct Interaction {
    bool hover = false;
    bool held = false;
    bool clicked = false;
  };
  enum class GroupKind { Root, Area, Vertical, Horizontal, Scroll };
  // An open group, in layout space: pixels right and down from the screen's top-left.
  struct Group {
    GroupKind kind = GroupKind::Root;
    std::uint64_t id = 0;
    // The outer box as placed by the parent, and the inner one its content fills.
    float outerLeft = 0.0f;
    float outerTop = 0.0f;
    float outerWidth = 0.0f;
    float fixedHeight = 0.0f;
    GuiStyle::Edges margin;
    GuiStyle::Edges padding;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    // Pixels used along the group's direction, and the most used across it.
    float along = 0.0f;
    float across = 0.0f;
    // Horizontal groups: width wanted without flexible room, flexible parts, and each one's share.
    float natural = 0.0f;
    int flexible = 0;
    float share = 0.0f;
    bool clips = false;
  };
  struct IdLevel {
    std::uint64_t hash;
    std::uint32_t next = 0;
  };

  bool horizontal() const;
  // Draws a style's background and frame in one of its states over `pixels`.
  void drawFrame(Rect pixels, const GuiStyle& style, const GuiStyle::State& state);
  std::uint64_t nextId();
  Rect toScreen(float left, float top, float width, float height) const;
  bool pointerInside(const Rect& pixels) const;
  Interaction interact(std::uint64_t id, const Rect& pixels);
  void beginGroup(GroupKind kind, const GuiStyle* style, Size size);
  void endGroup(GroupKind kind);
  void closeGroup();
  void pushClip(const Rect& pixels);
  void popClip();
  float scrollBar(std::uint64_t id, const Rect& track, float scroll, float maxScroll, float contentHeight);
  void drawText(const Rect& pixels, std::string_view text, const GuiStyle& style,
                const GuiStyle::State& state);
  void editFocusedText();
  const GuiStyle::State& stateFor(const GuiStyle& style, const Interaction& interaction) const;

  Overlay* overlay_;
  const GuiSkin* skin_;
  const Input* input_;
  GuiMemory ownMemory_;
  GuiMemory& memory_;
  PrimaryPointer pointer_;
  bool pointerPresent_ = false;
  Color tint_ = Color::white();
  float indent_ = 0.0f;
  std::vector<Group> groups_;
  std::vector<IdLevel> ids_;
  std::vector<Rect> clips_;
};

}  // namespace engine
