/*
 * Builds the helicopter's node tree, ties its parts to handlers and runs it from the first
 * interaction to the end of the take-off. interact leads to the mission board or straight to
 * ready_to_mission; offline that starts boarding at once, while online the ready-area handlers
 * fill Player_List and Player_Ready_List until test_ready lets the host start it. The ends of the
 * door's animation then drive the rest: the first marks it open, the second spawns
 * take_off_sequence, whose last animation calls change_map. Parts are found by node path when
 * used, so the names given while building must match those looked up later.
 */
#include "game/Building/Helicopter.h"

#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/ColorRect2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/Character/Character_Player_Control.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Game_Data/Game_Data.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"
#include "game/Sound/Sound_UI.h"
#include "game/UI/Game_UI/Mission_Selection_UI/Mission_Selection_UI.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Helicopter)

namespace {
constexpr Vector2 BODY_SIZE{320, 120};
constexpr Vector2 PARKED_AT{29, -76};
// Out of the view, where the drop-in starts its approach.
constexpr Vector2 HIDDEN_AT{-500, -200};
constexpr Vector2 JUMP_MARK{29, -20};
constexpr Vector2 WAIT_MARK{-60, 0};
constexpr Vector2 DOOR_MARK{40, 0};
constexpr Vector2 AREA_SIZE{360, 160};
constexpr Vector2 PLATFORM_SIZE{120, 16};
constexpr double MOVE_SECONDS = 0.6;
constexpr double HOVER_SECONDS = 2.0;
constexpr double DOOR_SECONDS = 0.5;
constexpr double TAKE_OFF_SECONDS = 1.5;
constexpr int PROPELLER_FRAMES = 4;
const char* const PICTURE = "Picture/Building/Helicopter/Helicopter.png";
const char* const PROPELLER_PICTURE = "Picture/Building/Helicopter/Propeller.png";

// Only the sprite is keyed, not the helicopter node itself: markers, areas and platform stay where
// they are while the picture flies.
AnimationRef move_picture(double seconds, Vector2 from, Vector2 to) {
    auto anim = std::make_shared<Animation>();
    anim->length = seconds;
    const int track = anim->add_value_track("Helicopter_Sprite", "position");
    anim->insert_value_key(track, 0, Variant(from));
    anim->insert_value_key(track, seconds, Variant(to));
    return anim;
}

AnimationRef take_off_animation() {
    // The climb is added to the parked offset, so the picture goes from (29, -76) to (29, -676),
    // straight up.
    AnimationRef anim = move_picture(TAKE_OFF_SECONDS, PARKED_AT, PARKED_AT + Vector2{0, -600});
    const int call = anim->add_method_track(".");
    // The key sits at the very end of the animation, so change_map runs once the climb is over. It
    // is called by name on the helicopter, which relies on its entry in bind.
    anim->insert_method_key(call, TAKE_OFF_SECONDS, "change_map");
    return anim;
}

AnimationRef door_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = DOOR_SECONDS;
    const int track = anim->add_value_track("Helicopter_Sprite/Door", "scale");
    anim->insert_value_key(track, 0, Variant(Vector2{1, 1}));
    // The door narrows instead of swinging: at a tenth of its scale the 40 wide rectangle shows 4.
    // close_door plays the same keys backwards.
    anim->insert_value_key(track, DOOR_SECONDS, Variant(Vector2{0.1, 1}));
    return anim;
}

AnimationRef get_ready_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = 0.6;
    const int track = anim->add_value_track("Ready_Counter", "scale");
    anim->insert_value_key(track, 0, Variant(Vector2{1.4, 1.4}));
    anim->insert_value_key(track, 0.6, Variant(Vector2{1, 1}));
    return anim;
}

Area* add_area(Node* heli, const char* name, Vector2 size, bool disabled) {
    namespace L = Collision_Layers;
    auto* area = heli->add_new<Area>(name);
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::NETWORK_PLAYER));
    auto* shape = area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size));
    // The shape is raised by half its height, so it stands on the helicopter's origin: a height of
    // 160 covers y from -160 to 0.
    shape->set_position({0, -size.y / 2});
    shape->set_disabled(disabled);
    return area;
}

