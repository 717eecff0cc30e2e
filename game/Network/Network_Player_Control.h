// Network_Player_Control: the network link of a player character, own or
// another machine's ("Network/Network_Player_Control"), added by the network
// manager when the game goes online. Each machine streams its own player
// every physics frame; a client asks the host for what the host decides
// (reloads, switches, interacts, props) and the host tells every machine
// what happened. On a client the own player is put back beside the host's
// player after Camera_Reset_Time ticks out of its reach. Global switches the
// camera mode with the missions.
#pragma once

#include "engine/scene/Node2D.h"
#include "game/Network/NetWork_Character_Control_Basic.h"

namespace ff {
class Timer;
}

namespace ff::game {

class Character_Player_Basic;

class Network_Player_Control : public NetWork_Character_Control_Basic {
    FF_CLASS(Network_Player_Control, NetWork_Character_Control_Basic)
public:
    static void bind(ClassInfo& c);
    static Node* build();

    // On while a mission runs online: the camera keeps the squad in view.
    bool Multiplayer_Camera_Mode = false;
    // Ticks of "Camera_Reset_Timer" a client's player may stay out of the host player's reach.
    int Camera_Reset_Time = 6;
    int Camera_Reset_Time_Left = 6;

    int owner_player() const override;
    bool remote_call_allowed(const String& method, int sender) const override;

    // ---- the owner's requests to the host ----
    void master_reload();
    void master_switch_weapon(bool switch_up);
    void master_interact();
    void start_use_prop();
    void cancel_use();
    void equip_prop(int field_num);

    // ---- the host's word ----
    void puppet_pick_up_weapon(const String& gun_path);
    void puppet_Receive_Tips(const String& Key, const String& Project, const String& Message, const String& body_path);
    void Hide_Tips();
    void real_interact();
    void puppet_pickup_ammo(const String& path);
    void puppet_pickup_coin(const String& path);
    void puppet_pickup_diamond();
    void Pickup_Prop_network(const String& path);
    void enter_bullet_time_real();
    void quit_bullet_time();
    void use_prop();
    void pickup_prop_in_field_num(const String& prop_index, int prop_HP, int field_num);
    void remove_prop(int field_num);

    // ---- every player, every machine ----
    void quit_conversation();
    void revive_with_parachute(Vector2 pos);

    // ---- the distance countdown ----
    void show_server_player_range();
    void hide_server_player_range();
    void reset_player_pos();
    void on_server_area_exited(Node* area);
    void on_server_area_entered(Node* area);
    void on_reset_timer_timeout();

protected:
    void _ready() override;
    void _physics_process(double delta) override;
    bool owned_here() const override;
    bool is_owner_stream(const String& method) const override;

private:
    Character_Player_Basic* player() const;
    Timer* reset_timer() const;
    Node2D* host_player() const;
    Network_Player_Control* host_control() const;
    void set_up_client();
    void free_child(const char* name);
    void enable_shape_later(const char* area);
    void connect_owner_relays(Character_Player_Basic* p);
    void connect_requests(Character_Player_Basic* p);
    void connect_host_relays(Character_Player_Basic* p);
    // Sends a request to the host, or runs it when this is the host.
    void request(const char* method, const Array& args = Array(), const char* log_what = nullptr);
    // Whether a request reached the host from the player it names; logged when not.
    bool host_runs(const char* what) const;
    void call_named(const char* part, const char* method, const Array& args = Array());
    // A scene-relative path of the sender's, as the same node here; null when missing.
    Node* scene_node(const String& path) const;
    String scene_path_of(Node* node) const;
    void relay_path(const char* method, Node* node);
};

}  // namespace ff::game
