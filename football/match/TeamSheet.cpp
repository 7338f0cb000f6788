/*
 * Parses a team's XML into colours and line-up entries in one forward pass, colours before
 * players. Each structural failure writes the fault and returns the sheet as filled so far, so the
 * caller gets partial data rather than nothing. Numbers out of range are clamped and logged
 * without stopping the pass, whereas missing or unreadable ones end it. The team name check stands
 * apart from the parsing and works on the name alone.
 */
#include "football/match/TeamSheet.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace football {

namespace {

// A decimal number as the team files write it ("255", "12.5", " 0.9 "); empty unless the whole text is
// one finite number.
std::optional<float> parseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars takes a leading minus but no plus, so one plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check turns away trailing text: "12px" parses as 12 but stops at the p.
  // std::from_chars also accepts "inf" and "nan", which isfinite rejects.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The attribute's text; empty when the element does not carry it.
std::optional<std::string> attribute(const pugi::xml_node& element, const char* name) {
  const pugi::xml_attribute found = element.attribute(name);
  if (!found) return std::nullopt;
  return std::string(found.value());
}

std::string describe(std::string_view what, std::size_t index) {
  return std::string(what) + " " + std::to_string(index);
}

// The value kept within [low, high]; one logged line when it was not.
float withinRange(float value, float low, float high, std::string_view what) {
  // The value is finite by now, since parseNumber lets no NaN through; clamp would hand a NaN back
  // unchanged.
  const float kept = std::clamp(value, low, high);
  if (kept != value) {
    engine::log::warning(
        fmt::format("A team file gives {} as {}, outside {} to {}; using {}", what, value, low, high, kept));
  }
  return kept;
}

}  // namespace

TeamSheet TeamSheet::read(std::string_view xml) {
  TeamSheet sheet;
  // Comments, processing instructions and the document type count as top-level nodes like the
  // declaration does, so "the node after the declaration" means the same whatever the file holds.
  constexpr unsigned kParse = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments |
                              pugi::parse_pi | pugi::parse_doctype;
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), kParse);
  if (!parsed) {
    sheet.fault = std::string("not an XML document: ") + parsed.description();
    return sheet;
  }

  // The first node is taken to be the declaration. In a file without one the root itself is
  // skipped, and a comment between declaration and root lands here instead; both normally end in
  // the fault below.
  const pugi::xml_node root = document.first_child().next_sibling();
  if (root.type() != pugi::node_element) {
    sheet.fault = "no root element after the declaration";
    return sheet;
  }

  const pugi::xml_node colors = root.child("colors");
  if (!colors) {
    sheet.fault = "no \"colors\" element";
    return sheet;
  }
  std::size_t colorIndex = 0;
  for (const pugi::xml_node& entry : colors.children()) {
    // The parse flags keep comments as nodes, so they are passed over here and do not shift the
    // index used in fault texts.
    if (entry.type() != pugi::node_element) continue;
    // Checked before a ninth colour is read: the eight already stored are kept, but the players
    // are not reached.
    if (colorIndex == kMaxColors) {
      sheet.fault = "more than " + std::to_string(kMaxColors) + " colours";
      return sheet;
    }
    float channels[3] = {};
    const char* names[3] = {"red", "green", "blue"};
    for (int c = 0; c < 3; ++c) {
      const auto text = attribute(entry, names[c]);
      const auto value = text ? parseNumber(*text) : std::nullopt;
      if (!value) {
        sheet.fault = describe("colour", colorIndex) + ": no number in \"" + names[c] + "\"";
        return sheet;
      }
      channels[c] = withinRange(*value, 0.0f, kMaxChannel,
                                fmt::format("the {} of {}", names[c], describe("colour", colorIndex)));
    }
    // A channel of 51 becomes 0.2. Alpha 1 marks the colour as given, so that TeamKit::from keeps
    // even a black one instead of its fallback.
    sheet.colors.push_back({channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, 1.0f});
    ++colorIndex;
  }

  const pugi::xml_node lineUp = root.child("players");
  if (!lineUp) {
    sheet.fault = "no \"players\" element";
    return sheet;
  }
  for (const pugi::xml_node& element : lineUp.children()) {
    if (element.type() != pugi::node_element) continue;
    const std::size_t index = sheet.entries.size();
    const auto name = attribute(element, "name");
    const auto skin = attribute(element, "skin");
    const auto speedText = attribute(element, "speed");
    const auto type = attribute(element, "type");
    // Only absence fails here: an attribute that is present but empty passes, though an empty
    // speed is then refused as no number.
    if (!name || !skin || !speedText || !type) {
      sheet.fault = describe("player", index) + ": an attribute is missing";
      return sheet;
    }
    const auto speed = parseNumber(*speedText);
    if (!speed) {
      sheet.fault = describe("player", index) + ": no number in \"speed\"";
      return sheet;
    }
    sheet.entries.push_back(
        {*name, *skin, withinRange(*speed, kMinSpeed, kMaxSpeed, "the speed of " + describe("player", index)),
         *type});
  }
  return sheet;
}

bool TeamSheet::isPlainTeamName(std::string_view name) {
  if (name.empty()) return false;
  // Compared byte by byte with ASCII ranges, whatever the locale, so accented letters, dots and
  // slashes all fail.
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == ' ' || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

}  // namespace football
