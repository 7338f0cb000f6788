#include "engine/app/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/TextFormat.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

namespace {

constexpr const char* kUsage = "usage: turfmark prefs list | get KEY | set KEY int|float|text VALUE | reset";

using Kind = PreferenceStore::Kind;

// Parses the whole text as a value of type T; empty when anything is left over or it does not fit.
template <class T>
std::optional<T> parseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The length of the valid UTF-8 sequence at the start of the text that is not a control character
// (C1 controls such as U+009B start escape sequences as ESC does); 0 when there is none.
std::size_t printableSequence(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3f);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = code >= smallest[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
  return valid && (code < 0x80 || code > 0x9f) ? length : 0;
}

// A stored text as it may safely reach a terminal: control characters, escape sequences and bytes
// that are not UTF-8 are written as escapes (\n, \t, \x1b), and a backslash as two.
std::string terminalSafe(std::string_view text) {
  std::string safe;
  while (!text.empty()) {
    const std::size_t length = printableSequence(text);
    if (length > 0) {
      if (text.front() == '\\') safe += '\\';
      safe.append(text.substr(0, length));
      text.remove_prefix(length);
      continue;
    }
    switch (text.front()) {
      case '\n':
        safe += "\\n";
        break;
      case '\t':
        safe += "\\t";
        break;
      case '\r':
        safe += "\\r";
        break;
      default:
        safe += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
    }
    text.remove_prefix(1);
  }
  return safe;
}

int list(const PreferenceStore& store, std::ostream& out) {
  nlohmann::json all = nlohmann::json::object();
  for (const std::string& key : store.keys()) {
    all[key] = {{"kind", PreferenceStore::kindName(store.kindOf(key))}, {"value", store.jsonValue(key)}};
  }
  // Stored bytes need not be UTF-8; the listing shows them with replacement characters.
  out << all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  return 0;
}

int get(const PreferenceStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
  switch (store.kindOf(key)) {
    case Kind::Int:
      out << store.getInt(key) << '\n';
      return 0;
    case Kind::Float:
      out << text::defaultForm(store.getFloat(key)) << '\n';
      return 0;
    case Kind::Text:
      out << terminalSafe(store.getString(key)) << '\n';
      return 0;
    case Kind::None:
      break;
  }
  err << "turfmark prefs: no stored key \"" << terminalSafe(key) << "\"\n";
  return 1;
}

int set(PreferenceStore& store, const std::string& key, const std::string& kindName, const std::string& text,
        std::ostream& err) {
  switch (PreferenceStore::kindFromName(kindName)) {
    case Kind::Int: {
      const std::optional<std::int32_t> value = parseWhole<std::int32_t>(text);
      if (!value) {
        err << "turfmark prefs: \"" << terminalSafe(text)
            << "\" is not a whole number between -2147483648 and 2147483647\n";
        return 2;
      }
      store.setInt(key, *value);
      break;
    }
    case Kind::Float: {
      const std::optional<float> value = parseWhole<float>(text);
      if (!value || !std::isfinite(*value)) {
        err << "turfmark prefs: \"" << terminalSafe(text) << "\" is not a finite real number\n";
        return 2;
      }
      store.setFloat(key, *value);
      break;
    }
    case Kind::Text:
      store.setString(key, text);
      break;
    case Kind::None:
      err << kUsage << '\n';
      return 2;
  }
  return store.save() ? 0 : 1;
}

}  // namespace

int runPrefsCommand(std::span<const std::string> args, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err) {
  const std::string_view command = args.empty() ? std::string_view() : std::string_view(args[0]);
  const bool known = (command == "list" && args.size() == 1) || (command == "get" && args.size() == 2) ||
                     (command == "set" && args.size() == 4) || (command == "reset" && args.size() == 1);
  if (!known) {
    err << kUsage << '\n';
    return 2;
  }
  PreferenceStore store;
  store.open(dataDir / DataDirectory::kPrefsFile);
  if (command == "list") return list(store, out);
  if (command == "get") return get(store, args[1], out, err);
  if (command == "set") return set(store, args[1], args[2], args[3], err);
  store.deleteAll();
  return store.save() ? 0 : 1;
}

}  // namespace engine
