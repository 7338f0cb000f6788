#include "lib/sprites/AnimatedTiledSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "lib/extensions/VectorExtensions.h"

namespace lib {

void AnimatedTiledSprite::onCreate() {
  AnimatedSprite::onCreate();
  cache = {this};
  originalSprite = shownSprite();
  if (originalSprite) endSprite = engine::Sprite::create(originalSprite->texture, originalSprite->rect);
}

float AnimatedTiledSprite::tileWidth() const {
  return originalSprite ? originalSprite->rect.width / originalSprite->pixelsPerUnit : 0.0f;
}

void AnimatedTiledSprite::SetEndpoints(engine::Vector3 from, engine::Vector3 to) {
  // Measured along the strip's own axis with its own scale: a turned strip's world box is no measure
  // of its tiles.
  const float worldTile = tileWidth() * std::fabs(transform().lossyScale().x);
  if (worldTile > 0.0f) tileCount = (to - from).magnitude() / worldTile;
  transform().setPosition(from);
  // The tiles run along +x from `from`, so the right axis points at `to`.
  LookRightAt(transform(), to - from);
}

engine::Color AnimatedTiledSprite::color() const {
  const AnimatedSprite* first = cache.empty() ? nullptr : cache.front().get();
  const engine::SpriteRenderer* renderer = first ? first->sprender.get() : nullptr;
  return renderer ? renderer->color() : engine::Color::white();
}

void AnimatedTiledSprite::setColor(engine::Color color) {
  for (const auto& tile : cache) {
    if (engine::SpriteRenderer* renderer = tile ? tile->sprender.get() : nullptr) renderer->setColor(color);
  }
}

void AnimatedTiledSprite::addExtender() {
  engine::GameObject& extender = gameObject().world().createObject("extender");
  // Placed by its local transform under the strip: the strip's position and turn, and its scale too.
  extender.transform().setParent(&transform(), false);
  extender.transform().setLocalPosition({tileWidth() * float(cache.size()), 0.0f, 0.0f});
  auto& renderer = extender.addComponent<engine::SpriteRenderer>();
  if (const engine::SpriteRenderer* own = sprender.get()) {
    renderer.setColor(own->color());
    renderer.setSortingOrder(own->sortingOrder());
  }
  auto& tile = extender.addComponent<AnimatedSprite>();
  tile.Copy(*this);
  cache.emplace_back(&tile);
}

void AnimatedTiledSprite::onLateFrame() {
  tileCount = std::max(0.00001f, tileCount);
  const int count = static_cast<int>(std::ceil(tileCount));
  if (tileCount != lastSize) {
    while (static_cast<int>(cache.size()) < count) addExtender();
    // Extenders beyond the strip are only switched off: it may grow again.
    for (std::size_t i = 1; i < cache.size(); ++i) {
      if (AnimatedSprite* tile = cache[i].get()) tile->gameObject().setActive(int(i) < count);
    }
    lastSize = tileCount;
  }
  for (std::size_t i = 1; i < cache.size(); ++i) {
    AnimatedSprite* tile = cache[i].get();
    if (tile && tile->gameObject().activeSelf()) tile->Copy(*this);
  }

  const float whole = std::floor(tileCount);
  const std::size_t last = std::size_t(whole) - (whole == tileCount ? 1 : 0);
  AnimatedSprite* lastTile = last < cache.size() ? cache[last].get() : nullptr;
  const std::shared_ptr<engine::Sprite> shown = lastTile ? lastTile->shownSprite() : nullptr;
  if (!shown || !originalSprite) return;
  const float width = (tileCount - float(count - 1)) * originalSprite->rect.width;
  const engine::Rect cut{shown->rect.x, shown->rect.y, width, shown->rect.height};
  endSprite = engine::Sprite::create(shown->texture, cut, leftPivot, shown->pixelsPerUnit);
  lastTile->SetSprite(endSprite);
}

}  // namespace lib
