/*
 * Carries a treasure box from entering the scene to its last item. _ready fixes the grade,
 * set_grade dresses the box and fills the pool, and a delayed task draws the loot and sends it to
 * the clients. interact leads to open_up, after which _process spills the list and, for a trap
 * box, sets off the TNT. Subclasses take part through set_treasure, which sets the pool and the
 * count. Treasure_Num is changed by set_treasure, set_trap and open_up, so the order of those
 * steps matters.
 */
#include "game/Prop/Treasure_Box/Treasure_Box_Basic.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Treasure_Box/Treasure_Box_Parts.h"

#include <iterator>
#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Treasure_Box_Basic)

namespace B = Treasure_Box_Parts;

namespace {
using T = Treasure_Box_Basic;
// These names are at once the child nodes and the animation's track paths, and their "Close"
// prefix decides which pictures show at first. PLACES follows the same order.
constexpr const char* PICTURES[] = {"Close_b", "Close_t", "Open_b", "Open_t"};
// Where each picture sits: the lid on the bottom, the open lid tipped back.
constexpr struct {
    Vector2 at;
    double turn;
} PLACES[] = {{{0, 6}, 0}, {{0, -13}, 0}, {{0, 6}, 0}, {{-16, -22}, -0.7}};
constexpr double LID_SECONDS = 0.3;
// Above these threat levels a box is dressed and filled a grade higher.
constexpr int GRADE_2_ABOVE = 8;
// Both limits are exclusive: level 8 keeps the grade, 9 to 16 give grade 2, and 17 gives grade 3.
constexpr int GRADE_3_ABOVE = 16;
constexpr int TRAP_EXTRA = 2;

// The lid flips open: the closed pictures give way to the open ones.
AnimationRef open_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = LID_SECONDS;
    for (const char* picture : PICTURES) {
        const bool closed = String(picture).starts_with("Close");
        // Visibility is a yes or no, so the track switches at its keys; the swap comes at 0.3 s,
        // the end of the animation.
        const int track = anim->add_value_track(picture, "visible", Animation::UPDATE_DISCRETE);
        anim->insert_value_key(track, 0, Variant(closed));
        anim->insert_value_key(track, LID_SECONDS, Variant(!closed));
    }
    return anim;
}

void set_picture(Node* box, const char* name, const String& path) {
    if (auto* sprite = dynamic_cast<Sprite*>(box->get_node_or_null(name))) sprite->set_texture_path(path);
}
}  // namespace

void Treasure_Box_Basic::bind(ClassInfo& c) {
    c.property("Player", &T::Player);
    c.property("is_Open", &T::is_Open);
    c.property("is_Network_Mode", &T::is_Network_Mode);
    c.property("Network_Player_Available", &T::Network_Player_Available);
    c.property("is_Trap", &T::is_Trap);
    c.property("Interactive_Project", &T::Interactive_Project);
    c.property("Grade", &T::Grade);
    c.property("Sound_ID", &T::Sound_ID);
    c.property("Treasure_Num", &T::Treasure_Num);
    c.property("Treasure_Num_created", &T::Treasure_Num_created);
    c.property("Close_b_1_tex", &T::Close_b_1_tex);
    c.property("Close_t_1_tex", &T::Close_t_1_tex);
    c.property("Open_t_1_tex", &T::Open_t_1_tex);
    c.property("Close_b_2_tex", &T::Close_b_2_tex);
    c.property("Close_t_2_tex", &T::Close_t_2_tex);
    c.property("Open_t_2_tex", &T::Open_t_2_tex);
    c.property("Coin", &T::Coin);
    c.property("Gem01", &T::Gem01);
    c.property("Alloy", &T::Alloy);
    c.property("Chip", &T::Chip);
    c.property("Herb", &T::Herb);
    c.property("TNT", &T::TNT);
    c.property("Treasure_Array", &T::Treasure_Array);
    c.property("Current_Treasure_Array", &T::Current_Treasure_Array);
    c.method("interact", &T::interact, CALL_SCRIPT);
    c.method("set_grade", &T::set_grade, CALL_SCRIPT);
    c.method("set_treasure", &T::set_treasure, CALL_SCRIPT);
    c.method("set_current_treasure", &T::set_current_treasure, CALL_SCRIPT);
    // The host's draw and generate_TNT reach the clients by these names, so the strings here and
    // in the puppet_rpc calls must agree.
    c.method("puppet_set_treasure", &T::puppet_set_treasure, CALL_FROM_HOST);
    c.method("open_up", &T::open_up, CALL_SCRIPT);
    c.method("set_trap", &T::set_trap, CALL_SCRIPT);
    c.method("generate_TNT", &T::generate_TNT, CALL_FROM_HOST);
    c.signal("open_box", &T::signal_open_box);
}

// Only stores the picture paths and adds sprites without textures; dress gives them their pictures
// later, as a rule from _ready through set_grade.
Treasure_Box_Basic* Treasure_Box_Basic::build_into(Treasure_Box_Basic* box, const String& name) {
    const String folder = cat("Picture/Prop/Treasure_Box/", name, "_");
    box->Close_b_1_tex = cat(folder, "Close_b_1.png");
    box->Close_t_1_tex = cat(folder, "Close_t_1.png");
    box->Open_t_1_tex = cat(folder, "Open_t_1.png");
    box->Close_b_2_tex = cat(folder, "Close_b_2.png");
    box->Close_t_2_tex = cat(folder, "Close_t_2.png");
    box->Open_t_2_tex = cat(folder, "Open_t_2.png");
    B::add_box_parts(box, name, SIZE, "open", open_animation());
    for (size_t i = 0; i < std::size(PICTURES); ++i) {
        auto* sprite = box->add_new<Sprite>(PICTURES[i]);
        sprite->set_centered(true);
        sprite->set_position(PLACES[i].at);
        sprite->set_rotation(PLACES[i].turn);
        sprite->set_visible(String(PICTURES[i]).starts_with("Close"));
    }
    return box;
}

