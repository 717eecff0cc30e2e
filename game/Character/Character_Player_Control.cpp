/*
 * Assembles the player's node tree, wires its signals to the interface and does the player's own
 * share of each physics step. build() creates the parts under fixed names and _ready() finds them
 * again by those names, so a renamed node becomes a null pointer that later code skips over. In a
 * step the aim point and the shoot control come first, then the shared step; choose_state() holds
 * the work for a state and LOCAL_STATE_TABLE the effects of changing it. A network player's copy
 * leaves _ready() early, without camera, global actions or interface wiring.
 */
#include "game/Character/Character_Player_Control.h"

#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"
#include "engine/render/CanvasLayer.h"
#include "engine/ui/ColorRect.h"
#include "game/Character/Afterimage.h"
#include "game/Character/Ladder_Test.h"
#include "game/Character/Mobile_Auto_Shoot.h"
#include "game/Character/Player_Camera.h"
#include "game/Dialogue/DizarorUzez_Dialogue_System.h"
#include "game/Effects/Temperature_System.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Prop/Weapon/WeaponSystem.h"
#include "game/Character/Prop_Manager.h"
#include "game/UI/Notification_UI/Notification_S_UI.h"
#include "game/UI/Notification_UI/Notification_UI.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/DeviceUI/DeviceUI.h"
#include "game/UI/Fade_Animation.h"
#include "game/UI/PlayerUI.h"
#include "game/UI/Quick_Item_Menu/Quick_Item_Menu.h"
#include "game/UI/Network_Player_UI.h"
#include "game/UI/Target_Direction_UI.h"
#include "game/UI/TipsUI.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Character_Player_Control)

namespace {
// The body the motor moves: a chick-sized box standing on its origin.
constexpr Vector2 BODY_SIZE{36, 68};
// The commander's standing frames, drawn half again their size so it reads
// beside the base's buildings.
constexpr const char* BODY_PICTURE = "Placeholder/Character_idle.png";
constexpr int BODY_FRAMES = 4;
constexpr double FRAME_HEIGHT = 48;
constexpr double BODY_SCALE = 1.5;
constexpr int CAMERA_BOTTOM = 720;
constexpr double FALLING_TRAIL_PERIOD = 0.05;
// From the helicopter's take-off to the mission's first map.
constexpr double STAR_MISSION_COUNTDOWN_SECONDS = 1.0;
// The camera looks a little above the feet, at the body.
constexpr const char* DIZZY_PICTURE = "Placeholder/Particle.png";
constexpr Vector2 DIZZY_POSITION{0, -86};
constexpr Color DIZZY_COLOR = Color::from_rgba8(255, 220, 60);
constexpr Vector2 POCKET_POSITION{6, -10};
// The empty hand rests where the gun is held.
constexpr Vector2 HAND_POSITION{0, -40};
constexpr double FLASH_SECONDS = 0.1;
constexpr double BOARDING_SECONDS = 0.5;
// The gun's muzzle height, where aiming is measured from.
constexpr Vector2 GUN_POSITION{0, -40};
// A smoke haze, not a blindfold: the mask fades its modulate in and out.
constexpr Color BLIND_COLOR = Color::from_rgba8(200, 200, 200, 150);
// Over the head, clear of the name plate.
constexpr Vector2 ARROW_POSITION{0, -110};
constexpr Vector2 PLATE_POSITION{0, -88};
constexpr int PLAYER_WEAPON_SLOTS = 2;
constexpr uint32_t REVIVAL_MUSIC = 1210724237;

// The node names are part of the contract: the fade animations target "Body", and the equipment
// lookup goes through "Body/BodySprite".
void add_body(Node* player) {
    auto* body = player->add_new<Node2D>("Body");
    auto* sprite = body->add_new<Sprite>("BodySprite");
    sprite->set_texture_path(BODY_PICTURE);
    sprite->set_hframes(BODY_FRAMES);
    sprite->set_centered(true);
    sprite->set_scale({BODY_SCALE, BODY_SCALE});
    // The sprite is centred on its position, so it is lifted by half its drawn height: 48 * 1.5 =
    // 72 pixels, half of that is 36, and y = -36 puts the feet on the origin.
    sprite->set_position({0, -FRAME_HEIGHT * BODY_SCALE / 2});
}
// The mark over a dizzy head, and the animations of the body's comings and goings.
void add_marks_and_animations(Node* player) {
    auto* dizzy = player->add_new<Sprite>("Dizzy");
    dizzy->set_texture_path(DIZZY_PICTURE);
    dizzy->set_position(DIZZY_POSITION);
    dizzy->set_modulate(DIZZY_COLOR);
    auto* blink = player->add_new<AnimationPlayer>("Blink_AnimationPlayer");
    blink->add_animation("blink", fade_animation("Body", FLASH_SECONDS, 0.3, 1));
    blink->add_animation("EMP", fade_animation("Body", FLASH_SECONDS, 0.5, 1));
    blink->add_animation("Boarding", fade_animation("Body", BOARDING_SECONDS, 1, 0));
    blink->add_animation("Show_up", fade_animation("Body", BOARDING_SECONDS, 0, 1));
    player->add_new<AnimationPlayer>("Fall_AnimationPlayer")
        ->add_animation("Fall_Down", fade_animation("Body", BOARDING_SECONDS, 1, 0.6));
}

// The area through which the player meets pick-ups, smoke, reveal areas and
// offers: it reports every area.
void add_body_area(Node* player) {
    auto* area = player->add_new<Area>("BodyArea");
    area->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLAYER));
    // ~0u sets all 32 mask bits, so no layer is filtered out here; whoever listens to the area has
    // to tell the things it meets apart.
    area->set_collision_mask(~0u);
    auto* shape = area->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(BODY_SIZE));
    // Raised by half the box, 68 / 2 = 34, so that it spans y from -68 to 0 and its lower edge
    // rests on the player's origin, as the motor's own shape does.
    shape->set_position({0, -BODY_SIZE.y / 2});
}

