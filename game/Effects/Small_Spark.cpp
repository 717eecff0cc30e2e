/*
 * One pale yellow burst that starts on its own and is freed after 0.4 seconds, sooner than the
 * default 0.6.
 */
#include "game/Effects/Small_Spark.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Small_Spark)

namespace {
Effect_Row effect_row() {
    Effect_Row r;
    r.Burst_Color = Color::from_rgba8(255, 220, 120, 255);
    r.Seconds = 0.4;
    return r;
}
}  // namespace

Small_Spark::Small_Spark() : One_Shot_Effect(effect_row()) { set_name("Small_Spark"); }

Node* Small_Spark::build() { return make<Small_Spark>(); }

}  // namespace ff::game
