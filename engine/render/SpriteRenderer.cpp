/*
 * Turns a sprite into one DrawItem: a unit quad placed by quadMatrix(), which bounds() uses too,
 * so the box and the drawn quad agree. The item carries plain pointers to the mesh, material and
 * texture, so their owners must keep them alive for as long as the item is used.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/internal/RenderQueue.h"
#include "engine/render/internal/UnitQuad.h"

namespace engine {

std::shared_ptr<Material> SpriteRenderer::defaultMaterial() const {
  static const std::shared_ptr<Material> kDefault = Material::create(Material::kSpritesDefault);
  return kDefault;
}

Matrix4 SpriteRenderer::quadMatrix() const {
  // Needs a sprite; bounds() and submit() both check for one before calling.
  const Vector2 size = sprite_->worldSize();
  const Vector2 pivot = sprite_->pivot;
  // The unit quad spans (0, 0) to (1, 1): scale it to the sprite, move the pivot to the origin, mirror.
  const Matrix4 place =
      Matrix4::translation({-pivot.x * size.x, -pivot.y * size.y, 0}) * Matrix4::scale({size.x, size.y, 1});
  const Matrix4 flip = Matrix4::scale({flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f, 1.0f});
  // Applied right to left: the pivot is at the origin before the mirroring, so the picture turns
  // over around it. A 2 x 1 sprite with pivot (0.5, 0) spans y 0 to 1, and flipY makes that -1 to
  // 0.
  return transform().localToWorldMatrix() * flip * place;
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite_) return Bounds::fromCenterSize(transform().position(), Vector3::zero());
  return Bounds::fromCenterSize({0.5f, 0.5f, 0}, {1, 1, 0}).transformed(quadMatrix());
}

void SpriteRenderer::submit(RenderQueue& queue, const CameraView& view) {
  if (!sprite_ || !sprite_->texture || sprite_->texture->empty()) return;
  DrawItem item;
  item.mesh = &unitQuad();
  // Asks for sharedMaterial() because material() would give every drawn sprite a private copy. The
  // default stays valid after the temporary pointer is gone, since a static holds it.
  item.material = sharedMaterial() ? sharedMaterial().get() : defaultMaterial().get();
  item.mainTexture = sprite_->texture.get();
  item.model = quadMatrix();
  item.tint = color_;
  const Rect uv = sprite_->uvRect();
  item.uvScale = {uv.width, uv.height};
  item.uvOffset = {uv.x, uv.y};
  item.sortingOrder = sortingOrder();
  // Distance along the camera's view direction, measured to the object's position and not to the
  // quad's centre.
  item.depth = Vector3::dot(transform().position() - view.position, view.forward);
  item.twoSided = true;
  queue.add(item);
}

}  // namespace engine
