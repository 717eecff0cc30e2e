#include "game/Prop/Initiative_Props/Portable_Bunker_Launcher.h"

#include "engine/audio/AudioEvents.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Portable_Bunker_Launcher)

namespace {
// A throw straight up faces right; the turned pivot leaves rounding crumbs
// of either sign in the direction's x.
constexpr double STRAIGHT_UP = 1e-9;
}  // namespace

void Portable_Bunker_Launcher::bind(ClassInfo&) {}

Node* Portable_Bunker_Launcher::build() { return build_into(new Portable_Bunker_Launcher(), FOLDED_BUNKER); }

Portable_Bunker_Launcher::Portable_Bunker_Launcher() { set_name("Portable_Bunker_Launcher"); }

// The clients' copies of a throw post the sound too: it goes through the
// middleware, not the holder's sound node.
Node* Portable_Bunker_Launcher::make_body(bool thrown, int64_t id) {
    Node* body = place_body(thrown, id);
    if (!body || !thrown) return body;
    if (Throw_Vector.x >= -STRAIGHT_UP) body->call("set_direction", Array{true});
    if (AudioEvents* audio = AudioEvents::get()) audio->post_event(THROW_SOUND, owner_node());
    return body;
}

}  // namespace ff::game
