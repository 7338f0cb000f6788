#include "engine/render/internal/FrameFence.h"

#include <cstdint>

namespace engine {

namespace {

// Far longer than any frame takes: a driver that never signals cannot stall the game for good.
constexpr std::uint64_t kLongestWaitNanoseconds = 2'000'000'000;

}  // namespace

FrameFence::~FrameFence() {
  if (last_) glDeleteSync(last_);
}

void FrameFence::waitForLastFrame() {
  if (!last_) return;
  glClientWaitSync(last_, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNanoseconds);
  glDeleteSync(last_);
  last_ = nullptr;
}

void FrameFence::endFrame() {
  if (last_) glDeleteSync(last_);
  last_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace engine
