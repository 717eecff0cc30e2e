/*
 * Puts a table of addresses through open_url with a test opener installed, and checks each row
 * three ways: the return value, the number of addresses the opener received, and whether the
 * refusal was logged.
 */
#include "engine/platform/Url.h"

#include "engine/core/Log.h"
#include "tests/support/TestUrlOpener.h"

#include <gtest/gtest.h>

namespace ff::test {
namespace {

TEST(OpenUrl, OnlyHttpsAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://store.example/featherfront", true},
        {"", false},
        {"https://", false},
        {"http://store.example", false},
        {"file:///etc/passwd", false},
        {"HTTPS://store.example", false},
        {"https://store.example/a b", false},
        {"https://store.example/\n--flag", false},
    };
    TestUrlOpener opener;
    ScopedUrlOpener installed(opener);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Made anew for each row, so a refusal logged earlier cannot satisfy this check.
        LogCapture log;
        opener.opened.clear();
        EXPECT_EQ(open_url(c.url), c.opens);
        EXPECT_EQ(opener.opened.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(log.contains("只打开 https 网址"), !c.opens);
    }
}

}  // namespace
}  // namespace ff::test