void add_player_parts(Node* player) {
    add_marks_and_animations(player);
    add_body_area(player);
    player->add_new<Timer>("Roll_Cooldown_Timer", Character_Player_Basic::ROLL_COOLDOWN_SECONDS, true);
    player->add_new<Tween>("Tween");
    // The helicopter starts it as it takes off; its end begins the mission.
    auto* countdown = player->add_new<Timer>("StarMissionCountdown", STAR_MISSION_COUNTDOWN_SECONDS, true);
    // Global is looked up when the timer ends rather than captured now, so no pointer is held
    // through the countdown, and without a Global the timeout does nothing.
    countdown->signal_timeout.connect(countdown, [] {
        if (Global* global = Global::get()) global->start_mission();
    });
    // A scene that cannot be instanced is skipped and the player is built without it, which is why
    // later lookups of these parts test for null.
    if (Node* host = SceneRegistry::get().instance("Character/Buff_Manager")) player->add_child(host);
    // The pick-ups the body area meets become inventory through it.
    if (Node* props = SceneRegistry::get().instance("Character/Prop_Manager")) player->add_child(props);
    // add_body() makes neither the equipment node nor HandSprite, so both are looked up here,
    // after add_motor_parts() has run, and passed over when absent.
    if (Node* equipment = player->get_node_or_null("Body/BodySprite/equipment"))
        equipment->add_new<Node2D>("Pocket_Position")->set_position(POCKET_POSITION);
    if (auto* hand = dynamic_cast<Node2D*>(player->get_node_or_null("HandSprite"))) hand->set_position(HAND_POSITION);
}

