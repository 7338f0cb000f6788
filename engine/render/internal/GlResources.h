#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/internal/Gl.h"

namespace engine {

class Mesh;
class Texture;

// The GL copies of meshes and textures, uploaded on first use and again when their change counter
// moves. Copies not used for a while are deleted: the CPU objects carry no link back to drop them.
class GlResources {
 public:
  // A mesh ready to draw: its vertex array and where each submesh sits in the index buffer.
  struct MeshEntry {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::uint64_t version = 0;
    std::vector<GLsizei> subMeshFirst;
    std::vector<GLsizei> subMeshCount;
    long long lastUsed = 0;
  };

  GlResources() = default;
  ~GlResources();
  GlResources(const GlResources&) = delete;
  GlResources& operator=(const GlResources&) = delete;

  // The uploaded mesh, bound; uploads it first if it changed.
  const MeshEntry& bindMesh(const Mesh& mesh);
  // Binds the texture to unit 0, uploading it first if it changed.
  void bindTexture(const Texture& texture);
  // True when every pixel of the texture is fully opaque; worked out once for each of its versions.
  bool opaque(const Texture& texture);
  // Deletes copies unused for a number of frames; call once per frame.
  void endFrame();

 private:
  struct TextureEntry {
    GLuint name = 0;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    int levels = 0;  // mip levels below the full-size one
    long long lastUsed = 0;
    // Whether every pixel is opaque, and the texture version that was found at (0: not yet looked).
    bool opaque = false;
    std::uint64_t opacityVersion = 0;
  };
  void upload(const Mesh& mesh, MeshEntry& entry);
  void upload(const Texture& texture, TextureEntry& entry);

  std::unordered_map<std::uint64_t, MeshEntry> meshes_;
  std::unordered_map<std::uint64_t, TextureEntry> textures_;
  long long frame_ = 0;
};

}  // namespace engine
