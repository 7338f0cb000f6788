/*
 * Draws the profiler's table again in each overlay pass.
 */
#include "lib/debug/ProfilatorTable.h"

#include "lib/debug/Profilator.h"

namespace lib {

void ProfilatorTable::onOverlay(engine::Overlay& overlay) { Profilator::ShowAll(overlay); }

}  // namespace lib