// The screen-wide parts: the smoke mask over the world, and the sight mask
// the sight equipment shows; the markers that point at what the player seeks.
void add_control_parts(Node* player) {
    // Only the node's global position matters: aim() reads it as the start of the aim line, and
    // being a child it travels with the player.
    player->add_new<Node2D>("GunPosition")->set_position(GUN_POSITION);
    auto* blind_layer = player->add_new<CanvasLayer>("Blind_Mask");
    auto* blind = blind_layer->add_new<ColorRect>("Mask", "Mask", BLIND_COLOR);
    blind->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    // The mask covers the whole screen; ignoring the mouse lets clicks reach the controls beneath
    // it even while it is transparent.
    blind->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // It starts fully transparent through the modulate, not the colour. set_blind_mask() later
    // raises only this alpha, and the colour keeps its own 150 of 255, so a value of 1 gives about
    // 0.59 opacity.
    blind->set_modulate(Color(1, 1, 1, 0));
    auto* sight_layer = player->add_new<CanvasLayer>("Sight_Glass_Mask");
    auto* sight = sight_layer->add_new<ColorRect>("Mask", "Mask", Color(0, 0, 0, 1));
    sight->set_anchors_and_margins_preset(Control::PRESET_FULL_RECT);
    sight->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    // Unlike the smoke mask this one is opaque black, so it is switched by visibility and must
    // start hidden or the screen would be black from the first frame.
    sight->hide();
    player->add_child(Target_Direction_UI::build(ARROW_POSITION));
    player->add_child(Network_Player_UI::build(PLATE_POSITION));
    player->add_child(Quick_Item_Menu::build());
    player->add_child(DeviceUI::build());
}
// Two slots until the slot upgrade gives the third.
void add_weapon_system(Node* player) {
    auto* weapons = SceneRegistry::get().instance_as<WeaponSystem>("Prop/Weapon/WeaponSystem");
    if (!weapons) return;
    // The slot limit is written before the system joins the tree, so its start-up code already
    // sees 2. If the scene is not a WeaponSystem the player simply has none.
    weapons->Max_Weapon_Slot = PLAYER_WEAPON_SLOTS;
    player->add_child(weapons);
}
// The trail, the ladder feelers, the mobile trigger and the camera with its effects.
void add_senses_and_camera(Node* player) {
    auto* trail = Afterimage::build(FALLING_TRAIL_PERIOD);
    // The same -36 as the body sprite's centre, so the trail lines up with the drawn figure and
    // not with its feet.
    trail->set_position({0, -FRAME_HEIGHT * BODY_SCALE / 2});
    player->add_child(trail);
    player->add_child(Ladder_Test::build(BODY_SIZE));
    // Needs add_weapon_system() to have run before: the trigger becomes a child of the weapon
    // system, found by name, and is not built when there is none.
    if (Node* weapons = player->get_node_or_null("WeaponSystem")) weapons->add_child(Mobile_Auto_Shoot::build());
    // Levels start at x 0 and stand on ground whose bottom is the screen's.
    auto* camera = Player_Camera::build();
    camera->set_limit_left(0);
    camera->set_limit_bottom(CAMERA_BOTTOM);
    player->add_child(camera);
}
}  // namespace

// Registers what can be reached by name. The strings are used at run time, for instance "on_fire"
// and "stop_fire" in connect_inputs(), so renaming one breaks its callers without a compile error.
void Character_Player_Control::bind(ClassInfo& c) {
    using C = Character_Player_Control;
    c.property("Controller_Aim", &C::Controller_Aim);
    c.property("Controller_Aim_Input", &C::Controller_Aim_Input);
    c.property("Controller_Aim_UI", &C::Controller_Aim_UI);
    c.property("Controller_Move", &C::Controller_Move);
    c.property("Controller_Move_Pressed", &C::Controller_Move_Pressed);
    c.property("Mobile_Shoot", &C::Mobile_Shoot);
    c.property("Quick_menu_is_showed", &C::Quick_menu_is_showed);
    c.property("Player_Camera", &C::Player_Camera);
    c.property("Quick_Item_Menu", &C::Quick_Item_Menu);
    c.property("DeviceUI", &C::DeviceUI);
    c.method("set_controller_aim", &C::set_controller_aim, CALL_SCRIPT);
    c.method("set_controller_move", &C::set_controller_move, CALL_SCRIPT);
    c.method("shoot", &C::shoot, CALL_SCRIPT);
    c.method("shoot_release", &C::shoot_release, CALL_SCRIPT);
    c.method("reload", &C::reload, CALL_SCRIPT);
    c.method("action_backpack", &C::action_backpack, CALL_SCRIPT);
    c.method("open_quick_menu", &C::open_quick_menu, CALL_SCRIPT);
    c.method("close_quick_menu", &C::close_quick_menu, CALL_SCRIPT);
    c.method("switch_up", &C::switch_up, CALL_SCRIPT);
    c.method("switch_down", &C::switch_down, CALL_SCRIPT);
    c.method("interact_pressed", &C::interact_pressed, CALL_SCRIPT);
    c.method("roll_just_pressed", &C::roll_just_pressed, CALL_SCRIPT);
    c.method("roll_pressed", &C::roll_pressed, CALL_SCRIPT);
    c.method("set_blind_mask", &C::set_blind_mask, CALL_SCRIPT);
    c.method("on_fire", &C::on_fire, CALL_SCRIPT);
    c.method("stop_fire", &C::stop_fire, CALL_SCRIPT);
    // These three names lead to the host_ wrappers, not straight to the movement methods, so an
    // order from the host passes obeys_host_walk() first. Binding move_left directly would let the
    // host walk this machine's player at any time.
    c.method("stop", &C::host_stop, CALL_FROM_HOST);
    c.method("move_left", &C::host_move_left, CALL_FROM_HOST);
    c.method("move_right", &C::host_move_right, CALL_FROM_HOST);
    c.signal("jump_pressed", &C::signal_jump_pressed);
    c.signal("interact_pressed", &C::signal_interact_pressed);
    c.signal("shoot_released", &C::signal_shoot_released);
    c.signal("shoot_pressed", &C::signal_shoot_pressed);
}

