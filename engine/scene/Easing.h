// The easing curves shared by Tween and animation keys: the classic Penner
// set, each written once as its ease-in and mirrored for the other shapes.
#pragma once

namespace ff {

enum TransitionType {
    TRANS_LINEAR,
    TRANS_SINE,
    TRANS_QUINT,
    TRANS_QUART,
    TRANS_QUAD,
    TRANS_EXPO,
    TRANS_ELASTIC,
    TRANS_CUBIC,
    TRANS_CIRC,
    TRANS_BOUNCE,
    TRANS_BACK,
};

enum EaseType { EASE_IN, EASE_OUT, EASE_IN_OUT, EASE_OUT_IN };

// How a key blends towards the next one.
struct Transition {
    TransitionType trans = TRANS_LINEAR;
    EaseType ease = EASE_IN_OUT;
};

// Progress 0..1 (clamped) mapped through the curve: 0 at 0 and 1 at 1 for
// every curve, overshooting in between for elastic and back.
double ease(double t, TransitionType trans, EaseType ease_type);
inline double ease(double t, Transition tr) { return ease(t, tr.trans, tr.ease); }

}  // namespace ff