void add_picture(Helicopter* heli) {
    auto* picture = heli->add_new<Sprite>("Helicopter_Sprite");
    picture->set_texture_path(PICTURE);
    picture->set_centered(true);
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_animation("Begin");
    // take_off_sequence waits for this animation's end, which a looping one would not reach.
    frames->set_animation_loop("Begin", false);
    for (int i = 0; i < PROPELLER_FRAMES; ++i) {
        frames->add_frame("Begin", load_texture(PROPELLER_PICTURE));
        frames->add_frame("default", load_texture(PROPELLER_PICTURE));
    }
    frames->set_animation_speed("default", 12);
    auto* propeller = picture->add_new<AnimatedSprite>("Propeller", frames);
    propeller->set_position({0, -BODY_SIZE.y / 2});
    auto* door = picture->add_new<ColorRect2D>("Door", Vector2{40, 70}, Color::from_rgba8(40, 48, 34));
    // The door hangs from the sprite, so the parked offset is taken off again: -20 + 40 - 29 = -9.
    // Seen from the helicopter, the 40 wide panel begins at 20 and its middle falls on DOOR_MARK's
    // x of 40.
    door->set_position({-20 + DOOR_MARK.x - PARKED_AT.x, -10});
    add_positional_player(heli, "Launch_Sound");
    add_positional_player(heli, "Flight_Sound");
}

void add_markers(Helicopter* heli) {
    heli->add_new<Node2D>("Jump_Position")->set_position(JUMP_MARK);
    heli->add_new<Node2D>("Character_Position")->set_position(WAIT_MARK);
    heli->add_new<Node2D>("Boarding_Position")->set_position(DOOR_MARK);
    auto* platform = heli->add_new<StaticBody>("Diving_Platform");
    platform->set_position(JUMP_MARK);
    platform->set_collision_layer(Collision_Layers::bit(Collision_Layers::PLATFORM));
    // Lowered by half its height of 16, so the top edge lies level with the jump marker at y =
    // -20.
    platform->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(PLATFORM_SIZE))
        ->set_position({0, PLATFORM_SIZE.y / 2});
}

void add_ready_counter(Helicopter* heli) {
    auto* counter = heli->add_new<Node2D>("Ready_Counter");
    counter->set_position({0, -BODY_SIZE.y - 40});
    counter->add_new<Label>("Player_Ready_Num")->set_text("0");
    auto* slash = counter->add_new<Label>("Slash");
    slash->set_text("/");
    slash->set_position({16, 0});
    auto* all = counter->add_new<Label>("All_Player_Num");
    all->set_text("0");
    all->set_position({28, 0});
}

void add_animations(Helicopter* heli) {
    auto* main = heli->add_new<AnimationPlayer>("AnimationPlayer");
    main->add_animation("Hover01", move_picture(HOVER_SECONDS, HIDDEN_AT, PARKED_AT));
    // The mirrored x makes the way out end at (500, -200), on the side opposite the approach. The
    // end of this animation is what frees the helicopter.
    main->add_animation("Hover02", move_picture(HOVER_SECONDS, PARKED_AT, HIDDEN_AT * Vector2{-1, 1}));
    main->add_animation("Take_off", take_off_animation());
    heli->add_new<AnimationPlayer>("Door_AnimationPlayer")->add_animation("Open_Door", door_animation());
    heli->add_new<AnimationPlayer>("Ready_AnimationPlayer")->add_animation("get_ready", get_ready_animation());
    heli->add_new<Timer>("Timer", 1.0, true);
    heli->add_new<Timer>("Move_Timer", MOVE_SECONDS, true);
}

}  // namespace

