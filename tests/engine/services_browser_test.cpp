// The browser opens only https and store addresses.
#include <gtest/gtest.h>

#include "engine/services/services.h"
#include "engine/testing/harness.h"

namespace {

TEST(BrowserTest, OpensOnlyHttpsAndStoreAddresses) {
  stage::testing::Harness h;
  auto& browser = h.world().services().install_browser(std::make_unique<stage::HeadlessBrowser>());
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://yumstreet.example/privacy", true},
      {"HTTPS://yumstreet.example/privacy", true},
      {"market://details?id=example.yumstreet", true},
      {"itms-apps://apps.example/app/id1", true},
      {"http://yumstreet.example/privacy", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://yumstreet.example/a b", false},
      {"https://yumstreet.example/\n--flag", false},
      {" https://yumstreet.example/", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    h.world().log().clear();
    EXPECT_EQ(h.world().services().browser->open_url(c.url), c.opened);
    if (c.opened) expected.push_back(c.url);
    // A refusal is a warning that names the address.
    bool warned = !h.log().lines().empty() &&
                  h.log().lines().back().level == stage::LogLevel::Warning &&
                  h.log().lines().back().text.find(c.url) != std::string::npos;
    EXPECT_EQ(warned, !c.opened);
  }
  EXPECT_EQ(browser.opened(), expected);
}

}  // namespace
