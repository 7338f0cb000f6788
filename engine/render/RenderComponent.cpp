/*
 * Keeps a component's material slots and copies a shared material only when a caller asks for one
 * of its own. Two parallel vectors carry the state: materials_ holds the pointers and owned_ tells
 * which slots are already private, so a change to the length of one must be made to the other.
 * Enabling and disabling adds and removes the component's id in the global RenderRegistry.
 */
#include "engine/render/RenderComponent.h"

#include "engine/render/internal/RenderRegistry.h"

namespace engine {

// The flags start false even where the original owns its material, so the copy's first material()
// call makes a separate one.
RenderComponent::RenderComponent(const RenderComponent& other)
    : Behaviour(other),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      sortingOrder_(other.sortingOrder_) {}

std::shared_ptr<Material> RenderComponent::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void RenderComponent::setSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_.front() = std::move(material);
    owned_.front() = false;
  }
}

void RenderComponent::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> RenderComponent::material() {
  if (materials_.empty()) {
    materials_.push_back(nullptr);
    owned_.push_back(false);
  }
  if (!owned_.front()) {
    // A null slot is filled from defaultMaterial(), which is virtual, so a derived class decides
    // what gets copied.
    const auto& shared = materials_.front() ? materials_.front() : defaultMaterial();
    materials_.front() = std::make_shared<Material>(*shared);
    owned_.front() = true;
  }
  return materials_.front();
}

void RenderComponent::setMaterial(std::shared_ptr<Material> material) {
  setSharedMaterial(std::move(material));
  // setSharedMaterial() has made sure slot 0 exists but cleared its flag, so the flag must be set
  // afterwards.
  owned_.front() = true;
}

const std::vector<std::shared_ptr<Material>>& RenderComponent::materials() {
  // An empty list stays empty here, whereas material() adds a slot.
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (owned_[i]) continue;
    const auto& shared = materials_[i] ? materials_[i] : defaultMaterial();
    materials_[i] = std::make_shared<Material>(*shared);
    owned_[i] = true;
  }
  return materials_;
}

std::shared_ptr<Material> RenderComponent::defaultMaterial() const {
  static const std::shared_ptr<Material> kDefault = Material::create(Material::kDiffuse);
  return kDefault;
}

void RenderComponent::onEnable() {
  RenderRegistry::global().add(RenderRegistry::global().renderers, id());
}
void RenderComponent::onDisable() {
  RenderRegistry::global().remove(RenderRegistry::global().renderers, id());
}

}  // namespace engine