// Makes fields, methods and signals reachable by name. The strings are a contract: animation keys
// and host messages look methods up by them, so renaming one side alone breaks the call.
void Helicopter::bind(ClassInfo& c) {
    c.property("is_Available", &Helicopter::is_Available);
    c.property("Network_Player_Available", &Helicopter::Network_Player_Available);
    c.property("is_Teach_Mission", &Helicopter::is_Teach_Mission);
    c.property("Mode", &Helicopter::Mode);
    c.property("Interactive_Project", &Helicopter::Interactive_Project);
    c.property("UI_is_Showed", &Helicopter::UI_is_Showed);
    c.property("is_Ready", &Helicopter::is_Ready);
    c.property("is_Boarding", &Helicopter::is_Boarding);
    c.method("enter_map", &Helicopter::enter_map, CALL_SCRIPT);
    c.method("interact", &Helicopter::interact, CALL_SCRIPT);
    c.method("ready_to_mission", &Helicopter::ready_to_mission, CALL_SCRIPT);
    c.method("change_map", &Helicopter::change_map, CALL_ANIMATION);
    c.method("dead", &Helicopter::dead, CALL_SCRIPT);
    using Message = std::pair<const char*, void (Helicopter::*)()>;
    // These messages take no arguments and share one function type, which lets a loop register
    // them; puppet_player_drop takes a number and is registered by itself.
    for (auto [name, fn] : std::initializer_list<Message>{{"show_get_ready_anim", &Helicopter::show_get_ready_anim},
                                                          {"boarding_start_Mission", &Helicopter::boarding_start_Mission},
                                                          {"boarding_Back_to_Base", &Helicopter::boarding_Back_to_Base},
                                                          {"open_door", &Helicopter::open_door},
                                                          {"close_door", &Helicopter::close_door},
                                                          {"play_hover_in_anim", &Helicopter::play_hover_in_anim},
                                                          {"play_hover_out_anim", &Helicopter::play_hover_out_anim},
                                                          {"player_quit_conversation_anim",
                                                           &Helicopter::player_quit_conversation_anim}})
        c.method(name, fn, CALL_FROM_HOST);
    c.method("puppet_player_drop", &Helicopter::puppet_player_drop, CALL_FROM_HOST);
    c.method("_on_Door_animation_finished", &Helicopter::_on_Door_animation_finished, CALL_SCRIPT);
    c.method("_on_Move_Timer_timeout", &Helicopter::_on_Move_Timer_timeout, CALL_SCRIPT);
    c.method("_on_Boarding_Area_body_entered", &Helicopter::_on_Boarding_Area_body_entered, CALL_SCRIPT);
    c.method("_on_Network_Player_Ready_Area_body_entered", &Helicopter::_on_Network_Player_Ready_Area_body_entered,
             CALL_SCRIPT);
    c.method("_on_Network_Player_Ready_Area_body_exited", &Helicopter::_on_Network_Player_Ready_Area_body_exited,
             CALL_SCRIPT);
    c.signal("show_mission_title", &Helicopter::signal_show_mission_title);
    c.signal("mission_objective_completed", &Helicopter::signal_mission_objective_completed);
}

Node* Helicopter::build() {
    auto* heli = new Helicopter();
    add_picture(heli);
    add_markers(heli);
    add_area(heli, "Boarding_Area", AREA_SIZE, false);
    // Its shape starts disabled, so nobody counts as ready before show_get_ready_anim turns it on.
    add_area(heli, "Network_Player_Ready_Area", AREA_SIZE, true);
    add_ready_counter(heli);
    add_animations(heli);
    heli->add_to_group("Interactive_Building");
    // What the player's body area meets to be offered the interaction.
    auto* offer = heli->add_new<Area>("Interactive_Area");
    offer->set_collision_layer(Collision_Layers::bit(Collision_Layers::PROP));
    offer->set_collision_mask(0);
    offer->monitoring = false;
    offer->add_new<CollisionShape>("CollisionShape2D")->set_shape(Shape2D::rectangle(BODY_SIZE));
    return heli;
}

// Mode must be set before the node enters the tree, because place_for_mode reads it in _ready. The
// cast holds since build creates nothing but a Helicopter.
Helicopter* Helicopter::build_as(const String& name, Modes mode, Vector2 at) {
    auto* heli = static_cast<Helicopter*>(build());
    heli->set_name(name);
    heli->Mode = mode;
    heli->set_position(at);
    return heli;
}

