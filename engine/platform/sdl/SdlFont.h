#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/Font.h"

// SDL_ttf's face type, declared as SDL_ttf does so that code installing fonts does not include SDL.
typedef struct _TTF_Font TTF_Font;

namespace engine {

// A TrueType face rasterised by SDL2_ttf: the DejaVu fonts of the system's fonts-dejavu-core package,
// found at run time (the game ships no font of its own).
class SdlFont : public Font {
 public:
  // Where the Debian package puts the faces.
  static constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu";

  // The face of this style from the folder; null when its file is missing or unreadable (not logged:
  // installDefaults() reports it once).
  static std::shared_ptr<SdlFont> open(Style style, const std::filesystem::path& directory = kFontDirectory);
  // Installs the regular and bold faces for every text of the run. A missing face logs one error and
  // its texts are not drawn. Returns true when both were found.
  static bool installDefaults(const std::filesystem::path& directory = kFontDirectory);
  // The file name of a style's face.
  static const char* fileName(Style style);

  ~SdlFont() override;
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  Vector2 measure(std::string_view utf8, int pixelSize) override;
  float lineHeight(int pixelSize) override;
  float ascent(int pixelSize) override;
  std::shared_ptr<Texture> rasterize(std::string_view utf8, int pixelSize) override;

 private:
  // Rasterised lines kept for reuse; labels drawn every frame cost one lookup.
  static constexpr std::size_t kCacheSize = 512;

  explicit SdlFont(TTF_Font* font) : font_(font) {}
  bool useSize(int pixelSize);

  TTF_Font* font_ = nullptr;
  int size_ = 0;
  using Key = std::pair<int, std::string>;
  std::list<Key> recent_;
  std::map<Key, std::pair<std::shared_ptr<Texture>, std::list<Key>::iterator>> cache_;
};

}  // namespace engine
