/*
 * Draws a frame through OpenGL: render() resets the GL state, lets each camera clear and draw its
 * own rectangle, then paints the screen list over the result. Within a camera, the renderers that
 * pass culling submit items, which are split into opaque and blended lists, sorted, and drawn with
 * the sky between them and debug lines last. Program, blend, cull and texture changes go through
 * small caches that skip repeated GL calls, so code that changes such state directly must reset
 * the matching cache. Values common to a pass are stored by beginPass() and reach a program only
 * when useProgram() next selects it.
 */
#include "engine/render/internal/RendererBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/internal/CameraCulling.h"
#include "engine/render/internal/DefaultTextures.h"
#include "engine/render/internal/RenderRegistry.h"

namespace engine {

namespace {

// Materials at or past this queue blend, after every opaque one.
constexpr int kFirstBlendedQueue = 2500;
// The _TintColor an additive material without one gets: with the shader's doubling, the texture as is.
constexpr Color kDefaultTint{0.5f, 0.5f, 0.5f, 0.5f};

// The inverse transpose of the upper 3 x 3 of a model matrix, column-major: turns normals correctly
// under non-uniform scale.
std::array<float, 9> normalMatrix(const Matrix4& m, float& determinant) {
  // With scale (2, 1, 1) the determinant is 2 and the cofactor diagonal is (1, 2, 2), so the
  // result has the diagonal (0.5, 1, 1). The determinant also goes back to the caller, whose
  // culling needs its sign.
  const float a = m.at(0, 0), b = m.at(0, 1), c = m.at(0, 2);
  const float d = m.at(1, 0), e = m.at(1, 1), f = m.at(1, 2);
  const float g = m.at(2, 0), h = m.at(2, 1), i = m.at(2, 2);
  const float ca = e * i - f * h;
  const float cb = -(d * i - f * g);
  const float cc = d * h - e * g;
  determinant = a * ca + b * cb + c * cc;
  // A model flattened to nothing has no inverse; a factor of zero gives a zero matrix instead of
  // infinities. The cut is very low, so ordinary small scales still pass: 0.001 on each axis gives
  // about 1e-9.
  const float inv = std::fabs(determinant) > 1e-20f ? 1.0f / determinant : 0.0f;
  // The inverse transpose is the cofactor matrix over the determinant.
  const float cofactor[3][3] = {{ca, cb, cc},
                                {-(b * i - c * h), a * i - c * g, -(a * h - b * g)},
                                {b * f - c * e, -(a * f - c * d), a * e - b * d}};
  std::array<float, 9> out{};
  // Element (row, column) goes to column * 3 + row, so row 0, column 2 lands in out[6]. That is
  // the layout glUniformMatrix3fv expects when told not to transpose.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      out[static_cast<std::size_t>(column * 3 + row)] = cofactor[row][column] * inv;
  }
  return out;
}

// A negative location means the linked program has no such uniform, so callers can pass any
// family's locations without checking first.
void uniformColor(GLint location, Color c) {
  if (location >= 0) glUniform4f(location, c.r, c.g, c.b, c.a);
}

void uniformVector(GLint location, Vector3 v) {
  if (location >= 0) glUniform3f(location, v.x, v.y, v.z);
}

void uniformRgb(GLint location, Color c) {
  if (location >= 0) glUniform3f(location, c.r, c.g, c.b);
}

// Needs an item with a material: the pointer is followed unchecked, here and in the sorting.
ShaderFamily familyOfItem(const DrawItem& item) {
  return familyOf(item.material->shaderName());
}

}  // namespace

