/*
 * Runs a table of addresses through Browser::isOpenable, then checks that Browser::open refuses a
 * rejected address and reports success for an accepted one.
 */
#include "engine/platform/Browser.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Browser, OpensOnlyWebAddressesThatCannotCarryACommand) {
  struct Case {
    const char* url;
    bool openable;
  };
  // An upper-case scheme is accepted, but a host must follow the slashes, and a space, a line
  // break or a leading dash rejects the address.
  for (const Case& c : {Case{"https://turfmark.example/privacy", true}, Case{"HTTP://turfmark.example", true},
                        Case{" ", false}, Case{"", false}, Case{"https://", false},
                        Case{"https:///etc", false}, Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false}, Case{"https://a.example/ x", false},
                        Case{"https://a.example/\n--help", false}, Case{"-https://a.example", false}}) {
    EXPECT_EQ(Browser::isOpenable(c.url), c.openable) << c.url;
  }
  EXPECT_FALSE(Browser::open(" "));
  EXPECT_TRUE(Browser::open("https://turfmark.example/privacy")) << "traced, not launched, in tests";
}

}  // namespace
}  // namespace engine
