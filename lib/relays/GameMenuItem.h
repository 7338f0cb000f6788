#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderComponent.h"
#include "lib/input/ControlLink.h"
#include "lib/relays/GameMenu.h"

namespace lib {

// One item of a 3D menu: a touch released on its collider, or its hot control, activates it. Activation
// sends its messages by name up its object's hierarchy, then switches the menu or the current item.
class GameMenuItem : public engine::Behaviour {
 public:
  // A named operation to call on activation, with at most one argument.
  struct Message {
    enum class Type { None, String, Int, Float, Bool, Object };

    std::string name;
    Type type = Type::None;
    std::string sarg;
    int iarg = 0;
    float farg = 0.0f;
    bool barg = false;
    engine::Ref<engine::Object> oarg;

    // Calls the operation on every component of `from`'s object and of its ancestors that has one;
    // the others are skipped.
    void SendFrom(engine::Component& from) const;
  };

  // Neighbours, kept for laying the menu out; no operation reads them.
  engine::Ref<GameMenuItem> itemLeft, itemAbove, itemBelow, itemRight;
  // The item to make current on activation, in the menu switched to if there is one.
  engine::Ref<GameMenuItem> itemWhenActivated;
  engine::Ref<GameMenu> menuWhenActivated;
  // The first renderer below the item when left empty.
  engine::Ref<engine::RenderComponent> coloredObject;
  std::vector<Message> messages;
  // A key (axisEdge 0) or one push direction of an axis (axisEdge 1 or -1) that activates the item.
  ControlLink hotControl;
  engine::Ref<GameMenu> myMenu;

  void onStart() override;
  // Follows the hot control.
  void onFrame() override;

  void HandleOnDown();
  void HandleOnUp() {}
  // Activates the item.
  void HandleOnUpAsButton();
  void HandleOnEnter();
  void HandleOnExit() {}
};

}  // namespace lib