RendererBackend::RendererBackend(bool gles) {
  ready_ = true;
  // build() stands left of the && so that each family is still built after an earlier one has
  // failed; one failure is enough to leave ready_ false.
  for (int f = 0; f < kFamilies; ++f)
    ready_ = programs_[static_cast<std::size_t>(f)].build(ShaderFamily(f), gles) && ready_;
  if (!ready_) log::error("render: the shaders did not build; nothing will be drawn");
  // One triangle covers the whole square from -1 to 1: its long edge is the line x + y = 2, which
  // just touches the corner (1, 1).
  skyTriangle_.setVertices({{-1, -1, 0}, {3, -1, 0}, {-1, 3, 0}});
  skyTriangle_.setName("SkyTriangle");
  lines_.setName("DebugLines");
  screenQuads_.setName("ScreenQuads");
}

// Makes the family's program current and brings its pass uniforms up to date. Call it before
// setting any other uniform, because glUniform calls write to whichever program is current.
GlProgram& RendererBackend::useProgram(ShaderFamily family) {
  const auto index = static_cast<std::size_t>(family);
  GlProgram& program = programs_[index];
  if (currentProgram_ != &program) {
    glUseProgram(program.handle());
    currentProgram_ = &program;
  }
  // Uniform values stay with their program when another is selected, so one upload in each pass is
  // enough. A program used in pass 4 and next in pass 7 has the stamp 4, sees the mismatch and
  // takes the values of pass 7.
  if (programPass_[index] != passNumber_) {
    programPass_[index] = passNumber_;
    if (program.viewProjection >= 0)
      glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, pass_.viewProjection.m.data());
    uniformVector(program.lightDirection, pass_.lightDirection);
    uniformRgb(program.lightColor, pass_.lightColor);
    uniformRgb(program.ambient, pass_.ambient);
    uniformVector(program.cameraPosition, pass_.cameraPosition);
    uniformRgb(program.fogColor, pass_.fogColor);
    if (program.fogDensity >= 0) glUniform1f(program.fogDensity, pass_.fogDensity);
  }
  return program;
}

// Makes no GL calls: raising the number marks the uniforms of every program as out of date, and
// those the pass doesn't use cost nothing.
void RendererBackend::beginPass(const PassUniforms& uniforms) {
  pass_ = uniforms;
  ++passNumber_;
}

// Sets blending and depth writing together, so blend_ stands for both. Code that calls glDepthMask
// or toggles GL_BLEND itself must put blend_ back to -1, or the early return here would keep the
// wrong state.
void RendererBackend::setBlend(BlendMode mode) {
  if (blend_ == static_cast<int>(mode)) return;
  blend_ = static_cast<int>(mode);
  switch (mode) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // The framebuffer's own alpha stays opaque, so screenshots and compositors see a solid frame.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      // Blended surfaces are still tested against depth but don't write it, so one drawn first
      // can't cut away another that is drawn after it.
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds the source colour, weighted by its alpha, to what is there; the zero and one factors
      // leave the framebuffer's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
}

void RendererBackend::setCull(bool cull, bool mirrored) {
  // 0 draws both faces, 1 culls with the normal winding, 2 culls with the winding reversed.
  // Mirroring doesn't matter when nothing is culled, so it doesn't make a separate state.
  const int state = cull ? (mirrored ? 2 : 1) : 0;
  if (cull_ == state) return;
  cull_ = state;
  if (!cull) {
    glDisable(GL_CULL_FACE);
    return;
  }
  glEnable(GL_CULL_FACE);
  // Our triangles are clockwise from the front; a mirroring model matrix turns them round.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void RendererBackend::bindTexture(const Texture& texture) {
  resources_.bindTexture(texture);
  // Remembered across drawItems() calls, so a new call can tell whether the texture it wants was
  // the last one bound through here.
  boundTexture_ = texture.id();
}

