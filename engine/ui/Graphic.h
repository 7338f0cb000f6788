#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// Something a canvas draws in its element's rectangle: the base of images and texts. Graphics draw in
// hierarchy order (later siblings and children on top) and are what pointers hit. A canvas keeps what
// its graphics drew while they look the same, so every setter of what draw() reads counts a change of
// look (the layout reads none of it).
class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { restyle(color_, color); }
  // Draws with this material's shader instead of the plain screen one; null for the plain one.
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material) { restyle(material_, std::move(material)); }
  // Whether pointers hit this graphic (and stop there); off for decorations that must let them through.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }

  // Appends this graphic to the frame, filling `rect` (layout units).
  virtual void draw(UiPainter& painter, const Rect& rect) = 0;
  // Grows with every change of how the graphic looks: what it drew stands while this stays the same.
  std::uint64_t lookRevision() const { return lookRevision_; }

  // The colour drawn: the own colour times what the selectable using it shows.
  Color drawColor() const { return color_ * stateTint_; }
  // Driver side: the colour a selectable multiplies this graphic by to show its state.
  Color stateTint() const { return stateTint_; }
  void setStateTint(Color tint) { restyle(stateTint_, tint); }
  // Driver side: a toggle shows or hides its check mark with this; a hidden graphic is still hit.
  bool shown() const { return shown_; }
  void setShown(bool shown) { restyle(shown_, shown); }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  explicit Graphic(Color color) : color_(color) {}

  // Sets a field draw() reads, counting a change of look when the value differs.
  template <class T, class V>
  void restyle(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    ++lookRevision_;
  }

 private:
  Color color_ = Color::white();
  std::shared_ptr<Material> material_;
  bool raycastTarget_ = true;
  Color stateTint_ = Color::white();
  bool shown_ = true;
  std::uint64_t lookRevision_ = 0;
};

}  // namespace engine
