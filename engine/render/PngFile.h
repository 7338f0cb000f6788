#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Texture.h"

// PNG files of textures: screenshots out, test references in.
namespace engine::png {

// Writes the texture as an opaque RGB PNG, top row first as image files expect; false (logged) when
// the file cannot be written.
bool write(const std::filesystem::path& file, const Texture& image);
// Reads a PNG into a texture, bottom row first; empty (logged) when it cannot be read.
std::optional<Texture> read(const std::filesystem::path& file);

}  // namespace engine::png