Treasure_Box_Basic::Treasure_Box_Basic() = default;

void Treasure_Box_Basic::_ready() {
    StaticBody::_ready();
    set_process(false);
    const int threat = B::threat_level();
    // Grade has to be settled before set_grade, because set_treasure in the subclasses reads the
    // field. At lower threat levels the value already set is kept.
    if (threat > GRADE_3_ABOVE) Grade = 3;
    else if (threat > GRADE_2_ABOVE) Grade = 2;
    set_grade(Grade);
}

// The argument picks the pictures only and is not stored; the loot follows the Grade field.
void Treasure_Box_Basic::set_grade(int grade) {
    dress(grade);
    fill_and_draw();
}

void Treasure_Box_Basic::dress(int grade) {
    const bool first = grade <= 1;
    set_picture(this, "Close_b", first ? Close_b_1_tex : Close_b_2_tex);
    set_picture(this, "Close_t", first ? Close_t_1_tex : Close_t_2_tex);
    // The open bottom reuses the closed bottom's picture, which is why there are no Open_b paths.
    set_picture(this, "Open_b", first ? Close_b_1_tex : Close_b_2_tex);
    set_picture(this, "Open_t", first ? Open_t_1_tex : Open_t_2_tex);
    // A box may be dressed more than once, as when set_trap follows a grade 3 _ready; the lookup
    // prevents a second shining node.
    if (grade >= 3 && !get_node_or_null("Treasure_Box_Shining"))
        if (Node* shining = SceneRegistry::get().instance(SHINING)) add_child(shining);
}

void Treasure_Box_Basic::fill_and_draw() {
    // Clients stop here and wait for puppet_set_treasure.
    if (!B::decides()) return;
    set_treasure();
    set_current_treasure();
}

void Treasure_Box_Basic::set_treasure() {}

// Returns at once; the pool and the count are read only when the wait is over, so changes made in
// the meantime still go into the draw.
void Treasure_Box_Basic::set_current_treasure() { spawn(draw_later(DRAW_DELAY)); }

Task Treasure_Box_Basic::draw_later(double seconds) {
    co_await wait(seconds);
    B::draw(Treasure_Array, Treasure_Num, Current_Treasure_Array, this);
    // Sent after the draw, so that clients get the finished list along with its count.
    if (NetWorkManager* net = NetWorkManager::get_online())
        net->puppet_rpc(this, "puppet_set_treasure", Array{int64_t(Treasure_Num), Current_Treasure_Array});
}

void Treasure_Box_Basic::puppet_set_treasure(int treasure_num, const Array& treasure_list) {
    if (!NetWorkManager::peer_call_in_scene(this, "puppet_set_treasure")) return;
    // Checked before anything is stored, so a refused message leaves the old list and count in
    // place.
    if (!B::valid_loot(treasure_num, treasure_list, this)) return;
    // A copy of its own, since open_up hands this list to add_rum_coins.
    Current_Treasure_Array = treasure_list.duplicate(false);
    Treasure_Num = treasure_num;
}

// The player is stored first because open_up looks it up for the rum coins. The signal comes last,
// when is_Open is already true for its listeners.
void Treasure_Box_Basic::interact(Node* player) {
    if (is_Open) return;
    Player = player ? player->get_instance_id() : ObjectId{};
    open_up();
    B::play_sound(uint32_t(Sound_ID));
    signal_open_box.emit();
}

void Treasure_Box_Basic::open_up() {
    B::play(this, "open");
    // Counted before processing is turned on, so the spill's first step already sees the raised
    // total.
    Treasure_Num += B::add_rum_coins(object_cast<Node>(Player), Current_Treasure_Array);
    // Clients play the lid and close the sensor but never start the spill.
    if (B::decides()) {
        is_Network_Mode = NetWorkManager::get_online() != nullptr;
        set_process(true);
    }
    is_Open = true;
    B::switch_off_area(this);
}

void Treasure_Box_Basic::_process(double delta) {
    if (B::spill_step(this, Current_Treasure_Array, Treasure_Num, Treasure_Num_created, is_Network_Mode)) {
        // Switching processing off here also makes the TNT come once, after the last item.
        set_process(false);
        if (is_Trap) generate_TNT();
    }
    StaticBody::_process(delta);
}

void Treasure_Box_Basic::set_trap() {
    is_Trap = true;
    set_grade(3);
    // Has to follow set_grade, whose set_treasure assigns the count anew: a coin box at threat
    // level 5 gets 2 + 5 = 7, then 9. The draw waits 3 s, so it sees the extra two.
    Treasure_Num += TRAP_EXTRA;
}

// Called at the end of a trap box's spill and, by name, through the message sent below, so that
// the clients run it as well.
void Treasure_Box_Basic::generate_TNT() {
    if (!NetWorkManager::peer_call_in_scene(this, "generate_TNT")) return;
    if (NetWorkManager* net = NetWorkManager::get_online()) net->puppet_rpc(this, "generate_TNT", Array());
    B::throw_trap_TNT(this, TNT);
}

}  // namespace ff::game