void Character_Player_Control::host_stop() {
    if (obeys_host_walk("stop")) stop();
}
void Character_Player_Control::host_move_left() {
    if (obeys_host_walk("move_left")) move_left();
}
void Character_Player_Control::host_move_right() {
    if (obeys_host_walk("move_right")) move_right();
}

// Decides whether a walk order may move this player. It passes when offline, when the sender is 0,
// when this is another machine's player, or when the state is DISABLE. For example, an order with
// a nonzero sender reaching this machine's own player in NORMAL is logged and dropped; the same
// order in DISABLE is obeyed.
bool Character_Player_Control::obeys_host_walk(const char* what) const {
    const NetWorkManager* net = NetWorkManager::get_online();
    if (!net || net->rpc_sender() == 0 || is_Network_Player || state == DISABLE) return true;
    log_warning(cat("本机玩家未被过场控制，忽略主机的行走消息：", what));
    return false;
}

// Returns a new player that has no parent yet; the caller puts it into the tree. The order of the
// calls matters: the body and motor parts precede add_player_parts(), which looks below them, and
// the weapon system precedes add_senses_and_camera(), which hangs the mobile trigger on it.
Node* Character_Player_Control::build() {
    auto* player = new Character_Player_Control();
    player->set_name("Character_Player");
    player->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLAYER));
    player->set_collision_mask(Collision_Layers::PLAYER_MASK);
    player->add_to_group("Player");
    player->add_to_group("Character");
    // The players and their chicks: what an enemy mine goes off for.
    player->add_to_group("Player_Side");
    auto* shape = player->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle(BODY_SIZE));
    shape->set_position({0, -BODY_SIZE.y / 2});
    add_body(player);
    player->add_child(DizarorUzez_Dialogue_System::build());
    Character_basics::add_motor_parts(player);
    add_player_parts(player);
    if (Node* ui = SceneRegistry::get().instance("UI/PlayerUI")) player->add_child(ui);
    add_control_parts(player);
    add_weapon_system(player);
    if (auto* temperature = SceneRegistry::get().instance_as<::ff::game::Temperature_System>("Effects/Temperature_System")) {
        // Set before add_child() so that the system already knows it belongs to a player when it
        // enters the tree.
        temperature->is_Player = true;
        player->add_child(temperature);
    }
    add_senses_and_camera(player);
    // the hand
    if (Node* hand = SceneRegistry::get().instance("Character/Prop_Use_System")) player->add_child(hand);
    return player;
}

Character_Player_Control::Character_Player_Control() = default;

// ---- start-up ------------------------------------------------------------------------

