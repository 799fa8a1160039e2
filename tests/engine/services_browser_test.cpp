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
      // Letters beyond ASCII are fine; Unicode controls, separators and invisible marks are not.
      {"https://yumstreet.example/caf\u00e9", true},
      {"https://yumstreet.example/\u0085next", false},     // C1 next line
      {"https://yumstreet.example/\u009b31m", false},      // C1 control sequence introducer
      {"https://yumstreet.example/\u2029", false},         // paragraph separator
      {"https://yumstreet.example/\u2028", false},         // line separator
      {"https://yumstreet.example/a\u00a0b", false},       // no-break space
      {"https://yumstreet.example/a\u3000b", false},       // ideographic space
      {"https://yumstreet.example/\u202egnp.exe", false},  // right-to-left override
      {"https://yumstreet.example/a\u200bb", false},       // zero width space
      {"https://yumstreet.example/\xc2", false},           // cut-off UTF-8
      {"https://yumstreet.example/\xc0\xaf", false},       // overlong '/'
      {"https://yumstreet.example/\xed\xa0\x80", false},   // a surrogate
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
