#pragma once

namespace lib {

// The runtime's numbers for the languages the game ships texts in.
namespace LanguageNumbers {
inline constexpr int English = 10;
inline constexpr int Spanish = 34;
}  // namespace LanguageNumbers

}  // namespace lib
