#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

// A copy belongs to no object until the clone attaches it.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_), typeInfo_(other.typeInfo_) {}

Transform& Component::transform() const { return owner_->transform(); }

}  // namespace engine