Helicopter::Helicopter() { set_name("Helicopter"); }

void Helicopter::_ready() {
    Node2D::_ready();
    tint_for_night();
    // A client's copy cannot be used and reports nobody in the boarding area. Its ready area still
    // works, so the counter follows along there.
    if (NetWorkManager::is_client()) {
        is_Available = false;
        if (auto* area = dynamic_cast<Area*>(get_node_or_null("Boarding_Area"))) area->monitoring = false;
    }
    if (auto* counter = dynamic_cast<Node2D*>(get_node_or_null("Ready_Counter"))) counter->set_visible(false);
    if (auto* propeller = dynamic_cast<AnimatedSprite*>(get_node_or_null("Helicopter_Sprite/Propeller"))) {
        propeller->set_animation("Begin");
        propeller->set_frame(0);
        propeller->stop();
    }
    set_physics_process(false);
    if (Global* global = Global::get()) signal_show_mission_title.connect(global, &Global::show_mission_title);
    // Has to follow the propeller's stop above, since Enter_Map sets it spinning again.
    place_for_mode();
    read_markers();
    connect_parts();
}

void Helicopter::tint_for_night() {
    const Global* global = Global::get();
    if (!global || !global->is_Night) return;
    if (auto* picture = dynamic_cast<Node2D*>(get_node_or_null("Helicopter_Sprite")))
        picture->set_modulate(GameData::Night_Color);
}

void Helicopter::place_for_mode() {
    auto* picture = dynamic_cast<Node2D*>(get_node_or_null("Helicopter_Sprite"));
    auto* platform = dynamic_cast<CollisionShape*>(get_node_or_null("Diving_Platform/CollisionShape2D"));
    if (Mode == Enter_Map) {
        if (picture) picture->set_position(HIDDEN_AT);
        if (auto* area = dynamic_cast<Area*>(get_node_or_null("Boarding_Area"))) area->monitoring = false;
        if (auto* propeller = dynamic_cast<AnimatedSprite*>(get_node_or_null("Helicopter_Sprite/Propeller")))
            propeller->play("default");
        // The drop-in flies by itself: nobody interacts with it.
        remove_from_group("Interactive_Building");
        if (Node* offer = get_node_or_null("Interactive_Area")) offer->queue_free();
        return;
    }
    if (picture) picture->set_position(PARKED_AT);
    // Only the drop-in needs something to stand on, so a parked helicopter leaves no invisible
    // ledge in the air.
    if (platform) platform->set_disabled(true);
    if (Mode == Leave_Map) Interactive_Project = "K_BACK_TO_BASE";
}

// The x values are read once, in global space, so the helicopter must already stand in its place.
// At x = 1000, unscaled and unrotated, the squad waits at 940 and boards at 1040; a missing marker
// falls back on the helicopter's own x.
void Helicopter::read_markers() {
    auto x_of = [this](const char* name) {
        if (auto* mark = dynamic_cast<Node2D*>(get_node_or_null(name))) return mark->get_global_position().x;
        log_warning(cat("直升机缺少标记 ", name, "，用直升机位置"));
        return get_global_position().x;
    };
    Character_Wait_Position_X = x_of("Character_Position");
    Boarding_Position_X = x_of("Boarding_Position");
}

void Helicopter::connect_parts() {
    if (auto* door = animation("Door_AnimationPlayer"))
        door->signal_animation_finished.connect(this, &Helicopter::_on_Door_animation_finished);
    if (auto* main = animation("AnimationPlayer"))
        main->signal_animation_finished.connect(this, &Helicopter::_on_AnimationPlayer_animation_finished);
    if (Timer* move = timer("Move_Timer")) move->signal_timeout.connect(this, &Helicopter::_on_Move_Timer_timeout);
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Boarding_Area")))
        area->signal_body_entered.connect(this, &Helicopter::_on_Boarding_Area_body_entered);
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Network_Player_Ready_Area"))) {
        area->signal_body_entered.connect(this, &Helicopter::_on_Network_Player_Ready_Area_body_entered);
        area->signal_body_exited.connect(this, &Helicopter::_on_Network_Player_Ready_Area_body_exited);
    }
    if (NetWorkManager* net = NetWorkManager::get()) net->signal_player_left.connect(this, &Helicopter::_on_player_left);
}

