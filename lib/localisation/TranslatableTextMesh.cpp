#include "lib/localisation/TranslatableTextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace lib {

void TranslatableTextMesh::onStart() {
  myText = gameObject().getComponentInChildren<engine::TextMesh>(true);
  if (!myText) {
    engine::log::error("Text mesh not found");
    gameObject().world().destroy(*this);
    return;
  }
  myText->setText(value.ToString());
  // The translator follows the language first (it subscribed when it gave the text above), so the
  // text read here is already in the new language.
  Translator::onLanguageChanged().subscribe(*this, [this] {
    if (myText) myText->setText(value.ToString());
  });
}

}  // namespace lib