void Character_Player_Control::_ready() {
    // The shared start-up goes first: connect_inputs() and wire_display() below read the inherited
    // Temperature_System and Gun, which nothing in this method sets.
    Character_Player_Basic::_ready();
    // A missing node and a node of the wrong type both give null here, so each use of these
    // pointers is guarded instead of relying on the scene.
    Player_Camera = dynamic_cast<Camera2D*>(get_node_or_null("Player_Camera"));
    Blind_Mask = dynamic_cast<CanvasItem*>(get_node_or_null("Blind_Mask/Mask"));
    GunPosition = dynamic_cast<Node2D*>(get_node_or_null("GunPosition"));
    Quick_Item_Menu = dynamic_cast<class Quick_Item_Menu*>(get_node_or_null("Quick_Item_Menu"));
    DeviceUI = dynamic_cast<class DeviceUI*>(get_node_or_null("DeviceUI"));
    // Done before the network check on purpose of order: a copy also gets its jump, roll, shoot
    // and burning connections, while the steps after the return belong to this machine's player
    // alone.
    connect_inputs();
    // Another machine's player: the camera, the keys and the screens are its
    // own machine's; here it only shows what that machine sends.
    if (is_Network_Player) {
        set_process_input(false);
        if (auto* ui = dynamic_cast<PlayerUI*>(get_node_or_null("UI/PlayerUI"))) ui->hide();
        return;
    }
    connect_global_inputs();
    if (Player_Camera) Player_Camera->make_current();
    if (Global* global = Global::get()) global->set_player(this);
    start_interface();
}

void Character_Player_Control::connect_inputs() {
    use_gun_controls(true);
    // The signal marks a fresh press and leads to double_jump(); a held key or stick calls jump()
    // directly in the input step.
    signal_jump_pressed.connect(this, [this] { double_jump(); });
    // Temperature_System holds an object id, not a pointer, so it is resolved at the moment of use
    // and gives null when no such object exists. The has_signal() tests keep a system without
    // burning signals from being wired.
    Object* temperature = object_from_id(Temperature_System);
    if (!temperature) return;
    if (temperature->has_signal("start_burning")) temperature->connect("start_burning", this, "on_fire");
    if (temperature->has_signal("stop_burning")) temperature->connect("stop_burning", this, "stop_fire");
}

// Members, not lambdas, so a form can find them again; each is made once
// however often a form gives them back.
void Character_Player_Control::use_gun_controls(bool on) {
    // A connection is identified by its object and method together. The roll handler belongs to
    // the base class, so the same base-typed pointer is used to test, connect and disconnect;
    // otherwise the pair would not match.
    auto* self = static_cast<Character_Player_Basic*>(this);
    const bool rolls = signal_roll_pressed.is_connected(self, &Character_Player_Basic::enter_roll_state);
    const bool shoots = signal_shoot_pressed.is_connected(this, &Character_Player_Control::shoot);
    if (on && !rolls) signal_roll_pressed.connect(self, &Character_Player_Basic::enter_roll_state);
    if (on && !shoots) signal_shoot_pressed.connect(this, &Character_Player_Control::shoot);
    if (!on && rolls) signal_roll_pressed.disconnect(self, &Character_Player_Basic::enter_roll_state);
    if (!on && shoots) signal_shoot_pressed.disconnect(this, &Character_Player_Control::shoot);
}

// Interact is left out: the player's own handler is its one, gated path.
void Character_Player_Control::connect_global_inputs() {
    Global* g = Global::get();
    if (!g) return;
    using C = Character_Player_Control;
    g->signal_action_aim.connect(this, &C::set_controller_aim);
    g->signal_action_move.connect(this, &C::set_controller_move);
    // Connected straight to shoot(), so use_gun_controls(false) does not silence it and the tests
    // inside shoot() decide. The dodge below goes through roll_pressed(), which emits
    // signal_roll_pressed and therefore does obey use_gun_controls().
    g->signal_action_shoot.connect(this, &C::shoot);
    g->signal_action_dodge.connect(this, &C::roll_pressed);
    g->signal_action_backpack.connect(this, &C::action_backpack);
    g->signal_action_reload.connect(this, &C::reload);
    g->signal_action_use_prop.connect(this, [this] { start_use_prop(); });
    g->signal_action_use_prop_cancel.connect(this, [this] { cancel_prop_use(); });
    g->signal_action_quick_menu.connect(this, &C::open_quick_menu);
    g->signal_action_quick_menu_release.connect(this, &C::close_quick_menu);
    // Left and right stand for switching up and down, so they change weapons normally and move the
    // selection while the quick menu is open.
    g->signal_action_left.connect(this, &C::switch_up);
    g->signal_action_right.connect(this, &C::switch_down);
}