// ---- interaction and readiness ---------------------------------------------------------

void Helicopter::interact(Node* player) {
    auto* who = dynamic_cast<Character_Player_Control*>(player);
    // Online, only the host chooses the mission; a client's board would take a record of its own.
    if (!is_Available || NetWorkManager::is_client()) {
        if (who) who->signal_UI_display_notification.emit("K_IP_Unavailable", "", "Red");
        return;
    }
    if (UI_is_Showed) {
        log_info("选择任务界面已显示");
        return;
    }
    if (Mode == Enter_Map) return;
    // Set before anything opens, so a second interaction stops at the check above. open_board
    // clears it when it fails; the way through ready_to_mission leaves it set.
    UI_is_Showed = true;
    if (who) {
        who->change_state(Character_Player_Basic::DISABLE);
        who->stay();
        who->quit_bullet_time();
        who->Backpack_Available = false;
        who->Lock_Camera = true;
    }
    if (Mode == Leave_Map || is_Teach_Mission)
        ready_to_mission();
    else
        open_board(who);
}

// The board becomes a child of the player's UI node, so without one it is not even created. A
// failure rolls interact back: the flag is cleared and control returned, otherwise the player
// would stay frozen with no board to close.
void Helicopter::open_board(Node* player) {
    Node* ui = player ? player->get_node_or_null("UI") : nullptr;
    auto* board = ui ? SceneRegistry::get().instance_as<Mission_Selection_UI>(Mission_Board_Path) : nullptr;
    if (!board) {
        log_warning("无法打开任务选择界面");
        UI_is_Showed = false;
        if (auto* who = dynamic_cast<Character_Player_Basic*>(player)) give_back_control(who);
        return;
    }
    board->Player = player->get_instance_id();
    board->Helicopter = get_instance_id();
    ui->add_child(board);
}

void Helicopter::give_back_control(Character_Player_Basic* player) {
    player->change_state(Character_Player_Basic::NORMAL);
    player->Backpack_Available = true;
    player->Lock_Camera = false;
}

void Helicopter::ready_to_mission() {
    log_info("准备出发");
    NetWorkManager* net = NetWorkManager::get_online();
    if (!net) {
        if (Character_Player_Control* own = local_player()) {
            const ObjectId id = own->get_instance_id();
            // The search keeps a repeated call from listing the player twice, which would give him
            // two turns at the door.
            if (std::find(Player_List.begin(), Player_List.end(), id) == Player_List.end()) Player_List.push_back(id);
        }
        start_boarding();
        return;
    }
    if (!net->is_Server) return;
    show_get_ready_anim();
    // interact froze the host's own character, who must be free to walk into the ready area like
    // the others.
    if (Character_Player_Control* own = local_player()) give_back_control(own);
}

void Helicopter::start_boarding() {
    if (Mode == Base)
        boarding_start_Mission();
    else if (Mode == Leave_Map)
        boarding_Back_to_Base();
}

void Helicopter::show_get_ready_anim() {
    // A false result ends the call before this copy changes anything; open_door and close_door
    // begin the same way.
    if (!NetWorkManager::mirror_from_host(this, "show_get_ready_anim", Array())) return;
    set_ready_area(true);
    update_ready_counter();
    if (auto* counter = dynamic_cast<Node2D*>(get_node_or_null("Ready_Counter"))) counter->set_visible(true);
    if (AnimationPlayer* ready = animation("Ready_AnimationPlayer")) ready->play("get_ready");
}

void Helicopter::set_ready_area(bool on) {
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("Network_Player_Ready_Area/CollisionShape2D")))
        shape->set_disabled(!on);
}

int Helicopter::online_player_count() const {
    const NetWorkManager* net = NetWorkManager::get_online();
    return net ? int(net->Network_Player_List.size()) : 1;
}

