/*
 * Loads TrueType faces through SDL_ttf and turns lines of text into white textures. A face holds
 * one current size, so measuring, metrics and rasterising all pass through useSize() before they
 * ask SDL_ttf for anything. Finished textures are kept in a map keyed by size and text, while a
 * list of the same keys, newest use first, decides which one leaves when the cache is full.
 */
#include "engine/platform/sdl/SdlFont.h"

#include <SDL_ttf.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Faces open with this size; each call sets the size it needs.
constexpr int kOpenSize = 32;

bool startTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    log::error(std::string("font: cannot start SDL_ttf: ") + TTF_GetError());
    return false;
  }
  return true;
}

}  // namespace

const char* SdlFont::fileName(Style style) {
  return style == Style::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
}

std::shared_ptr<SdlFont> SdlFont::open(Style style, const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / fileName(style);
  std::error_code error;
  // The file is checked first, so a missing face returns null without starting SDL_ttf. The
  // error_code overload keeps a failed file query from throwing.
  if (!std::filesystem::is_regular_file(file, error) || !startTtf()) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), kOpenSize);
  if (!font) return nullptr;
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return std::shared_ptr<SdlFont>(new SdlFont(font));
}

bool SdlFont::installDefaults(const std::filesystem::path& directory) {
  std::string missing;
  for (Style style : {Style::Regular, Style::Bold}) {
    std::shared_ptr<SdlFont> font = open(style, directory);
    if (!font) missing += (missing.empty() ? "" : ", ") + (directory / fileName(style)).string();
    // Runs for a missing face too, handing over null for that style.
    install(style, std::move(font));
  }
  if (!missing.empty()) {
    log::error("font: cannot open " + missing + " (install fonts-dejavu-core); text will not be drawn");
  }
  return missing.empty();
}

SdlFont::~SdlFont() {
  // The library may already be shut down at process exit, which frees every face itself.
  if (font_ && TTF_WasInit() > 0) TTF_CloseFont(font_);
}

// size_ starts at 0, not at the opening size, so the first valid request always sets the face's
// size. Later calls with the same size skip SDL_ttf.
bool SdlFont::useSize(int pixelSize) {
  if (pixelSize <= 0) return false;
  if (size_ != pixelSize) {
    if (TTF_SetFontSize(font_, pixelSize) != 0) return false;
    size_ = pixelSize;
  }
  return true;
}

Vector2 SdlFont::measure(std::string_view utf8, int pixelSize) {
  if (!useSize(pixelSize)) return {};
  int w = 0;
  int h = 0;
  const std::string text(utf8);
  // Empty text keeps width 0 but still gets the font's full height.
  if (!text.empty()) TTF_SizeUTF8(font_, text.c_str(), &w, &h);
  return {float(w), float(TTF_FontHeight(font_))};
}

float SdlFont::lineHeight(int pixelSize) {
  return useSize(pixelSize) ? float(TTF_FontLineSkip(font_)) : 0.0f;
}

float SdlFont::ascent(int pixelSize) {
  return useSize(pixelSize) ? float(TTF_FontAscent(font_)) : 0.0f;
}

std::shared_ptr<Texture> SdlFont::rasterize(std::string_view utf8, int pixelSize) {
  if (utf8.empty() || !useSize(pixelSize)) return nullptr;
  Key key{pixelSize, std::string(utf8)};
  if (auto it = cache_.find(key); it != cache_.end()) {
    // Splicing moves the node to the front without invalidating the iterator stored in the map.
    recent_.splice(recent_.begin(), recent_, it->second.second);
    return it->second.first;
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, key.second.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) {
    log::warning(std::string("font: cannot draw text: ") + TTF_GetError());
    return nullptr;
  }
  // ABGR8888 is R, G, B, A in memory on every byte order SDL runs on, as our textures keep it.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  auto texture = Texture::create(rgba->w, rgba->h);
  texture->setName("Text");
  texture->setWrap(Texture::Wrap::Clamp);
  auto& bytes = texture->mutableBytes();
  SDL_LockSurface(rgba);
  // Rows are copied in reverse, bottom row first: with a height of 20, y = 0 takes source row 19.
  // The source steps by pitch, which may exceed width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) +
                      static_cast<std::size_t>(rgba->h - 1 - y) * rgba->pitch;
    std::memcpy(&bytes[static_cast<std::size_t>(y) * rgba->w * 4], row,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->markChanged();

  // The list copies the key before the map takes it by move.
  recent_.push_front(key);
  cache_.emplace(std::move(key), std::make_pair(texture, recent_.begin()));
  if (cache_.size() > kCacheSize) {
    // The map entry goes first, because its key is read from the list node that is removed next.
    cache_.erase(recent_.back());
    recent_.pop_back();
  }
  return texture;
}

}  // namespace engine
