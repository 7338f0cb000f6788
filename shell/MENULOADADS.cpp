/*
 * Passes a direct interstitial request to Adverts under this class's name.
 */
#include "shell/MENULOADADS.h"

#include "shell/Adverts.h"

namespace shell {

void MENULOADADS::showAdmobinterstetial() {
  Adverts::interstitial("MENULOADADS");
}

}  // namespace shell