void Helicopter::update_ready_counter() {
    if (auto* ready = dynamic_cast<Label*>(get_node_or_null("Ready_Counter/Player_Ready_Num")))
        ready->set_text(cat(int64_t(Player_Ready_List.size())));
    if (auto* all = dynamic_cast<Label*>(get_node_or_null("Ready_Counter/All_Player_Num")))
        all->set_text(cat(int64_t(online_player_count())));
}

void Helicopter::_on_Network_Player_Ready_Area_body_entered(Node* body) {
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    // Once boarding has begun the lists are frozen: the steps go through Player_List by index, and
    // a change would shift whose turn it is.
    if (!player || !player->is_in_group("Player") || is_Boarding) return;
    // Player_Num decides whether a character who enters again is already counted. Both lists grow
    // together, and the order of entry later sets the places in the waiting line.
    if (std::find(Player_Ready_List.begin(), Player_Ready_List.end(), player->Player_Num) != Player_Ready_List.end())
        return;
    Player_List.push_back(player->get_instance_id());
    Player_Ready_List.push_back(player->Player_Num);
    update_ready_counter();
    test_ready();
}

void Helicopter::_on_Network_Player_Ready_Area_body_exited(Node* body) {
    auto* player = dynamic_cast<Character_Player_Basic*>(body);
    if (!player || is_Boarding) return;
    std::erase(Player_List, player->get_instance_id());
    std::erase(Player_Ready_List, player->Player_Num);
    update_ready_counter();
    test_ready();
}

// The host's manager reports a client gone after its character is freed.
void Helicopter::_on_player_left(int player_num) {
    // A loss during boarding leaves the lists alone; walk_to_wait_positions and board_next pass
    // over ids whose character is gone.
    if (is_Boarding) return;
    // His character is queued for freeing as this comes, or gone already.
    std::erase_if(Player_List, [player_num](ObjectId id) {
        auto* player = object_cast<Character_Player_Basic>(id);
        // The order of the tests matters: a freed character gives null, and only a live one may be
        // asked for more. Dead ids of other players go as well.
        return !player || player->is_queued_for_deletion() || player->Player_Num == player_num;
    });
    std::erase(Player_Ready_List, player_num);
    update_ready_counter();
    // A departure can complete the squad: with two of three ready, the third one leaving makes it
    // two of two, provided Network_Player_List has shrunk by then.
    test_ready();
}

// Acts on the change to ready, not on the state: further calls with a full count stop at the
// is_Ready check, and a player stepping out clears the flag so that the next full count fires
// again. The empty test keeps zero ready out of zero listed from passing as a full squad.
void Helicopter::test_ready() {
    const bool all_in = !Player_Ready_List.empty() && int(Player_Ready_List.size()) == online_player_count();
    if (!all_in) {
        is_Ready = false;
        return;
    }
    if (is_Ready) return;
    is_Ready = true;
    // Clients reach this point too and keep only the flag; they board when the host's message
    // arrives.
    if (NetWorkManager* net = NetWorkManager::get_online(); net && net->is_Server) start_boarding();
}

void Helicopter::_on_Boarding_Area_body_entered(Node* body) {
    if (!body || !body->is_in_group("Player")) return;
    if (Global* global = Global::get()) global->signal_player_in_boarding_area.emit(this);
}

// ---- door, propeller, take-off -----------------------------------------------------------

void Helicopter::open_door() {
    if (!NetWorkManager::mirror_from_host(this, "open_door", Array())) return;
    // Makes _physics_process ask for the door only once, as the animation outlasts many steps.
    is_Door_Opening = true;
    if (AnimationPlayer* door = animation("Door_AnimationPlayer")) door->play("Open_Door");
    log_info("直升机开门");
}

void Helicopter::close_door() {
    if (!NetWorkManager::mirror_from_host(this, "close_door", Array())) return;
    // Backwards play ends with the same signal as the opening, and the handler tells the two apart
    // by is_Door_Open.
    if (AnimationPlayer* door = animation("Door_AnimationPlayer")) door->play_backwards("Open_Door");
    log_info("直升机关门");
}