// The program must already be current. The tint multiplies both the material's colour and its
// _TintColor; a program without one of these uniforms skips that part.
void RendererBackend::setMaterialUniforms(const GlProgram& program, const Material& material, Color tint) {
  uniformColor(program.color, material.color() * tint);
  if (program.tint >= 0) {
    const Color tintColor = material.hasColor("_TintColor") ? material.color("_TintColor") : kDefaultTint;
    uniformColor(program.tint, tintColor * tint);
  }
  // The location of primary decides for all three colours; uniformColor() skips either of the
  // others if it is absent.
  if (program.primary >= 0) {
    uniformColor(program.primary, material.color("_Primary"));
    uniformColor(program.secondary, material.color("_Secondary"));
    uniformColor(program.skin, material.color("_Skin"));
  }
  if (program.maskTex >= 0) {
    // The mask has its own unit, so the main texture's binding (and what is known of it) stays.
    const std::shared_ptr<Texture> mask = material.texture(Material::kMaskTexture);
    glActiveTexture(GL_TEXTURE0 + kMaskTextureUnit);
    // A missing or empty mask is replaced by the black texture, so the unit never keeps the mask
    // of an earlier material.
    resources_.bindTexture(mask && !mask->empty() ? *mask : *blackTexture());
    // glBindTexture acts on the active unit, so unit 0 must be active again before the next main
    // texture is bound.
    glActiveTexture(GL_TEXTURE0);
  }
  if (program.materialUv >= 0) {
    const Vector2 scale = material.mainTextureScale();
    const Vector2 offset = material.mainTextureOffset();
    glUniform4f(program.materialUv, scale.x, scale.y, offset.x, offset.y);
  }
}

// Draws one whole frame, cameras first and the screen list on top. The list is emptied on both
// ways out, so commands don't pile up when the shaders failed to build.
void RendererBackend::render(World& world, ScreenDrawList& screen) {
  stats_ = {};
  const int width = Screen::width();
  const int height = Screen::height();
  if (!ready_) {
    screen.clear();
    return;
  }
  // Comes after the early return, so each wait is matched by the fence_.endFrame() at the bottom.
  fence_.waitForLastFrame();
  // Someone else may have touched the GL state between frames; start from a known one.
  currentProgram_ = nullptr;
  // -1 stands for unknown: it matches no real state, so the next setBlend() and setCull() make
  // their GL calls whatever was set before.
  blend_ = -1;
  cull_ = -1;
  boundTexture_ = 0;
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  // Less-or-equal rather than less lets the sky, drawn at the far plane, pass where the depth
  // buffer still holds its cleared value.
  glDepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask and the scissor box. Blended drawing leaves the mask off, so
  // without these two lines the clear below could miss the depth or part of the screen.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  RenderRegistry& registry = RenderRegistry::global();
  // Resolved once and shared by all cameras. These are plain pointers, so no renderer may be
  // destroyed until the cameras are done.
  const std::vector<RenderComponent*> renderers = registry.resolve<RenderComponent>(registry.renderers);
  for (Camera* camera : Camera::allCameras()) drawCamera(*camera, renderers, world);
  drawScreen(screen);
  screen.clear();
  resources_.endFrame();
  // The index buffer binding belongs to the vertex array, so leaving one bound would let later GL
  // code alter that mesh by accident.
  glBindVertexArray(0);
  fence_.endFrame();
}

