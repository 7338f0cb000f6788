// Linked into the test programs of sanitizer builds only. SDL unloads the GPU driver's libraries
// when it closes, before the leak check runs at exit: the driver's memory is then reachable from
// nothing and counts as leaked, and its stack names no library, so no suppression can match it.
// With unloading turned into a no-op that memory stays reachable from the library that holds it,
// a leak the driver does make keeps its library's name for tools/lsan-suppressions.txt, and a leak
// of ours still fails the test.
extern "C" int dlclose(void*) {
  return 0;
}