// Ignores the animation's name, as the door has a single one, and goes by state. Parked, the first
// end sets is_Door_Open, which lets board_step begin; the second, after close_door, finds it set
// and starts the take-off. In a drop-in the end matters only once Player_has_Droped is set, and a
// client leaves the flying off to the host.
void Helicopter::_on_Door_animation_finished(const String&) {
    if (Mode == Enter_Map) {
        if (Player_has_Droped && !NetWorkManager::is_client()) play_hover_out_anim();
        return;
    }
    if (!is_Door_Open) {
        is_Door_Open = true;
        return;
    }
    spawn(take_off_sequence());
}

// Runs as a coroutine so the steps can wait for one another: propeller start-up, then the full
// spin with the looped sound, and 0.8 seconds later the climb. Without a propeller it goes
// straight on to the flight sound.
Task Helicopter::take_off_sequence() {
    auto* propeller = dynamic_cast<AnimatedSprite*>(get_node_or_null("Helicopter_Sprite/Propeller"));
    if (propeller) {
        propeller->play("Begin");
        play_sound("Launch_Sound", LAUNCH_SOUND, false);
        co_await signal(propeller->signal_animation_finished);
        propeller->play("default");
    }
    play_sound("Flight_Sound", FLIGHT_SOUND, true);
    co_await timer_wait(0.8);
    if (AnimationPlayer* main = animation("AnimationPlayer")) main->play("Take_off");
}

// The ride home plays Take_off too, but only the base has a mission to start; a return is closed
// by the summary opened in boarding_Back_to_Base.
void Helicopter::change_map() {
    if (Mode != Base) return;
    Character_Player_Control* own = local_player();
    if (own) own->out_prepare();
    if (is_Teach_Mission) {
        signal_mission_objective_completed.emit("Leave_Base_Helicopter");
        is_Teach_Mission = false;
        return;
    }
    Timer* countdown = own ? dynamic_cast<Timer*>(own->get_node_or_null("StarMissionCountdown")) : nullptr;
    if (countdown) {
        countdown->start();
        // The countdown replaces the direct start below, which serves a player without one or no
        // player at all.
        return;
    }
    log_warning("玩家缺少出发倒计时，直接开始任务");
    if (Global* global = Global::get()) global->start_mission();
}

void Helicopter::dead() {
    // The flight sound loops, so it is stopped at once. queue_free takes the node away later,
    // which allows this to run from a signal of one of its own children.
    if (auto* flight = dynamic_cast<AudioStreamPlayer2D*>(get_node_or_null("Flight_Sound"))) flight->stop();
    queue_free();
}

void Helicopter::_on_AnimationPlayer_animation_finished(const String& anim_name) {
    // Hover01 and Take_off report their end here too and are ignored.
    if (anim_name == "Hover02") dead();
}

// ---- parts -------------------------------------------------------------------------------

Character_Player_Control* Helicopter::local_player() {
    Global* global = Global::get();
    return global ? global->get_player() : nullptr;
}

// Starts the timer before handing out its signal, so the caller should await the result at once.
// One Timer serves these waits: a second wait begun during the first would restart it.
SignalAwaiter<> Helicopter::timer_wait(double seconds) {
    Timer* t = timer("Timer");
    if (!t) {
        // Never comes: the sequence stays where it is rather than rushing on.
        log_warning("直升机缺少计时器");
        static Signal<> never;
        return signal(never);
    }
    t->start(seconds);
    return signal(t->signal_timeout);
}

AnimationPlayer* Helicopter::animation(const char* name) const {
    return dynamic_cast<AnimationPlayer*>(get_node_or_null(name));
}

Timer* Helicopter::timer(const char* name) const { return dynamic_cast<Timer*>(get_node_or_null(name)); }

void Helicopter::play_sound(const char* player, const char* file, bool loop) {
    play_stream(dynamic_cast<AudioStreamPlayer2D*>(get_node_or_null(player)), load_audio_stream(file, loop));
}

}  // namespace ff::game
