/*
 * Turns the words after the program name into an Options value, or into an error for the first
 * word that does not fit. parseOptions walks the words once from left to right, and an option that
 * takes a value consumes the word after it by moving the shared index on. Numbers are accepted
 * only when the whole word is a number. Nothing here prints or exits: errors, version and usage
 * text are returned for the caller to show.
 */
#include "engine/app/Options.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Both tests are needed: from_chars stops quietly at the first character it cannot use, so "12x"
  // succeeds but leaves ptr short of the end. An empty text, a leading space or a leading plus
  // sign fails in ec.
  return ec == std::errc{} && ptr == end;
}

bool parseWindowSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  // "1280x720" splits into 1280 and 720. "800x600x2" is refused, since its second part "600x2" is
  // not a whole number. The width may already be written when the height fails, so the outputs
  // count only on true.
  return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
         height > 0;
}

}  // namespace

std::variant<Options, OptionsError> parseOptions(std::span<const std::string> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Moving i on here makes the loop step over the value afterwards. The next word is taken
    // whatever it looks like: "--frames --headless" reads "--headless" as the frame count and
    // reports a bad value.
    auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
    auto missing = [&] { return OptionsError{"option " + option + " needs a value"}; };
    auto bad = [&](const std::string& v) { return OptionsError{"bad value for " + option + ": " + v}; };

    if (option == "--headless") {
      options.headless = true;
    } else if (option == "--offscreen") {
      options.offscreen = true;
    } else if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--autoplay") {
      options.autoplay = true;
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option == "--scene") {
      const std::string* v = value();
      // An empty name is treated as missing, because an empty scene already stands for the default
      // one.
      if (!v || v->empty()) return missing();
      options.scene = *v;
    } else if (option == "--frames") {
      const std::string* v = value();
      if (!v) return missing();
      long long frames = 0;
      // A signed type lets "-5" parse and then be refused by the range test; 0 is accepted.
      if (!parseNumber(*v, frames) || frames < 0) return bad(*v);
      options.frames = frames;
    } else if (option == "--seconds") {
      const std::string* v = value();
      if (!v) return missing();
      double seconds = 0.0;
      // Not a number compares false with every limit, so a run given one would never end.
      if (!parseNumber(*v, seconds) || !std::isfinite(seconds) || seconds < 0.0) return bad(*v);
      options.seconds = seconds;
    } else if (option == "--seed") {
      const std::string* v = value();
      if (!v) return missing();
      unsigned long long seed = 0;
      // from_chars takes no minus sign for an unsigned type, so "-1" is an error rather than a
      // wrapped, huge seed.
      if (!parseNumber(*v, seed)) return bad(*v);
      options.seed = seed;
    } else if (option == "--data-dir") {
      const std::string* v = value();
      if (!v || v->empty()) return missing();
      options.dataDir = *v;
    } else if (option == "--trace") {
      const std::string* v = value();
      if (!v || v->empty()) return missing();
      options.traceFile = *v;
    } else if (option == "--screenshot") {
      const std::string* v = value();
      if (!v || v->empty()) return missing();
      options.screenshotFile = *v;
    } else if (option == "--window") {
      const std::string* v = value();
      if (!v) return missing();
      if (!parseWindowSize(*v, options.windowWidth, options.windowHeight)) return bad(*v);
    } else {
      return OptionsError{"unknown option: " + option};
    }
  }
  // Reached only when every word was understood, so "--help" followed by an unknown option still
  // gives the error. When an option is repeated, the last value stands.
  return options;
}

std::string versionText() {
  return std::string("turfmark ") + TURFMARK_VERSION + "\n";
}

std::string usageText() {
  return R"(usage: turfmark [options]
       turfmark prefs list | get KEY | set KEY int|float|text VALUE | reset

options:
  --scene NAME|INDEX   start with this scene (default: the first scene of the build)
  --headless           run the simulation only: no window, no rendering, no sound
  --offscreen          render without a window or sound (for screenshots)
  --frames N           stop after N frames
  --seconds S          stop after S seconds of real time (virtual in headless runs)
  --seed N             make the run repeatable with this random seed
  --data-dir DIR       keep preferences, the log and settings in DIR
  --trace FILE         write one JSON line per game event to FILE
  --screenshot FILE    write a PNG of the last frame (with --frames N, of frame N)
  --window WxH         window size in pixels
  --fullscreen         run full screen
  --autoplay           the computer plays the human's side
  --version            print the version
  --help               show this text
)";
}

}  // namespace engine
