/*
 * Lets a reward through only while waiting_ is up: show() raises it once the provider accepts, and
 * report_reward() lowers it and emits.
 */
#include "engine/platform/RewardedAd.h"

#include "engine/core/Log.h"

namespace ff {

RewardedAd& RewardedAd::get() {
    static RewardedAd instance;
    return instance;
}

bool RewardedAd::show() {
    if (!provider_) {
        log_warning("没有广告服务, 无法显示广告");
        return false;
    }
    if (!provider_->show()) {
        log_warning("广告服务无法显示广告");
        return false;
    }
    waiting_ = true;
    return true;
}

void RewardedAd::report_reward() {
    if (!waiting_) {
        log_warning("广告奖励不属于任何请求, 已忽略");
        return;
    }
    // Lowered before the signal, so a handler may call show() and keep its new request.
    waiting_ = false;
    signal_reward_verified.emit();
}

void RewardedAd::set_provider(std::unique_ptr<RewardedAdProvider> provider) {
    provider_ = std::move(provider);
    waiting_ = false;
}

}  // namespace ff
