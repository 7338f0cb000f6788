// Linked into every fuzz target: the code under test rightly logs each bad input it meets, and
// millions of lines on the console would slow the fuzzing to a crawl. Files and captures still get them.
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log::setConsoleQuiet(true);
  return 0;
}
