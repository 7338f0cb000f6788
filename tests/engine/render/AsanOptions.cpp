// Mesa keeps a little memory until the process ends, which the address sanitizer's leak check would
// report as a failure of every GL test; the other checks stay on. Read only in sanitizer builds.
extern "C" const char* __asan_default_options() {
  return "detect_leaks=0";
}
