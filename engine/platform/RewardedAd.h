// RewardedAd: the rewarded-advert service of the platform. The desktop build
// has no advert provider, so available() is false there; a platform build (or
// a test) installs one. A reward counts only while a show() of ours is
// waiting for it: a provider that reports one out of turn is logged and
// ignored, so nothing can hand out rewards unasked.
#pragma once

#include "engine/core/Signal.h"

#include <memory>

namespace ff {

class RewardedAdProvider {
public:
    virtual ~RewardedAdProvider() = default;
    // Starts showing an advert; false when none can be shown now. The
    // provider later calls RewardedAd::get().report_reward() once the viewer
    // has earned it.
    virtual bool show() = 0;
};

class RewardedAd {
public:
    static RewardedAd& get();

    bool available() const { return provider_ != nullptr; }
    // Asks the provider for an advert; false (logged) without one, or when it
    // refuses. A request already waiting stays the one waiting.
    bool show();
    bool is_waiting() const { return waiting_; }

    // From the provider: the viewer earned the reward of the advert shown.
    void report_reward();

    // Null removes the provider and drops a waiting request.
    void set_provider(std::unique_ptr<RewardedAdProvider> provider);

    Signal<> signal_reward_verified;

private:
    std::unique_ptr<RewardedAdProvider> provider_;
    bool waiting_ = false;
};

}  // namespace ff