void Character_Player_Control::start_interface() {
    // Hidden before the PlayerUI test, so the menu starts closed even on a player without an
    // interface.
    if (Quick_Item_Menu) Quick_Item_Menu->hide();
    UI = dynamic_cast<PlayerUI*>(get_node_or_null("UI/PlayerUI"));
    if (!UI) return;
    UI->show();
    // The current values are pushed once by hand, because the signals wired below only report
    // later changes; without this the bars would wait for the first hit or effort.
    UI->set_initial_health(Health);
    UI->set_max_strength(Max_Strength);
    UI->update_strength(Current_Strength);
    signal_hide_UI.connect(UI, &PlayerUI::hide_UI);
    if (TipsUI* tips = UI->TipsUI) {
        signal_show_tips.connect(tips, &TipsUI::show_tips);
        signal_hide_tips.connect(tips, &TipsUI::hide_tips);
    }
    wire_display();
    // The texture node is handed over as an instance id inside a Variant, so the receiver resolves
    // it itself and holds no raw pointer.
    if (Node* drunk = get_node_or_null("Player_Camera/Drunk_Effects"); drunk && UI->Blurry_Effects_Tex)
        drunk->set("Blurry_Effects_Tex", Variant(UI->Blurry_Effects_Tex->get_instance_id()));
    const Global* global = Global::get();
    const Node* scene = global ? global->get_current_scene() : nullptr;
    // Shown at once only outside missions and away from the base. No current scene counts as "not
    // the base": with is_In_Mission_Map false and a null scene the interface is shown, while in
    // "Map_Base" it is not.
    if (global && !global->is_In_Mission_Map && !(scene && scene->get_name() == "Map_Base")) UI->show_UI();
}

void Character_Player_Control::wire_display() {
    // Requires UI to be set; start_interface() returns before calling this when it is null. The UI
    // is also the receiver of these connections.
    signal_update_health.connect(UI, &PlayerUI::update_health);
    signal_set_health.connect(UI, &PlayerUI::set_health);
    signal_Get_Hurt.connect(UI, &PlayerUI::was_hit);
    // The lambda captures this local copy of the pointer, so it does not read the player's UI
    // member when the signal fires.
    PlayerUI* ui = UI;
    signal_UI_update_resources_amount.connect(UI, [ui] {
        if (ui->Resources_Amount_UI) ui->Resources_Amount_UI->call("update_resources_amount");
    });
    if (Notification_S_UI* notices = UI->Notification_S_UI) {
        // One lambda serves three sources, the player, the pick-up manager and the weapon system,
        // so their notices all reach the same display.
        auto notice = [notices](const String& a, const String& b, const String& c) { notices->display_notification(a, b, c); };
        signal_UI_display_notification.connect(notices, notice);
        if (auto* manager = dynamic_cast<Prop_Manager*>(get_node_or_null("Prop_Manager")))
            manager->signal_UI_display_notification_S.connect(notices, notice);
        // Gun is resolved as a WeaponSystem; if it is something else or gone, the cast gives null
        // and the notice and ammo rows are left out.
        if (auto* weapons = object_cast<WeaponSystem>(Gun)) weapons->signal_UI_display_notification.connect(notices, notice);
    }
    // The manager has two notice signals: the one ending in _S feeds Notification_S_UI above, this
    // one feeds Notification_UI. Swapping them would send notices to the wrong display.
    if (auto* manager = dynamic_cast<Prop_Manager*>(get_node_or_null("Prop_Manager")); manager && UI->Notification_UI)
        manager->signal_UI_display_notification.connect(UI->Notification_UI, &Notification_UI::show_notification);
    if (auto* weapons = object_cast<WeaponSystem>(Gun)) {
        weapons->signal_UI_update_ammo_bar.connect(UI, &PlayerUI::update_ammo_bar);
        weapons->signal_UI_consume_ammo.connect(UI, &PlayerUI::consume_ammo);
    }
}

// ---- revival ------------------------------------------------------------------------

