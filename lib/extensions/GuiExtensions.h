#pragma once

namespace engine {
class ImmediateGui;
struct GuiSkin;
}  // namespace engine

// Immediate-mode aids for looking at interface skins.
namespace lib {

// The sample every style shows itself with.
inline constexpr const char* kStyleSample = "text TEXT text";
// Width of the name field beside each sample, and the height of the list before it scrolls.
inline constexpr float kStyleNameWidth = 250.0f;
inline constexpr float kStylePreviewHeight = 120.0f;

// Every custom style of `skin`, one row each: its name in a text field beside a box drawn in the
// style reading kStyleSample, in a scroll view that keeps its place per skin name.
void PreviewStyles(engine::ImmediateGui& gui, const engine::GuiSkin& skin);

}  // namespace lib
