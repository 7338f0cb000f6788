#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

struct CameraView;
class RenderQueue;

// What every drawn component shares: its materials and its sorting order. Materials are shared (many
// renderers draw with one material and see every change to it) until `material()` is asked for, which
// gives this renderer a copy of its own that nobody else sees.
class RenderComponent : public Behaviour {
 public:
  // The first material, shared with whoever else uses it; null when there is none.
  std::shared_ptr<Material> sharedMaterial() const;
  // Sets the first material, shared: later changes to it show everywhere it is used.
  void setSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own first material: on first access a copy of the shared one (or a new "Diffuse"
  // one) replaces it here, so changing it leaves every other renderer alone.
  std::shared_ptr<Material> material();
  // Sets the first material as this renderer's own.
  void setMaterial(std::shared_ptr<Material> material);
  // Every material as this renderer's own copy, made on first access like material().
  const std::vector<std::shared_ptr<Material>>& materials();

  // Among blended things, higher sorting orders draw later, over lower ones, whatever their distance.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }

  // The box around what is drawn, in world space.
  virtual Bounds bounds() const = 0;
  // Adds what this component draws for one camera. The renderer calls it only for components on layers
  // the camera sees.
  virtual void submit(RenderQueue& queue, const CameraView& view) = 0;

  void onEnable() override;
  void onDisable() override;

 protected:
  RenderComponent() = default;
  // A copy shares the original's materials until it asks for its own.
  RenderComponent(const RenderComponent& other);
  // The material a renderer with none draws with.
  virtual std::shared_ptr<Material> defaultMaterial() const;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  int sortingOrder_ = 0;
};

}  // namespace engine