// The interface and the field music come back at once, not with the gun.
void Character_Player_Control::revive() {
    // Read before the shared revive(), which may clear is_Dead. Reviving a living player then
    // stops at the test below and does not restart the music.
    const bool was_dead = is_Dead;
    Character_Player_Basic::revive();
    if (!was_dead) return;
    if (UI) UI->show_UI();
    if (SoundUi* sound = SoundUi::get()) sound->play_BGM(REVIVAL_MUSIC);
}

// ---- the physics step ----------------------------------------------------------------

void Character_Player_Control::_physics_process(double delta) {
    // The aim point is refreshed before the shoot control, so a shot asked for in this step uses
    // this step's aim and not the last one. Copies skip both, since the keys and mouse here are
    // not theirs.
    if (!is_Network_Player) {
        aim();
        shoot_control();
    }
    Character_Player_Basic::_physics_process(delta);
}

void Character_Player_Control::update_strength() {
    // The shared update goes first so that the bar receives the new strength and not the previous
    // step's.
    Character_Player_Basic::update_strength();
    if (UI) UI->update_strength(Current_Strength);
}

void Character_Player_Control::choose_state() {
    switch (state) {
        case NORMAL:
            // The aim point is announced before set_direction(), and movement_player() writes the
            // intents before movement() runs, so a key pressed now counts in this same step.
            signal_update_Aim_position.emit(Aim);
            set_direction();
            movement_player();
            movement();
            break;
        case FREEZE:
            // Repeated on each frozen step, so an offset set in the meantime does not leave the
            // view displaced.
            if (Player_Camera) Player_Camera->set_offset(Vector2());
            Character_Player_Basic::choose_state();
            break;
        case DEAD:
            // The shared work for DEAD is not called; a dead local player only follows someone.
            follow_living_player();
            break;
        default:
            Character_Player_Basic::choose_state();
    }
}

// Online, the camera goes with the first player still alive.
void Character_Player_Control::follow_living_player() {
    // Offline there is nobody to follow and the player stays where it fell.
    const NetWorkManager* net = NetWorkManager::get_online();
    if (!net) return;
    const Array players = net->Network_Player_List.values();
    for (int64_t i = 0; i < players.size(); ++i) {
        auto* player = dynamic_cast<Character_basics*>(players[i].as_object());
        // Entries that are not characters or are dead are passed over. With A dead and B and C
        // alive, in that order, B is followed until it dies, then C; with nobody alive the
        // position is left alone.
        if (!player || player->is_Dead) continue;
        // The player itself is moved, and the camera comes along because it is its child.
        set_global_position(player->get_global_position());
        return;
    }
}

// ---- the state table -----------------------------------------------------------------

namespace {
using P = Character_Player_Basic;
using C = Character_Player_Control;
using Effect = void (P::*)();
}  // namespace

// Unlike the shared table, entering a conversation, a freeze or a stun leaves
// the gun to the weapon system's ceasefire, and every way back to normal lets
// the camera go.
const P::State_Change C::LOCAL_STATE_TABLE[11] = {
    {P::NORMAL, P::CONVERSATION, &P::enter_conversation},
    {P::NORMAL, P::FREEZE, &P::enter_frozen_state},
    {P::NORMAL, P::DIZZY, &P::enter_dizzy_state},
    {P::NORMAL, P::DISABLE, static_cast<Effect>(&C::to_disable)},
    {P::CONVERSATION, P::NORMAL, static_cast<Effect>(&C::conversation_to_normal_here)},
    {P::DIZZY, P::NORMAL, static_cast<Effect>(&C::dizzy_to_normal_here)},
    {P::DIZZY, P::FREEZE, static_cast<Effect>(&C::dizzy_to_frozen_here)},
    {P::FREEZE, P::NORMAL, static_cast<Effect>(&C::frozen_to_normal_here)},
    {P::DISABLE, P::NORMAL, static_cast<Effect>(&C::disable_to_normal_here)},
    {P::DISABLE, P::FREEZE, &P::enter_frozen_state},
    {P::DISABLE, P::DIZZY, &P::enter_dizzy_state},
};

// Returns just the eleven rows above, with nothing merged in from the shared table. A pair such as
// CONVERSATION to FREEZE has no row here, so a new transition needs its own entry.
std::span<const P::State_Change> C::state_table() const { return LOCAL_STATE_TABLE; }

