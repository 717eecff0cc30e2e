// An advert provider for tests, installed for the scope of one test; it
// counts the adverts asked of it and can refuse them.
#pragma once

#include "engine/platform/RewardedAd.h"

namespace ff::test {

class TestAdProvider : public RewardedAdProvider {
public:
    bool show() override {
        ++shown;
        return accept;
    }
    int shown = 0;
    bool accept = true;
};

class ScopedAdProvider {
public:
    ScopedAdProvider() {
        auto owned = std::make_unique<TestAdProvider>();
        provider_ = owned.get();
        RewardedAd::get().set_provider(std::move(owned));
    }
    ~ScopedAdProvider() { RewardedAd::get().set_provider(nullptr); }
    ScopedAdProvider(const ScopedAdProvider&) = delete;
    ScopedAdProvider& operator=(const ScopedAdProvider&) = delete;
    TestAdProvider* operator->() { return provider_; }

private:
    TestAdProvider* provider_;
};

}  // namespace ff::test
