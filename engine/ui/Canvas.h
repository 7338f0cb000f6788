#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Affine2.h"

namespace engine {

// The root of a screen interface: covers the whole screen and lays its children out in canvas units,
// which it scales to pixels so a layout made for one screen fits phones of every shape. Canvases draw
// in sort order (higher on top) over every camera; a canvas inside another canvas is part of it.
class Canvas : public Behaviour {
 public:
  // How canvas units become pixels.
  enum class ScaleMode {
    ConstantPixelSize,   // one unit is `scaleFactor` pixels, whatever the screen
    ScaleWithScreenSize  // the reference resolution is stretched to the screen as `matchMode` says
  };
  // How a screen of another shape than the reference resolution is fitted.
  enum class MatchMode {
    MatchWidthOrHeight,  // between matching the width (0) and the height (1), on a logarithmic scale
    Expand,              // the whole reference resolution stays visible
    Shrink               // the reference resolution covers the whole screen
  };

  int sortOrder() const { return sortOrder_; }
  // Canvases are put in order every frame, and each keeps its drawing whatever its place.
  void setSortOrder(int order) { sortOrder_ = order; }
  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode mode) { assignNoted(scaleMode_, mode); }
  // The screen size the layout was designed for, in canvas units.
  Vector2 referenceResolution() const { return referenceResolution_; }
  void setReferenceResolution(Vector2 size) { assignNoted(referenceResolution_, size); }
  MatchMode matchMode() const { return matchMode_; }
  void setMatchMode(MatchMode mode) { assignNoted(matchMode_, mode); }
  // 0 matches the width, 1 the height, in between blends.
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void setMatchWidthOrHeight(float match) { assignNoted(matchWidthOrHeight_, match); }
  // Pixels per canvas unit with ConstantPixelSize.
  float scaleFactor() const { return scaleFactor_; }
  void setScaleFactor(float factor) { assignNoted(scaleFactor_, factor); }

  // Pixels per canvas unit on a screen of this size.
  float scaleFor(Vector2 screenSize) const;
  // The screen's size in canvas units.
  Vector2 sizeFor(Vector2 screenSize) const;
  // The map from canvas units to screen pixels.
  Affine2 toScreen(Vector2 screenSize) const { return Affine2::scaling(scaleFor(screenSize)); }

  // The canvas this object belongs to: the outermost one among it and its ancestors; null for none.
  static Canvas* rootOf(const GameObject& object);

 private:
  int sortOrder_ = 0;
  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution_{800.0f, 600.0f};
  MatchMode matchMode_ = MatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
