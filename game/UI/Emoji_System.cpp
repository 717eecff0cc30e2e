/*
 * Shows a bubble for a set time and spawns floating fight texts. show_emoji passes the name on
 * when it runs on the server, then sets the picture, plays "pop_up" and starts the timer; the
 * timeout leads to fade_out, and the end of "Fade_out" leads to faded, which hides the sprite. The
 * fight texts share none of that state: each is a scene of its own, put into the map and followed
 * only by its id.
 */
#include "game/UI/Emoji_System.h"

#include "engine/core/Log.h"
#include "engine/io/Utf8.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/Fight_Information.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Emoji_System)

namespace {
// Paired by index with EMOJI_PICTURES: a new name needs its picture at the same place in the other
// array.
constexpr const char* EMOJI_NAMES[] = {"Alert", "Question", "Feal"};
constexpr const char* EMOJI_PICTURES[] = {"Picture/UI/Emoji/Alert.png", "Picture/UI/Emoji/Question.png",
                                          "Picture/UI/Emoji/Feal_Emoji.png"};

// The bubble swells in from small as it appears.
AnimationRef pop_up() {
    AnimationRef anim = fade_animation("Emoji", Emoji_System::POP_SECONDS, 0, 1);
    const int scale = anim->add_value_track("Emoji", "scale");
    anim->insert_value_key(scale, 0, Variant(Vector2(0.4, 0.4)));
    anim->insert_value_key(scale, Emoji_System::POP_SECONDS, Variant(Vector2(1, 1)));
    return anim;
}
}  // namespace

void Emoji_System::bind(ClassInfo& c) {
    c.property("Current_Emoji", &Emoji_System::Current_Emoji);
    // Host to clients: the receiver checks the name against the three bubbles.
    c.method("show_emoji", &Emoji_System::show_emoji, CALL_FROM_HOST);
    c.method("fade_out", &Emoji_System::fade_out, CALL_SCRIPT);
    c.method("show_fight_information", &Emoji_System::show_fight_information, CALL_SCRIPT);
}

Emoji_System* Emoji_System::build(Vector2 at) {
    auto* emoji = new Emoji_System();
    emoji->set_name("Emoji_System");
    emoji->set_position(at);
    auto* bubble = emoji->add_new<Sprite>("Emoji");
    // Only a starting picture: it is what a first call with an unknown name would show.
    bubble->set_texture_path(EMOJI_PICTURES[1]);
    bubble->hide();
    emoji->add_new<Timer>("Timer", SHOW_SECONDS, true);
    auto* anim = emoji->add_new<AnimationPlayer>("AnimationPlayer");
    anim->add_animation("pop_up", pop_up());
    anim->add_animation("Fade_out", fade_animation("Emoji", FADE_SECONDS, 1, 0));
    return emoji;
}

void Emoji_System::_ready() {
    Node2D::_ready();
    // The names must match those given in build. A child that is not found leaves a null pointer,
    // which the methods below check for.
    bubble_ = dynamic_cast<Sprite*>(get_node_or_null("Emoji"));
    timer_ = dynamic_cast<Timer*>(get_node_or_null("Timer"));
    animation_ = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (timer_) timer_->signal_timeout.connect(this, &Emoji_System::fade_out);
    if (animation_) animation_->signal_animation_finished.connect(this, &Emoji_System::faded);
}

// Compares exact names, case included. The empty result serves twice: it refuses a peer's name and
// keeps the old picture for a local one.
String Emoji_System::emoji_picture(const String& name) {
    for (size_t i = 0; i < std::size(EMOJI_NAMES); ++i)
        if (name == EMOJI_NAMES[i]) return EMOJI_PICTURES[i];
    return "";
}

// A peer's name picks a picture: only the three bubbles pass.
bool Emoji_System::from_network_refused(const String& emoji_name) const {
    const NetWorkManager* net = NetWorkManager::get();
    // A sender of 0 is taken as a local call, which may use an unknown name; a call from a peer
    // passes only if the name has a picture.
    if (!net || net->rpc_sender() == 0 || !emoji_picture(emoji_name).empty()) return false;
    // The name came from a peer, so just a short prefix of it goes into the log.
    log_warning(cat("网络表情名无效，丢弃：", String(utf8_prefix(emoji_name, 32))));
    return true;
}

void Emoji_System::show_emoji(const String& emoji_name) {
    if (from_network_refused(emoji_name)) return;
    // Only the server forwards, so a client that shows the bubble does not send it round again.
    // This comes before the sprite check, so the clients are told even if this node has no sprite.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server)
        net->remote_rpc(this, "show_emoji", Array{Variant(emoji_name)});
    Current_Emoji = emoji_name;
    if (!bubble_) return;
    if (const String picture = emoji_picture(emoji_name); !picture.empty()) bubble_->set_texture_path(picture);
    bubble_->show();
    if (animation_) animation_->play("pop_up");
    // Counted from the latest call: the fade begins after 1.5 s and, at 0.4 s long, leaves the
    // bubble hidden at about 1.9 s.
    if (timer_) timer_->start(SHOW_SECONDS);
}

void Emoji_System::fade_out() {
    // Scripts can call this before the time is up; a timer left running would then ask for a
    // second fade.
    if (timer_) timer_->stop();
    if (bubble_ && bubble_->is_visible() && animation_) animation_->play("Fade_out");
}

void Emoji_System::faded(const String& animation) {
    // "pop_up" ends here as well, so the name decides: a bubble that has just appeared must stay
    // visible.
    if (animation == "Fade_out" && bubble_) bubble_->hide();
}

// In the map, not under the carrier, so the text stays where it was spawned.
void Emoji_System::show_fight_information(const String& text) {
    auto* info = SceneRegistry::get().instance_as<Fight_Information>("UI/Fight_Information");
    if (!info) return;
    const Global* global = Global::get();
    Node* map = global ? global->get_current_scene() : nullptr;
    // Without a usable current scene the carrier's parent stands in for the map. If there is none,
    // the text hangs under this node and moves with it.
    if (!map || !map->is_inside_tree()) map = get_parent() && get_parent()->get_parent() ? get_parent()->get_parent() : this;
    // Entering the tree comes first: the text's _ready finds the label that show_information
    // writes to, and the global position depends on the parent.
    map->add_child(info);
    info->set_global_position(get_global_position());
    info->show_information(text);
    // Kept as an id because the text frees itself when its animation ends.
    Last_Fight_Information = info->get_instance_id();
}

}  // namespace ff::game