void RendererBackend::drawCamera(Camera& camera, const std::vector<RenderComponent*>& renderers,
                                 World& world) {
  // Edges are rounded, not sizes, so neighbouring cameras meet exactly. A 1281-pixel screen split
  // in half has its middle edge at 640.5, which rounds to 641 for both: widths 641 and 640, with
  // no gap or overlap.
  const Rect r = camera.pixelRect();
  const int x = static_cast<int>(std::lround(r.x));
  const int y = static_cast<int>(std::lround(r.y));
  const int w = static_cast<int>(std::lround(r.xMax())) - x;
  const int h = static_cast<int>(std::lround(r.yMax())) - y;
  if (w <= 0 || h <= 0) return;
  ++stats_.cameras;
  glViewport(x, y, w, h);
  glScissor(x, y, w, h);
  // The viewport doesn't limit glClear but the scissor box does; it keeps this camera's clear out
  // of the other cameras' rectangles.
  glEnable(GL_SCISSOR_TEST);

  const CameraCulling culling(camera);
  const CameraView& view = culling.view();

  PassUniforms uniforms;
  uniforms.viewProjection = view.viewProjection;
  uniforms.ambient = RenderSettings::ambientLight();
  uniforms.cameraPosition = view.position;
  uniforms.fogColor = RenderSettings::fogColor();
  uniforms.fogDensity = RenderSettings::fogDensity();
  // Without a main light, the direction and colour keep the defaults of PassUniforms.
  if (const Light* light = Light::main()) {
    uniforms.lightDirection = light->direction().normalized();
    uniforms.lightColor = light->color() * light->intensity();
  }
  beginPass(uniforms);

  switch (camera.clearFlags()) {
    case Camera::ClearFlags::Sky:
      // The sky itself is drawn after the opaque things, where they left the far depth.
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::SolidColor: {
      const Color c = camera.backgroundColor();
      glClearColor(c.r, c.g, c.b, 1.0f);
      glDepthMask(GL_TRUE);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    // Colours stay and only depth is reset, so this camera draws over the picture of earlier ones
    // without being hidden by their geometry.
    case Camera::ClearFlags::Depth:
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::Nothing:
      break;
  }
  // The depth mask was changed above without setBlend(), so its cache no longer holds.
  blend_ = -1;

  queue_.clear();
  for (RenderComponent* component : renderers) {
    if (culling.sees(*component)) component->submit(queue_, view);
  }
  opaque_.clear();
  blended_.clear();
  for (const DrawItem& item : queue_.items()) {
    // Either test is enough: a transparent material at queue 2000 blends too, and so does any
    // material at queue 2500 or later.
    const bool blended = item.material->renderQueue() >= kFirstBlendedQueue || item.material->isTransparent();
    (blended ? blended_ : opaque_).push_back(item);
  }
  // Opaque: grouped by program, material and mesh so state changes are few; the depth test sorts them.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
    const int qa = a.material->renderQueue();
    const int qb = b.material->renderQueue();
    if (qa != qb) return qa < qb;
    const ShaderFamily fa = familyOfItem(a);
    const ShaderFamily fb = familyOfItem(b);
    if (fa != fb) return fa < fb;
    // Items that share a material end up next to each other, which lets drawItems() skip setting
    // its uniforms again; ids give an order that doesn't depend on memory addresses.
    if (a.material != b.material) return a.material->id() < b.material->id();
    return a.mesh->id() < b.mesh->id();
  });
  // Blended: by queue, then sorting order, then far to near.
  std::stable_sort(blended_.begin(), blended_.end(), [](const DrawItem& a, const DrawItem& b) {
    const int qa = a.material->renderQueue();
    const int qb = b.material->renderQueue();
    if (qa != qb) return qa < qb;
    // Sorting order beats distance: an item of order 0 at depth 2 is drawn before one of order 1
    // at depth 9. Within one order, depth 9 comes before depth 2, and full ties keep the order of
    // submission.
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.depth > b.depth;
  });
  drawItems(opaque_);
  // Must come before the blended items: they write no depth, so a sky drawn later would paint over
  // them wherever nothing opaque lies behind.
  if (camera.clearFlags() == Camera::ClearFlags::Sky) drawSky(view);
  drawItems(blended_);
  drawDebugLines(world);
  glDisable(GL_SCISSOR_TEST);
}

