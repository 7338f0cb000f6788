/*
 * Mirrors meshes and textures in GL objects, looked up by id and uploaded again when the source's
 * version differs from the one last sent. Binding creates the object on first use, refreshes it if
 * stale and stamps it with the current frame. Ending a frame advances that count and from time to
 * time deletes copies left idle too long, which a later bind makes anew. Binding, sweeping and
 * destruction all need the GL context to be current.
 */
#include "engine/render/internal/GlResources.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/MipLevels.h"

namespace engine {

namespace {

// Copies unused for this many frames are deleted; a mesh or texture off screen for longer is uploaded
// again when it comes back.
constexpr long long kKeepFrames = 300;

// One vertex as it lies in the buffer: 12 + 12 + 8 bytes of floats and 4 of colour, 36 in all. The
// attribute pointers set in bindMesh() take their offsets from here, so a field's type or length
// must change in both places.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};

// Clamps, then rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, and 1 becomes 255.5, cut
// to 255.
std::uint8_t toByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

GlResources::~GlResources() {
  for (auto& [id, entry] : meshes_) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
  }
  // An entry that only opaque() has touched has no GL texture yet; its name is 0, which
  // glDeleteTextures ignores.
  for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.name);
}

const GlResources::MeshEntry& GlResources::bindMesh(const Mesh& mesh) {
  MeshEntry& entry = meshes_[mesh.id()];
  if (entry.vertexArray == 0) {
    glGenVertexArrays(1, &entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glGenBuffers(1, &entry.indexBuffer);
    // The vertex array remembers the attribute pointers and the index buffer, so later frames only
    // bind it. It must be bound before they are set.
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE makes the shader see the bytes 0 to 255 as 0 to 1.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
  } else {
    glBindVertexArray(entry.vertexArray);
  }
  if (entry.version != mesh.version()) upload(mesh, entry);
  entry.lastUsed = frame_;
  return entry;
}

void GlResources::upload(const Mesh& mesh, MeshEntry& entry) {
  const auto& positions = mesh.vertices();
  const auto& normals = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& colors = mesh.colors();
  const std::size_t count = positions.size();
  const bool hasNormals = normals.size() == count;
  const bool hasUv = uv.size() == count;
  const bool hasColors = colors.size() == count;
  std::vector<Vertex> vertices(count);
  for (std::size_t i = 0; i < count; ++i) {
    Vertex& v = vertices[i];
    v.position[0] = positions[i].x;
    v.position[1] = positions[i].y;
    v.position[2] = positions[i].z;
    const Vector3 n = hasNormals ? normals[i] : Vector3::up();
    v.normal[0] = n.x;
    v.normal[1] = n.y;
    v.normal[2] = n.z;
    v.uv[0] = hasUv ? uv[i].x : 0.0f;
    v.uv[1] = hasUv ? uv[i].y : 0.0f;
    const Color c = hasColors ? colors[i] : Color::white();
    v.color[0] = toByte(c.r);
    v.color[1] = toByte(c.g);
    v.color[2] = toByte(c.b);
    v.color[3] = toByte(c.a);
  }
  std::vector<std::uint32_t> indices;
  entry.subMeshFirst.clear();
  entry.subMeshCount.clear();
  // The parts share one index buffer, laid end to end: parts of 6 and 12 indices start at 0 and 6.
  // Starts are counted in indices, not bytes, and the values are not shifted, as all parts index
  // the same vertices.
  for (int part = 0; part < mesh.subMeshCount(); ++part) {
    const auto& triangles = mesh.triangles(part);
    entry.subMeshFirst.push_back(static_cast<GLsizei>(indices.size()));
    entry.subMeshCount.push_back(static_cast<GLsizei>(triangles.size()));
    indices.insert(indices.end(), triangles.begin(), triangles.end());
  }
  // Meshes that change every frame (particles, trails) get a fresh store each time rather than
  // waiting for the GPU to finish with the old one.
  const GLenum usage = entry.version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  // The vertex array does not record this binding, so an upload to an existing entry has to make
  // it again. The index buffer needs none, as it comes with the vertex array that bindMesh() has
  // just bound.
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), usage);
  entry.version = mesh.version();
}

// Binds on whichever texture unit is active, so the caller selects the unit first.
void GlResources::bindTexture(const Texture& texture) {
  TextureEntry& entry = textures_[texture.id()];
  if (entry.name == 0) glGenTextures(1, &entry.name);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  if (entry.version != texture.version()) upload(texture, entry);
  entry.lastUsed = frame_;
}

// Looks at every fourth byte from 3 until one is below 255, and keeps the answer until the version
// moves. A texture without pixels counts as opaque.
bool GlResources::opaque(const Texture& texture) {
  TextureEntry& entry = textures_[texture.id()];
  if (entry.opacityVersion != texture.version()) {
    const std::vector<std::uint8_t>& bytes = texture.bytes();
    entry.opaque = true;
    for (std::size_t alpha = 3; alpha < bytes.size() && entry.opaque; alpha += 4)
      entry.opaque = bytes[alpha] == 255;
    // Read after bytes(), which may have painted a deferred texture and moved its version; the
    // older number would force another scan.
    entry.opacityVersion = texture.version();
  }
  return entry.opaque;
}

void GlResources::upload(const Texture& texture, TextureEntry& entry) {
  // Mip levels are made on the CPU and uploaded level by level: glGenerateMipmap would have the driver
  // compile shaders for it, most of a first frame on software GL.
  const std::vector<MipLevel> levels =
      texture.mipmaps() ? smallerMipLevels(texture.width(), texture.height(), texture.bytes())
                        : std::vector<MipLevel>{};
  // With the same size and number of levels the existing storage is overwritten in place; any
  // difference has every level allocated again.
  const bool reshaped = entry.width != texture.width() || entry.height != texture.height() ||
                        entry.levels != static_cast<int>(levels.size());
  // The rows follow each other without padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  auto uploadLevel = [reshaped](int level, int width, int height, const std::uint8_t* bytes) {
    if (reshaped) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    } else {
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    }
  };
  uploadLevel(0, texture.width(), texture.height(), texture.bytes().data());
  for (std::size_t i = 0; i < levels.size(); ++i) {
    uploadLevel(static_cast<int>(i + 1), levels[i].width, levels[i].height, levels[i].bytes.data());
  }
  entry.width = texture.width();
  entry.height = texture.height();
  entry.levels = static_cast<int>(levels.size());
  // Names the last level sent, 0 when there are no smaller ones. With a mipmapped filter, GL
  // treats a texture as incomplete if a level up to this one is missing.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, entry.levels);
  const bool point = texture.filter() == Texture::Filter::Point;
  const GLint magnify = point ? GL_NEAREST : GL_LINEAR;
  GLint minify = magnify;
  // Mip levels serve only for shrinking, so the magnifying filter keeps its plain form.
  if (texture.mipmaps()) minify = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  const GLint wrap = texture.wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Taken at the end, because reading the bytes above can paint a deferred texture and move its
  // version. Storing the number from before would upload the same pixels again at the next bind.
  entry.version = texture.version();
}

void GlResources::endFrame() {
  ++frame_;
  // Sweeps only every 60th frame. A copy last used in frame 10 passes the limit in frame 311 and
  // is deleted in frame 360.
  if (frame_ % 60 != 0) return;
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteVertexArrays(1, &it->second.vertexArray);
      glDeleteBuffers(1, &it->second.vertexBuffer);
      glDeleteBuffers(1, &it->second.indexBuffer);
      // erase() returns the entry after the deleted one, so the iterator is stepped by hand only
      // when nothing was erased.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
