/*
 * Builds a rigid body with a countdown timer whose timeout runs explode, which places the
 * explosion scene at the body's position and queues the body for removal. Derived grenades reuse
 * build_into and change Explosion or override explode.
 */
#include "game/Prop/Initiative_Props/Grenade.h"

#include "engine/core/Log.h"
#include "engine/scene/Timer.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Grenade)

void Grenade::bind(ClassInfo& c) {
    c.property("Explosion", &Grenade::Explosion);
    c.method("set_camp", &Grenade::set_camp, CALL_SCRIPT);
    c.method("explode", &Grenade::explode, CALL_SCRIPT);
}

Node* Grenade::build() { return build_into(new Grenade(), "Grenade", FUSE_SECONDS); }

Grenade* Grenade::build_into(Grenade* grenade, const String& icon, double fuse) {
    add_body_parts(grenade, cat("Picture/Prop/Icon/", icon, ".png"), SIZE, true);
    grenade->add_new<Timer>("Countdown", fuse, true, true);
    return grenade;
}

int64_t Grenade::camp_or_neutral(int64_t camp, const Node* body) {
    // The range test relies on the camps being consecutive values from Ally to Neutral.
    if (camp >= GameData::Ally && camp <= GameData::Neutral) return camp;
    log_warning(cat(body ? body->get_name() : String("投掷物"), " 收到未知阵营 ", camp, "，按中立处理"));
    return GameData::Neutral;
}

Grenade::Grenade() {
    set_name("Grenade");
    Name = "Grenade";
}

void Grenade::_ready() {
    Network_Rigidbody::_ready();
    // explode is virtual, so the timeout reaches an override such as EMP_Grenade's.
    if (auto* fuse = dynamic_cast<Timer*>(get_node_or_null("Countdown"))) fuse->signal_timeout.connect(this, &Grenade::explode);
}

// Stores nothing: the call only logs a camp outside the known range.
void Grenade::set_camp(int64_t camp) { camp_or_neutral(camp, this); }

void Grenade::explode() {
    set_off_at(Explosion, get_global_position());
    queue_free();
}

Node* Grenade::set_off_at(const String& explosion, Vector2 at) {
    Global* global = Global::get();
    // Without a Global or an instance the result is null and nothing is played.
    Node* blast = global ? global->instance_effect(explosion, at) : nullptr;
    if (blast) blast->call("play");
    return blast;
}

}  // namespace ff::game
