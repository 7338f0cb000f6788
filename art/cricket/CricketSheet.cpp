/*
 * Packs casts of pose clips into a grid of frames and numbers their animations to match. `draw`
 * sizes the grid, sets up the picture and the mask with the same painter code, cuts the sprites
 * from the picture, then walks the clips to build the animations. That walk and the painter's must
 * visit the clips in the same order, since only a running frame number ties a painted cell to its
 * sprite.
 */
#include "art/cricket/CricketSheet.h"

#include <algorithm>
#include <string>

#include "art/cricket/MaskedPainter.h"
#include "art/sprites/SpriteStrip.h"
#include "lib/sprites/AnimatedSprite.h"

namespace art {

namespace {

using engine::Texture;

int frameCount(const std::vector<std::vector<FigureClip>>& casts) {
  int frames = 0;
  for (const auto& cast : casts)
    for (const FigureClip& clip : cast) frames += int(clip.poses.size());
  return frames;
}

// The rectangle of frame `index`, counted row by row from the top-left as SpriteStrip cuts them.
engine::Rect frameRect(int index, int rows) {
  // Rows are stored from the bottom up, so the row is flipped: with 3 rows, index 10 is column 2
  // of the middle row, at x 256, y 160.
  const int column = index % CricketSheet::kColumns;
  const int row = rows - 1 - index / CricketSheet::kColumns;
  return {float(column * CricketSheet::kFrameWidth), float(row * CricketSheet::kFrameHeight),
          float(CricketSheet::kFrameWidth), float(CricketSheet::kFrameHeight)};
}

Texture::Painter painterOf(std::vector<std::vector<FigureClip>> casts, int rows, MaskedPainter::Layer layer) {
  // The closure owns its copy of the clips, because the painting is deferred and may run after the
  // caller's vectors are gone.
  return [casts = std::move(casts), rows, layer](Texture& texture) {
    MaskedPainter painter(texture, layer);
    int index = 0;
    for (const auto& cast : casts) {
      for (const FigureClip& clip : cast) {
        for (const CricketPose& pose : clip.poses) {
          // The index runs on across clips and casts, one step per pose, just as `first` does in
          // `draw`.
          painter.setFrame(frameRect(index++, rows), clip.mirrored);
          CricketFigure::paint(painter, pose, clip.role);
        }
      }
    }
  };
}

std::shared_ptr<Texture> sheetTexture(std::string name, const std::vector<std::vector<FigureClip>>& casts,
                                      int rows, MaskedPainter::Layer layer) {
  auto texture = Texture::deferred(CricketSheet::kColumns * CricketSheet::kFrameWidth,
                                   rows * CricketSheet::kFrameHeight, painterOf(casts, rows, layer));
  texture->setName(std::move(name));
  texture->setWrap(Texture::Wrap::Clamp);
  return texture;
}

}  // namespace

std::vector<CricketSheet> CricketSheet::draw(std::string_view name,
                                             const std::vector<std::vector<FigureClip>>& casts) {
  // Rounds up so that a part-filled last row gets its space: 17 frames give (17 + 7) / 8 = 3 rows.
  const int rows = (frameCount(casts) + kColumns - 1) / kColumns;
  const auto picture = sheetTexture(std::string(name), casts, rows, MaskedPainter::Layer::Picture);
  const auto mask = sheetTexture(std::string(name) + " mask", casts, rows, MaskedPainter::Layer::Mask);
  const engine::Vector2 feet{0.5f, CricketFigure::kGround / float(kFrameHeight)};
  const SpriteStrip strip = SpriteStrip::cut(picture, kFrameWidth, kFrameHeight, feet, kPixelsPerUnit);

  std::vector<CricketSheet> sheets;
  int first = 0;
  for (const auto& cast : casts) {
    // Each sheet holds the sprites of the whole strip, so `first` is not reset between casts:
    // after a first cast of 20 frames, the second starts at sprite 20.
    CricketSheet sheet{picture, mask, strip.sprites, {}};
    for (const FigureClip& clip : cast) {
      lib::SpriteAnimation animation;
      animation.name = clip.name;
      animation.nextAnimation = clip.nextAnimation;
      animation.frameFirst = first;
      animation.frameLast = first + int(clip.poses.size()) - 1;
      animation.repeat = clip.repeat;
      for (const auto& [frame, message] : clip.messages) {
        lib::AnimatedSpriteMessage sent;
        // Moves the message from clip to strip numbering: frame 4 of a clip that starts at 20
        // becomes 24.
        sent.frame = first + frame;
        sent.message = message;
        animation.messages.push_back(sent);
      }
      sheet.animations.push_back(std::move(animation));
      first += int(clip.poses.size());
    }
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

void CricketSheet::applyTo(lib::SpriteSheet& sheet) const {
  sheet.sourceTexture = picture;
  sheet.sprites = sprites;
  sheet.animations = animations;
}

const lib::SpriteAnimation* CricketSheet::animation(std::string_view name) const {
  // The pointer leads into this sheet's own vector, so it lasts only while the sheet lives and
  // `animations` is unchanged.
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

float CricketSheet::secondsToMessage(std::string_view animationName, std::string_view message) const {
  const lib::SpriteAnimation* a = animation(animationName);
  if (!a) return -1.0f;
  for (const auto& sent : a->messages) {
    if (sent.message == message)
      return std::max(0.0f, float(sent.frame - a->frameFirst) - 0.01f) * lib::AnimatedSprite::timePerFrame;
  }
  return -1.0f;
}

std::shared_ptr<engine::Material> CricketSheet::material() const {
  auto material = engine::Material::create(engine::Material::kSpritesMaskRecolour);
  material->setTexture(engine::Material::kMaskTexture, mask);
  material->setName(picture->name());
  return material;
}

}  // namespace art