void Character_Player_Control::to_disable() {
    log_info(cat(get_name(), " 玩家切换状态至：停用"));
    // With this false shoot() and reload() do nothing, whichever control calls them. DISABLE is
    // also the state in which obeys_host_walk() lets the host walk this player.
    WeaponAvailable = false;
    state = DISABLE;
}

void Character_Player_Control::conversation_to_normal_here() {
    log_info(cat(get_name(), " 玩家切换状态至:普通"));
    // The gun and the camera are released here, and quit_conversation() does the rest of the way
    // out, as exit_dizzy_state() and exit_frozen_state() do in the methods below.
    WeaponAvailable = true;
    Lock_Camera = false;
    quit_conversation();
}

void Character_Player_Control::dizzy_to_normal_here() {
    log_info(cat(get_name(), " 玩家切换状态至：普通"));
    Lock_Camera = false;
    WeaponAvailable = true;
    exit_dizzy_state();
}

void Character_Player_Control::dizzy_to_frozen_here() {
    // The stun is cleared by hand because exit_dizzy_state() is not called on this path: without
    // these three steps the leftover time, the mark and the flag would carry over into the freeze.
    // WeaponAvailable is not raised, since the player is not back to normal.
    Dizzy_Time_Left = 0;
    if (auto* mark = dynamic_cast<CanvasItem*>(get_node_or_null("Dizzy"))) mark->hide();
    in_Dizzy = false;
    enter_frozen_state();
}

void Character_Player_Control::frozen_to_normal_here() {
    log_info(cat(get_name(), " 玩家切换状态至：普通"));
    Lock_Camera = false;
    WeaponAvailable = true;
    exit_frozen_state();
}

// Interaction stays as the screen that disabled the player left it.
void Character_Player_Control::disable_to_normal_here() {
    log_info(cat(get_name(), " 玩家切换状态至：普通"));
    Lock_Camera = false;
    WeaponAvailable = true;
    // There is no shared exit step for this state here, so it is assigned directly, just as
    // to_disable() does on the way in.
    state = NORMAL;
}

// ---- readiness -----------------------------------------------------------------------

void Character_Player_Control::prepare() {
    Character_Player_Basic::prepare();
    if (UI) {
        UI->Fade_in();
        UI->activate_map_progress_ui();
    }
    // Opens the gate that action_backpack() tests first; out_prepare() shuts it again, so the two
    // belong together around a stay in a scene.
    Backpack_Available = true;
    call_part_named("DeviceUI/Skill_System_UI", "update_skill_unlock_state");
    const Global* global = Global::get();
    // Unlike start_interface(), this does not except "Map_Base": outside a mission the interface
    // appears once the player is prepared, in the base too.
    if (UI && global && !global->is_In_Mission_Map) UI->show_UI();
    // The tweens are resumed only for a player who is still drunk, so a sober one does not get an
    // old effect running again.
    if (Node* drunk = get_node_or_null("Player_Camera/Drunk_Effects"); drunk && drunk->get("is_Drunk").as_bool())
        call_part_named("Player_Camera/Drunk_Effects/Tween", "resume_all");
    log_info("玩家准备就绪");
    set_invisible_state();
}

void Character_Player_Control::out_prepare() {
    Character_Player_Basic::out_prepare();
    // From here until the next prepare() the backpack key is refused, even though the player
    // object lives on.
    Backpack_Available = false;
    if (UI) {
        UI->Fade_out();
        UI->shut_down_map_progress_ui();
        UI->hide_boss_HP();
    }
    log_info("玩家离开场景");
}

void Character_Player_Control::set_blind_mask(double value) {
    if (!Blind_Mask) return;
    Color tint = Blind_Mask->get_modulate();
    // Only the alpha changes, so the haze keeps its colour. The value is written as given, without
    // clamping: 0 is clear and 1 is the full haze.
    tint.a = value;
    Blind_Mask->set_modulate(tint);
}

void Character_Player_Control::on_fire() {
    // Runs by name when the temperature system signals burning. That connection is also made for
    // network players' copies, which never reach start_interface(), so the UI test is needed.
    if (UI) UI->show_fire_tips();
}

void Character_Player_Control::stop_fire() {
    if (UI) UI->hide_urgent_tips();
}

}  // namespace ff::game