void RendererBackend::drawSky(const CameraView& view) {
  GlProgram& program = useProgram(ShaderFamily::Sky);
  if (program.inverseViewProjection >= 0) {
    glUniformMatrix4fv(program.inverseViewProjection, 1, GL_FALSE, view.viewProjection.inverse().m.data());
  }
  uniformRgb(program.skyTop, RenderSettings::skyTopColor());
  uniformRgb(program.skyHorizon, RenderSettings::skyHorizonColor());
  uniformRgb(program.skyGround, RenderSettings::skyGroundColor());
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // At the far plane, tested but not written: only the pixels nothing opaque covered are shaded.
  glDepthMask(GL_FALSE);
  resources_.bindMesh(skyTriangle_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  // Blending, culling and the depth mask were set directly above, so both caches are forgotten and
  // the next item sets its state afresh.
  blend_ = -1;
  cull_ = -1;
  ++stats_.drawCalls;
}

// Draws the items in the order given, sending only what differs from the item before. The last
// material and texture are local, so the first item always sends its material and nothing is
// assumed about uniforms left by debug lines or the screen pass.
void RendererBackend::drawItems(std::vector<DrawItem>& items) {
  const Material* lastMaterial = nullptr;
  Color lastTint;
  const Texture* lastTexture = nullptr;
  for (const DrawItem& item : items) {
    const Material& material = *item.material;
    const ShaderFamily family = familyOfItem(item);
    // Read before useProgram() changes it. A new program holds its own uniform values, so the
    // material must be sent again even if it is the same one.
    const GlProgram* before = currentProgram_;
    GlProgram& program = useProgram(family);
    setBlend(blendOf(material.shaderName()));
    if (&program != before || &material != lastMaterial || !(item.tint == lastTint)) {
      setMaterialUniforms(program, material, item.tint);
      lastMaterial = &material;
      lastTint = item.tint;
    }
    // The item's own texture wins, then the material's; if the choice is missing or empty, the
    // white texture stands in, so something valid is bound for each draw.
    const Texture* texture = item.mainTexture;
    if (!texture) texture = material.mainTexture().get();
    if (!texture || texture->empty()) texture = whiteTexture().get();
    if (texture != lastTexture || boundTexture_ != texture->id()) {
      bindTexture(*texture);
      lastTexture = texture;
    }
    float determinant = 1.0f;
    const std::array<float, 9> normals = normalMatrix(item.model, determinant);
    // A negative determinant means the matrix mirrors: scale (-1, 1, 1) gives -1, and the front
    // face is reversed so the outside stays visible.
    setCull(!item.twoSided, determinant < 0.0f);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, item.model.m.data());
    if (program.normalMatrix >= 0) glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, normals.data());
    if (program.itemUv >= 0)
      glUniform4f(program.itemUv, item.uvScale.x, item.uvScale.y, item.uvOffset.x, item.uvOffset.y);

    const GlResources::MeshEntry& mesh = resources_.bindMesh(*item.mesh);
    // An index outside the mesh's submeshes skips the item instead of reading past the lists.
    if (item.subMesh < 0 || item.subMesh >= static_cast<int>(mesh.subMeshCount.size())) continue;
    const GLsizei count = mesh.subMeshCount[static_cast<std::size_t>(item.subMesh)];
    if (count == 0) continue;
    // GL takes the start as a byte offset into the bound index buffer: a submesh that starts at
    // index 36 begins at byte 144.
    const auto first = static_cast<std::size_t>(mesh.subMeshFirst[static_cast<std::size_t>(item.subMesh)]);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
  }
}

