/*
 * Keeps a list of the wearer's camp mates in reach and spends charges healing them from a
 * repeating timer. activate() connects the sensor, whose enter and exit signals fill and empty
 * Ally_List; treat() then walks that list on each timeout. A treatment lowers Prop_HP first and
 * then calls play_treat_anim(), which passes the animation on to clients and redraws the bar. The
 * end of that animation is where an empty kit is noticed and dead() called.
 */
#include "game/Prop/Equipment/MedicalKit/MedicalKit.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "game/Character/Character_basics.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Prop/Equipment/Equipment_HP_Bar.h"
#include "game/UI/Fade_Animation.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(MedicalKit)

namespace L = Collision_Layers;

namespace {
constexpr Vector2 BAR_OFFSET{0, 10};
constexpr double ANIMATION_SECONDS = 0.3;
// Both sides are on the mask at build time, since the wearer is not known yet; activate() narrows
// it.
constexpr uint32_t CHARACTER_MASK = L::bit(L::PLAYER) | L::bit(L::ENEMY) | L::bit(L::NETWORK_PLAYER);
}  // namespace

void MedicalKit::bind(ClassInfo& c) {
    c.property("Ally_List", &MedicalKit::Ally_List);
    c.property("Max_HP", &MedicalKit::Max_HP);
    c.property("Treat_Time", &MedicalKit::Treat_Time);
    c.method("treat", &MedicalKit::treat, CALL_SCRIPT);
    // Only the host heals: its treatments reach the clients' copies.
    c.method("play_treat_anim", &MedicalKit::play_treat_anim, CALL_FROM_HOST);
}

Node* MedicalKit::build() {
    auto* kit = new MedicalKit();
    kit->add_new<Sprite>("Sprite")->set_texture_path("Picture/Prop/Equipment/MedicalKit.png");
    Equipment_HP_Bar::add_to(kit, BAR_OFFSET);
    auto* sensor = kit->add_new<Area>("Heal_Area");
    // On no layer itself, the sensor looks for bodies without being something they can run into.
    sensor->set_collision_layer(0);
    sensor->set_collision_mask(CHARACTER_MASK);
    sensor->add_new<CollisionShape>("CollisionShape2D", Shape2D::circle(HEAL_RADIUS));
    auto* player = kit->add_new<AnimationPlayer>("AnimationPlayer");
    player->add_animation("Show", fade_animation("Sprite", ANIMATION_SECONDS, 0, 1));
    player->add_animation("Treat", fade_animation("Sprite", ANIMATION_SECONDS, 0.5, 1));
    // The timer runs from the start, even before activate() connects the sensor; with Ally_List
    // still empty, those ticks spend nothing. Treat_Time is read here once, as the interval to
    // build with.
    kit->add_new<Timer>("Treat_Timer", kit->Treat_Time, false, true)->signal_timeout.connect(kit, &MedicalKit::treat);
    return kit;
}

MedicalKit::MedicalKit() {
    set_name("MedicalKit");
    Prop_Name = "Medicalkit";
    Prop_Data_Index = "S2";
    // More charges than the bar's maximum of 10, so the first four treatments (14 down to 10)
    // leave the bar full and the fifth is the first to show.
    Prop_HP = 14;
}

// The sensor sees only the wearer's own side; the other side is masked out.
void MedicalKit::activate() {
    auto* sensor = dynamic_cast<Area*>(get_node_or_null("Heal_Area"));
    Character_basics* o = owner();
    if (sensor) {
        sensor->signal_body_entered.connect(this, &MedicalKit::on_body_entered);
        sensor->signal_body_exited.connect(this, &MedicalKit::on_body_exited);
    }
    // Without an owner there is no camp to heal, and a client's character is healed by the host,
    // so in both cases the sensor goes off and Ally_List gets no entries from it.
    if (!o || o->is_Client_Character) {
        switch_sensor("Heal_Area", false);
    } else if (sensor) {
        uint32_t mask = sensor->get_collision_mask();
        // Clearing bits leaves the rest of the mask alone: a Player_Side wearer ends with PLAYER
        // and NETWORK_PLAYER, an Enemy wearer with ENEMY. A wearer in neither group keeps all
        // three and relies on the camp test in on_body_entered().
        if (o->is_in_group("Player_Side")) mask &= ~L::bit(L::ENEMY);
        if (o->is_in_group("Enemy")) mask &= ~(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
        sensor->set_collision_mask(mask);
    }
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) {
        player->signal_animation_finished.connect(this, &MedicalKit::on_animation_finished);
        player->play("Show");
    }
    if (Equipment_HP_Bar* bar = hp_bar()) bar->set_HP(Max_HP, Prop_HP);
}

void MedicalKit::on_body_entered(Node* body) {
    auto* c = dynamic_cast<Character_basics*>(body);
    // The mask sorts by layer only, so the camp is compared here as well before anyone is listed.
    if (!c || !c->is_in_group("Character") || int(c->get("Camp").as_int()) != owner_camp()) return;
    // Ids are stored instead of pointers, and treat() skips an entry that no longer resolves to a
    // character. The has() test keeps one entry per character, so a single erase on exit is
    // enough.
    if (!Ally_List.has(Variant(c->get_instance_id()))) Ally_List.push_back(Variant(c->get_instance_id()));
}

void MedicalKit::on_body_exited(Node* body) {
    // No camp test here: a character whose camp changed while in reach must still come off the
    // list.
    if (body) Ally_List.erase(Variant(body->get_instance_id()));
}

// One ally a tick, the first hurt one; a full one is passed over.
void MedicalKit::treat() {
    // An emptied kit can still be worn while its last animation plays, so a tick in that time must
    // not treat again.
    if (Prop_HP <= 0 || !acts_here()) return;
    for (const Variant& v : Ally_List) {
        auto* ally = dynamic_cast<Character_basics*>(v.as_object());
        // The list is in order of entry, so the earliest hurt ally gets the points tick after tick
        // until full, and only then does the next one get a turn.
        if (!ally || ally->is_Dead || ally->Current_Health >= ally->Health) continue;
        // The charge goes before play_treat_anim(), because that method draws the bar from
        // Prop_HP.
        Prop_HP -= 1;
        play_treat_anim();
        ally->call("restore_health", Array{int64_t(1)});
        if (is_Player) reduce_field();
        return;
    }
}

void MedicalKit::play_treat_anim() {
    tell_clients("play_treat_anim");
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("Treat");
    if (Equipment_HP_Bar* bar = hp_bar()) bar->update_HP(Prop_HP);
}

void MedicalKit::on_animation_finished(const String& name) {
    // Waiting for "Treat" to end lets the last treatment be seen before the kit goes; the end of
    // "Show" is ignored by its name.
    if (name == "Treat" && Prop_HP <= 0) dead();
}

// The player's field empties itself (remove mode 1); an AI's holder takes it off.
void MedicalKit::dead() {
    if (!is_Player) leave_npc_owner();
}

}  // namespace ff::game
