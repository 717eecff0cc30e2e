// Prop_Use_System: the hand of a character, child "Prop_Use_System" of the
// player and of AI characters. It holds one active prop (its scene at the
// hand, its effect node beside it), runs one use from the press of
// "use_prop" to its finish, wears the prop down and waits a cooldown. The
// props decide what a use does; this node decides when they are told.
// Empty-handed, a player can shove.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Node2D.h"

namespace ff {
class AnimationPlayer;
class Area;
class Sprite;
class Timer;
}

namespace ff::game {

class Backpack_Field;
class BackpackUI;
class Character_basics;
class Equipped_Prop_UI;

class Prop_Use_System : public Node2D {
    FF_CLASS(Prop_Use_System, Node2D)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    Prop_Use_System();

    ObjectId Owner;
    bool Owner_is_NPC = false;
    bool is_Hand_Empty = true;
    ObjectId Current_Prop;
    ObjectId Current_Prop_Effect;
    String Prop_Index;
    int Prop_Max_HP = 1;
    int Prop_HP = 1;
    // The player's field the prop came from; 0 once it is put away.
    int Backpack_Field_number = 1;
    bool Anim_Dir_up = true;
    bool On_Pressed = true;
    double Cooldown = 0.1;
    double Speed_Change = 1;
    bool is_Available = true;
    bool in_Cooldown = false;
    bool Use_is_cancel = false;
    bool Remove_After_Use = false;
    bool Hand_Waving = false;
    double Original_Speed = 100;
    bool in_Push = false;
    ObjectId Pocket;
    bool Pocket_has_Armed = false;

    void equip_prop(int num, const String& path);
    void equip_prop_NPC(const String& prop_index);
    void use_prop();
    void cancel_use();
    void interrupt();
    void finish_use();
    void reduce_prop_HP(int value);
    void remove_prop();
    void set_direction();
    void set_handsprite(const String& texture);
    void push();

    // The holder's held-prop panel of the device screen; null for AI holders.
    Equipped_Prop_UI* prop_panel() const;

    Signal<> signal_start_use_prop;
    Signal<> signal_cancel_use;

protected:
    void _ready() override;
    void _physics_process(double delta) override;

private:
    Character_basics* owner() const;
    bool owner_is_player() const;
    Node* actor() const;
    BackpackUI* backpack() const;
    Backpack_Field* backpack_field() const;
    // The prop scene at the hand and its effect node; false when the scene did not instance.
    bool hang_prop(const String& path, bool for_player);
    void copy_prop_settings();
    void show_pocket();
    void hide_pocket();
    void hold_fire(bool on);
    void start_swing();
    void on_swing_finished(const String& name);
    void restore_speed();
    void cancel_push();
    void on_push_body(Node* body);
    String owner_name() const;

    Node2D* hand_ = nullptr;
    Sprite* hand_sprite_ = nullptr;
    Node2D* dagger_position_ = nullptr;
    Node2D* attack_position_ = nullptr;
    AnimationPlayer* hand_animation_ = nullptr;
    AnimationPlayer* push_animation_ = nullptr;
    Timer* cooldown_timer_ = nullptr;
    Area* push_area_ = nullptr;
    Vector2 hand_offset_;
    // This use scaled the owner's top speed and must give it back.
    bool speed_changed_ = false;
};

}  // namespace ff::game
