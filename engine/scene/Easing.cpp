/*
 * Maps progress to eased progress. ease clamps the ends, then builds the four shapes from ease_in,
 * mirrored by ease_out and halved for the two-part shapes. The helpers count on t lying between 0
 * and 1.
 */
#include "engine/scene/Easing.h"

#include "engine/core/Math.h"

#include <cmath>

namespace ff {
namespace {

double bounce_out(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double ease_in(double t, TransitionType trans) {
    switch (trans) {
        case TRANS_LINEAR: return t;
        case TRANS_SINE: return 1 - std::cos(t * PI / 2);
        case TRANS_QUAD: return t * t;
        case TRANS_CUBIC: return t * t * t;
        case TRANS_QUART: return t * t * t * t;
        case TRANS_QUINT: return t * t * t * t * t;
        // Exactly 0 at the start, so the curve does not jump there.
        case TRANS_EXPO: return t <= 0 ? 0 : std::pow(2.0, 10 * (t - 1));
        case TRANS_CIRC: return 1 - std::sqrt(1 - t * t);
        case TRANS_BACK: {
            constexpr double s = 1.70158;
            // Negative early on: t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        }
        case TRANS_ELASTIC: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            constexpr double p = 0.3, s = p / 4;
            return -std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * PI / p);
        }
        case TRANS_BOUNCE: return 1 - bounce_out(1 - t);
    }
    return t;
}

double ease_out(double t, TransitionType trans) { return 1 - ease_in(1 - t, trans); }

}  // namespace

double ease(double t, TransitionType trans, EaseType ease_type) {
    // Endpoints exact for every curve: a tween or key lands on its value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease_type) {
        case EASE_IN: return ease_in(t, trans);
        case EASE_OUT: return ease_out(t, trans);
        // Each half runs a full curve at half height. For TRANS_QUAD at t = 0.75, ease_out(0.5) is
        // 0.75, so the result is 0.5 + 0.375 = 0.875.
        case EASE_IN_OUT: return t < 0.5 ? ease_in(2 * t, trans) / 2 : 0.5 + ease_out(2 * t - 1, trans) / 2;
        case EASE_OUT_IN: return t < 0.5 ? ease_out(2 * t, trans) / 2 : 0.5 + ease_in(2 * t - 1, trans) / 2;
    }
    return t;
}

}  // namespace ff
