// NetWork_Character_Control_Basic: what every character's network control
// shares. A child of its character in an online game only: it turns the
// character's signals into messages, runs the other machines' messages on
// the character, streams the position from the owning machine and pulls the
// copies elsewhere after it. The host owns chicks and enemies; a player
// control names its own owner. Owner streams are taken from the owner only.
#pragma once

#include "engine/scene/Node.h"

namespace ff::game {

class Character_basics;
class NetWorkManager;

class NetWork_Character_Control_Basic : public Node {
    FF_CLASS(NetWork_Character_Control_Basic, Node)
public:
    static void bind(ClassInfo& c);

    ObjectId Character;
    Vector2 Character_Pos_On_Server;
    // Physics frames skipped between two position messages of a host-streamed character.
    int Update_Countdown = 1;
    int Current_Update_Countdown = 0;
    // The character's player's platform id, kept for the lobby side.
    int Platform_ID = 0;

    // Closer than this a copy is left alone; farther than SNAP it is put there.
    static constexpr double FOLLOW_SLACK = 10;
    static constexpr double FOLLOW_SNAP = 26;

    // ---- relays: a character's signal out as a message ----
    void land_explode();
    void reload();
    void switch_weapon(int slot);
    void under_attack(int Hurt_Power, Vector2 Direction, int type, double force);
    void restore_HP(int value);
    void restore_HP_Ex(int value);
    void change_state(int aim_state);
    void dead();
    void enter_on_ladder();
    void puppet_invisible_show();
    void puppet_invisible_hide();
    void jump();
    virtual void roll();
    void shoot(Vector2 shoot_pos, Vector2 aim, double dev);

    // ---- receivers ----
    void remote_update_position(int dir_h, int dir_v, Vector2 pos, Vector2 aim);
    void puppet_land_explode();
    void puppet_reload();
    void puppet_switch_weapon(int slot);
    void puppet_under_attack(int Hurt_Power, Vector2 Direction, int type, double force);
    void restore_health(int value);
    void restore_health_excess(int value);
    void puppet_change_state(int aim_state);
    void Dead_real();
    void enter_on_ladder_real();
    void invisible_show();
    void invisible_hide();
    void real_jump();
    void real_roll();
    void remote_shoot(Vector2 shoot_pos, Vector2 aim, double dev);

    // Pulls the copy toward the streamed position (see FOLLOW_*).
    void update_position();
    // Whether the owner's stream has reached this machine: until it has, the
    // copy stays where this machine put it.
    bool has_stream() const { return has_stream_; }
    void quit();

    // The player whose machine streams this character: the host's, 1, unless a player control says otherwise.
    virtual int owner_player() const;
    bool remote_call_allowed(const String& method, int sender) const override;

protected:
    void _ready() override;

    Character_basics* basics() const;
    // This control as the base, for connecting signals to the base's relays.
    NetWork_Character_Control_Basic* self() { return this; }
    virtual Vector2* character_velocity() const;
    // Whether this machine streams the character.
    virtual bool owned_here() const;
    // The host's countdown stream of a chick or an enemy: whether this frame sent.
    bool stream_counted();
    // The owner's stream message; unreliable, a later one replaces it.
    void send_position(bool from_host);
    // A message of this control to the others: puppet when from the host, remote otherwise.
    void send_puppet(const char* method, const Array& args = Array());
    void send_remote(const char* method, const Array& args = Array());
    // Clears `bits` of the character's "BodyArea" mask: only the host decides hits.
    void clear_body_bits(std::initializer_list<int> bits);
    // Whether the running call's sender may drive this character as its owner; logged when not.
    bool from_owner(const char* what) const;
    // A refused message: logged with the sender and dropped.
    void refuse(const char* what, const String& why) const;
    void call_gun(const char* method, const Array& args = Array());

    // Methods only the owner's machine may send (remote streams of the owner).
    virtual bool is_owner_stream(const String& method) const;
    // The per-frame following of a copy, once there is a stream to follow.
    void follow_stream() {
        if (has_stream_) update_position();
    }
    void take_stream(Vector2 pos) {
        Character_Pos_On_Server = pos;
        has_stream_ = true;
    }

private:
    bool has_stream_ = false;
};

}  // namespace ff::game
