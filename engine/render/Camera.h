#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"

namespace engine {

// A view into the world drawn onto part of the screen. It looks along its object's forward (+z) with
// its up along the object's up. Screen points are pixels from the bottom-left of the screen; viewport
// points are fractions of this camera's rectangle; the z of both is the distance along the view.
class Camera : public Behaviour {
 public:
  // What the camera does to its rectangle before it draws.
  enum class ClearFlags {
    Sky,         // paints the sky of RenderSettings and clears depth
    SolidColor,  // fills with the background colour and clears depth
    Depth,       // clears depth only, drawing over the cameras before it
    Nothing,     // clears nothing
  };

  // The camera tagged "MainCamera" that is enabled on an active object; else the first enabled camera;
  // null when there is none.
  static Camera* main();
  // Every enabled camera on an active object, in drawing order (by depth, then by when enabled).
  static std::vector<Camera*> allCameras();

  // Vertical field of view in degrees (perspective).
  float fieldOfView() const { return fieldOfView_; }
  void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
  // The distances in front of the camera between which things are drawn.
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float distance) { far_ = distance; }
  bool orthographic() const { return orthographic_; }
  void setOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Half the height of the view in world units (orthographic).
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size) { orthographicSize_ = size; }
  // Cameras draw in increasing depth: higher depth draws later, over the lower.
  float depth() const { return depth_; }
  void setDepth(float depth) { depth_ = depth; }
  // Bit n set: objects on layer n are drawn.
  std::uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
  // The part of the screen drawn on, as fractions of it: (0, 0, 1, 1) is all of it.
  Rect rect() const { return rect_; }
  void setRect(Rect rect) { rect_ = rect; }
  // What the camera clears its rectangle to, and the colour for SolidColor.
  ClearFlags clearFlags() const { return clearFlags_; }
  void setClearFlags(ClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color color) { backgroundColor_ = color; }

  // The camera's rectangle in screen pixels.
  Rect pixelRect() const;
  // Width over height of the camera's rectangle.
  float aspect() const;
  // World to camera space, camera space looking down -z as OpenGL expects.
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;

  // A world point as a screen point: x, y in pixels, z the distance in front of the camera.
  Vector3 worldToScreenPoint(Vector3 world) const;
  // A screen point whose z is a distance in front of the camera, back in the world.
  Vector3 screenToWorldPoint(Vector3 screen) const;
  // A world point as a viewport point: x, y fractions of the camera's rectangle, z the distance.
  Vector3 worldToViewportPoint(Vector3 world) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 viewportToScreenPoint(Vector3 viewport) const;
  Vector3 screenToViewportPoint(Vector3 screen) const;
  // The ray from the near plane through a screen point (z ignored).
  Ray screenPointToRay(Vector3 screen) const;
  Ray screenPointToRay(Vector2 screen) const { return screenPointToRay(Vector3(screen)); }
  Ray viewportPointToRay(Vector3 viewport) const;

  void onEnable() override;
  void onDisable() override;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float depth_ = 0.0f;
  std::uint32_t cullingMask_ = 0xffffffffu;
  Rect rect_{0, 0, 1, 1};
  ClearFlags clearFlags_ = ClearFlags::Sky;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
