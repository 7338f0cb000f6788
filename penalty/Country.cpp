/*
 * Turns a Country value into the text used in resource names, such as that of the keeper's uniform
 * texture.
 */
#include "penalty/Country.h"

#include <array>

namespace penalty {

const char* countryName(Country country) {
  // Entries stand in the order of the enum's values, so a new country needs its name at the
  // matching index and a larger array size; a missing entry would leave a null pointer at the end.
  static constexpr std::array<const char*, 33> kNames = {"Brazil",      "Croatia",
                                                         "Mexico",      "Cameroon",
                                                         "Spain",       "Netherlands",
                                                         "Chile",       "Australia",
                                                         "Colombia",    "Greece",
                                                         "CoteDivoire", "Japan",
                                                         "Uruguay",     "CostaRica",
                                                         "England",     "Italy",
                                                         "Switzerland", "Ecuador",
                                                         "France",      "Honduras",
                                                         "Argentina",   "BosniaAndHerzegovina",
                                                         "Iran",        "Nigeria",
                                                         "Germany",     "Portugal",
                                                         "Ghana",       "USA",
                                                         "Belgium",     "Algeria",
                                                         "Russia",      "Korea",
                                                         "None"};
  // A negative value turns into a huge unsigned index, so one bound check covers both ends: -1 and
  // 33 both give "None", while 10 gives "CoteDivoire".
  const auto index = static_cast<std::size_t>(country);
  return index < kNames.size() ? kNames[index] : "None";
}

}  // namespace penalty
