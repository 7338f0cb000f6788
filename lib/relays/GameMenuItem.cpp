/*
 * Connects a menu item to its menu, its collider's touch events and an optional hot control.
 * Starting finds the menu above and the collider below, then subscribes to a relay on the
 * collider's object. A touch released as a button press and the hot control both end in the same
 * activation, which sends the messages first and changes the menu or current item afterwards.
 */
#include "lib/relays/GameMenuItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "lib/extensions/HierarchyExtensions.h"
#include "lib/input/CustomInput.h"
#include "lib/relays/MouseMessageRelay.h"

namespace lib {

namespace {

engine::Value argumentOf(const GameMenuItem::Message& message) {
  using Type = GameMenuItem::Message::Type;
  switch (message.type) {
    case Type::None:
      return {};
    case Type::String:
      return message.sarg;
    case Type::Int:
      return message.iarg;
    case Type::Float:
      return message.farg;
    case Type::Bool:
      return message.barg;
    case Type::Object:
      return message.oarg;
  }
  // A type value outside the enumeration gives an empty argument, as None does.
  return {};
}

}  // namespace

void GameMenuItem::Message::SendFrom(engine::Component& from) const {
  engine::callOperation(from.gameObject(), name, argumentOf(*this), engine::OperationScope::SelfAndAncestors);
}

void GameMenuItem::onStart() {
  myMenu = gameObject().getComponentInParent<GameMenu>();
  if (!myMenu) {
    engine::log::info(gameObject().name() + " menuitem has no menu parent");
    // Only this component is removed, not its object; returning keeps it from subscribing to
    // anything.
    gameObject().world().destroy(*this);
    return;
  }
  if (!coloredObject) coloredObject = gameObject().getComponentInChildren<engine::RenderComponent>();
  auto* collider = gameObject().getComponentInChildren<engine::Collider>();
  if (!collider) {
    engine::log::error(gameObject().name() + " must have a collider child to be a menu item!");
    // The item stays without touch events, but its hot control still works, as the frame hook does
    // not need the collider.
    return;
  }
  // The relay has to sit on the collider's own object, which may be a child of the item.
  auto& relay = GetOrAddComponent<MouseMessageRelay>(collider->gameObject());
  relay.OnDown.subscribe(*this, [this](MouseMessageRelay&) { HandleOnDown(); });
  relay.OnUp.subscribe(*this, [this](MouseMessageRelay&) { HandleOnUp(); });
  relay.OnUpAsButton.subscribe(*this, [this](MouseMessageRelay&) { HandleOnUpAsButton(); });
  relay.OnEnter.subscribe(*this, [this](MouseMessageRelay&) { HandleOnEnter(); });
  relay.OnExit.subscribe(*this, [this](MouseMessageRelay&) { HandleOnExit(); });
}

void GameMenuItem::onFrame() {
  if (hotControl.set.empty()) return;
  // With an axis, only a push in the chosen direction counts: an axisEdge of -1 needs an edge of
  // exactly -1.
  const bool activated = hotControl.axisEdge != 0
                             ? CustomInput::GetAxisEdge(hotControl) == float(hotControl.axisEdge)
                             : CustomInput::GetKeyDown(hotControl);
  if (activated) HandleOnUpAsButton();
}

void GameMenuItem::HandleOnDown() {
  // Leaving or releasing the item does not clear this, so it stays current until another item
  // replaces it.
  if (myMenu) myMenu->currentItem = this;
}

void GameMenuItem::HandleOnEnter() {
  if (myMenu) myMenu->currentItem = this;
}

void GameMenuItem::HandleOnUpAsButton() {
  for (const Message& message : messages) message.SendFrom(*this);
  if (GameMenu* next = menuWhenActivated.get()) {
    GameMenu::setCurrentGameMenu(next);
    if (itemWhenActivated) {
      // The current menu is read again because its activation hook may itself have switched to
      // another menu.
      if (GameMenu* current = GameMenu::currentGameMenu()) current->currentItem = itemWhenActivated;
    }
  } else if (itemWhenActivated && myMenu) {
    myMenu->currentItem = itemWhenActivated;
  }
}

}  // namespace lib