// Runs once for each camera. Line ends go in unchanged under an identity model matrix, so they are
// world positions.
void RendererBackend::drawDebugLines(World& world) {
  std::vector<DebugLines::Line> visible = DebugLines::visible(world.time().time(), world.time().frameCount());
  if (visible.empty()) return;
  // Depth-tested lines first, then the ones drawn over everything.
  std::stable_partition(visible.begin(), visible.end(),
                        [](const DebugLines::Line& l) { return l.depthTest; });
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  for (const auto& line : visible) {
    vertices.insert(vertices.end(), {line.from, line.to});
    colors.insert(colors.end(), {line.color, line.color});
  }
  // Counts vertices, not lines. With 3 tested lines out of 5 this is 6 and the total is 10: the
  // first draw takes vertices 0 to 5, the second the 4 from vertex 6 on.
  const auto tested =
      static_cast<GLsizei>(2 * std::count_if(visible.begin(), visible.end(),
                                             [](const DebugLines::Line& l) { return l.depthTest; }));
  lines_.setVertices(std::move(vertices));
  lines_.setColors(std::move(colors));

  GlProgram& program = useProgram(ShaderFamily::Sprite);
  setBlend(BlendMode::Alpha);
  setCull(false, false);
  bindTexture(*whiteTexture());
  const Matrix4 identity;
  glUniformMatrix4fv(program.model, 1, GL_FALSE, identity.m.data());
  uniformColor(program.color, Color::white());
  glUniform4f(program.itemUv, 1, 1, 0, 0);
  glUniform4f(program.materialUv, 1, 1, 0, 0);
  resources_.bindMesh(lines_);
  const auto total = static_cast<GLsizei>(visible.size() * 2);
  if (tested > 0) glDrawArrays(GL_LINES, 0, tested);
  if (total > tested) {
    // No cache tracks the depth test, so it has to be turned on again right after the draw.
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_LINES, tested, total - tested);
    glEnable(GL_DEPTH_TEST);
  }
  stats_.drawCalls += (tested > 0) + (total > tested);
}

// Rebuilds the quad mesh only when the corners, texture rectangles or colours differ from last
// time. Texture, material and clip aren't compared because drawScreen() reads them from the
// commands as it draws.
void RendererBackend::shapeScreenQuads(const ScreenDrawList& screen) {
  const auto& commands = screen.commands();
  const auto sameQuad = [](const ScreenDrawList::Command& command, const ScreenQuad& quad) {
    return command.corners == quad.corners && command.uv == quad.uv && command.color == quad.color;
  };
  // Given both ends of both ranges, std::equal also compares lengths, so an added or removed
  // command counts as a change.
  if (std::equal(commands.begin(), commands.end(), screenShape_.begin(), screenShape_.end(), sameQuad))
    return;
  stats_.screenMeshMade = true;
  screenShape_.clear();
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<int> triangles;
  vertices.reserve(commands.size() * 4);
  for (const auto& command : commands) {
    screenShape_.push_back({command.corners, command.uv, command.color});
    // Each command adds four vertices and six indices, in command order. The second quad starts at
    // vertex 4 and gets 4, 5, 6 and 4, 6, 7; drawScreen() counts on this fixed layout to find a
    // batch.
    const int first = static_cast<int>(vertices.size());
    for (const Vector2& corner : command.corners) vertices.push_back({corner.x, corner.y, 0});
    const Rect& r = command.uv;
    // Listed in the same order as the command's corners, since the two are paired by position.
    uv.insert(uv.end(),
              {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}});
    colors.insert(colors.end(), 4, command.color);
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  screenQuads_.clear();
  screenQuads_.setVertices(std::move(vertices));
  screenQuads_.setUv(std::move(uv));
  screenQuads_.setColors(std::move(colors));
  screenQuads_.setTriangles(std::move(triangles));
}

