// A browser for tests: it records the addresses it is asked to open and
// opens nothing. Install it with ScopedUrlOpener for the scope of one test.
#pragma once

#include "engine/platform/Url.h"

#include <vector>

namespace ff::test {

class TestUrlOpener : public UrlOpener {
public:
    mutable std::vector<String> opened;
    bool open(const String& url) const override {
        opened.push_back(url);
        return true;
    }
};

}  // namespace ff::test
