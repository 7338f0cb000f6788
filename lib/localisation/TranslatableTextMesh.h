#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "lib/localisation/Translatable.h"

namespace lib {

// Shows a translatable text on the 3D text on its object or below, from before the first frame on, and
// shows it again in the new language whenever the language changes.
class TranslatableTextMesh : public engine::Behaviour {
 public:
  Translatable value;

  void onStart() override;

 private:
  engine::Ref<engine::TextMesh> myText;
};

}  // namespace lib