void RendererBackend::drawScreen(ScreenDrawList& screen) {
  const auto& commands = screen.commands();
  if (commands.empty()) return;
  const int width = Screen::width();
  const int height = Screen::height();
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  shapeScreenQuads(screen);

  // Screen pixels straight to clip space; lit materials on screen show their albedo.
  PassUniforms uniforms;
  // One unit is one pixel, with the origin at the bottom left: on a screen 800 wide, x = 400 lands
  // at 0 in clip space.
  uniforms.viewProjection = Matrix4::orthographic(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f);
  uniforms.ambient = Color::white();
  uniforms.lightColor = Color::black();
  beginPass(uniforms);
  setCull(false, false);
  // Bound once for all batches, as the loop below binds no other mesh.
  resources_.bindMesh(screenQuads_);

  const Matrix4 identity;
  std::size_t index = 0;
  while (index < commands.size()) {
    // A batch: consecutive commands with the same picture, material and clip draw in one call.
    const auto& head = commands[index];
    // Only neighbours are joined, because later commands must cover earlier ones: pictures A, B, A
    // stay three batches, while A, A, B make two.
    std::size_t end = index + 1;
    while (end < commands.size() && commands[end].texture == head.texture &&
           commands[end].material == head.material && commands[end].clip == head.clip) {
      ++end;
    }
    const Material* material = head.material.get();
    const ShaderFamily family = material ? familyOf(material->shaderName()) : ShaderFamily::Sprite;
    GlProgram& program = useProgram(family);
    const Texture* texture = head.texture.get();
    if (!texture && material) texture = material->mainTexture().get();
    if (!texture || texture->empty()) texture = whiteTexture().get();
    // Comes after the fallbacks, so the choice rests on the texture that is really drawn.
    setBlend(screenBlend(material, *texture, std::span(commands).subspan(index, end - index)));
    glUniformMatrix4fv(program.model, 1, GL_FALSE, identity.m.data());
    if (program.normalMatrix >= 0) {
      const float unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
      glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, unit);
    }
    if (program.itemUv >= 0) glUniform4f(program.itemUv, 1, 1, 0, 0);
    if (material) {
      setMaterialUniforms(program, *material, Color::white());
    } else {
      // The program may still hold the colour and texture offsets of an earlier material, so a
      // batch without one sets plain values itself.
      uniformColor(program.color, Color::white());
      if (program.materialUv >= 0) glUniform4f(program.materialUv, 1, 1, 0, 0);
    }
    bindTexture(*texture);
    if (head.clip) {
      const Rect& c = *head.clip;
      // Rounded outwards so that partly covered pixels stay: a clip from 10.3 to 20.1 becomes 10
      // to 21, 11 pixels wide. The size is held at zero or more because glScissor rejects negative
      // ones.
      const int x0 = static_cast<int>(std::floor(c.xMin()));
      const int y0 = static_cast<int>(std::floor(c.yMin()));
      const int x1 = static_cast<int>(std::ceil(c.xMax()));
      const int y1 = static_cast<int>(std::ceil(c.yMax()));
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      // Needed after a clipped batch, whose box would otherwise cut this one too.
      glDisable(GL_SCISSOR_TEST);
    }
    // Each quad has six indices, so a batch of commands 2 to 4 draws 18 of them, starting at index
    // 12, which is byte 48.
    const auto count = static_cast<GLsizei>((end - index) * 6);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(index * 6 * sizeof(std::uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += count / 3;
    index = end;
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
}

BlendMode RendererBackend::screenBlend(const Material* material, const Texture& texture,
                                       std::span<const ScreenDrawList::Command> batch) {
  // Of the materials, only additive ones are told apart; any other gets alpha blending, since
  // hiding what lies beneath requires a batch without a material. One colour with alpha below 1
  // makes the whole batch blend. The texture's opacity is asked for last, as it may mean looking
  // through the pixels.
  if (material && blendOf(material->shaderName()) == BlendMode::Additive) return BlendMode::Additive;
  // A plain opaque picture in opaque colours hides what is under it: blending would give the same
  // pixels, at the cost of reading them first (all of them, for a backdrop over the whole screen).
  const bool hides =
      !material &&
      std::all_of(batch.begin(), batch.end(),
                  [](const ScreenDrawList::Command& command) { return command.color.a >= 1.0f; }) &&
      resources_.opaque(texture);
  return hides ? BlendMode::Opaque : BlendMode::Alpha;
}

Texture RendererBackend::readPixels() const {
  const int width = Screen::width();
  const int height = Screen::height();
  Texture image(width, height);
  // Rows are written without padding, to match the tightly packed bytes of the image.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Waits until the GL has finished the drawing it was given, so it is costly in the middle of
  // play. Rows arrive bottom first.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.mutableBytes().data());
  // The pixels were written straight into the bytes, so the change has to be announced for a GL
  // copy to be refreshed.
  image.markChanged();
  return image;
}

}  // namespace engine
