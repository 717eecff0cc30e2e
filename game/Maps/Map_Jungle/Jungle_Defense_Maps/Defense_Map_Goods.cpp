/*
 * Carries one crate from its making to its blast. set_resources draws a kind, works out the amount
 * from the threat level and, on an online host, sends both to the clients, where set_resources_net
 * checks them before showing them. An enemy entering the area leads to dead, which sends word to
 * the clients and runs dead_real. That sets is_Dead, emits the signal the map counts losses by,
 * and leaves the blast and the freeing to the next frame.
 */
#include "game/Maps/Map_Jungle/Jungle_Defense_Maps/Defense_Map_Goods.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Rng.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/Character_Enemy.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"
#include "game/Network/NetWorkManager.h"

#include <algorithm>

namespace ff::game {

FF_IMPLEMENT_CLASS(Defense_Map_Goods)

namespace {
namespace L = Collision_Layers;
constexpr Color CRATE_COLOR = Color::from_rgba8(150, 110, 60);
constexpr Vector2 ICON_AT{0, -8};
constexpr Vector2 LABEL_AT{-48, -64};
constexpr Vector2 LABEL_SIZE{96, 24};
constexpr double SHOW_SECONDS = 0.4;
// Amount steps: threat level 6 or less, up to 12, up to 18, above.
constexpr int THREAT_STEPS[] = {6, 12, 18};

int threat_level() {
    const Global* global = Global::get();
    return global ? global->Threat_level : 0;
}

int threat_step(int threat) {
    int step = 0;
    // Each bound passed adds one: threat 6 gives 0, 7 gives 1, 13 gives 2 and 19 gives 3.
    for (int top : THREAT_STEPS) step += threat > top;
    return step;
}

// Null offline and on a client, so a message guarded by it leaves the host only.
NetWorkManager* online_host() {
    NetWorkManager* net = NetWorkManager::get_online();
    return net && net->is_Server ? net : nullptr;
}
}  // namespace

void Defense_Map_Goods::bind(ClassInfo& c) {
    c.property("Resources", &Defense_Map_Goods::Resources);
    c.property("Resources_Num", &Defense_Map_Goods::Resources_Num);
    c.signal("dead", &Defense_Map_Goods::signal_dead);
    c.method("set_resources", &Defense_Map_Goods::set_resources, CALL_SCRIPT);
    // This and dead_real are called by name in remote_rpc, so the strings here and there must stay
    // the same.
    c.method("set_resources_net", &Defense_Map_Goods::set_resources_net, CALL_FROM_HOST);
    c.method("dead", &Defense_Map_Goods::dead, CALL_SCRIPT);
    c.method("dead_real", &Defense_Map_Goods::dead_real, CALL_FROM_HOST);
    c.method("_on_Area2D_body_entered", &Defense_Map_Goods::on_Area_body_entered, CALL_SCRIPT);
}

Defense_Map_Goods::Defense_Map_Goods() { set_name("Defense_Map_Goods"); }

Node* Defense_Map_Goods::build() {
    auto* crate = new Defense_Map_Goods();
    // On no layer: enemies walk into it rather than against it, and shots pass.
    crate->set_collision_layer(0);
    crate->set_collision_mask(L::bit(L::GROUND) | L::bit(L::PLATFORM));
    crate->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(SIZE));
    Fixture_Parts::add_box(crate, "Crate", SIZE, CRATE_COLOR);
    Fixture_Parts::add_picture(crate, "Icon", icon_of("Coin"), ICON_AT);
    auto* label = crate->add_new<Label>("Number_Label");
    label->set_position(LABEL_AT);
    label->set_size(LABEL_SIZE);
    label->set_align(Label::ALIGN_CENTER);
    // The text is a bare number, so there is nothing to translate.
    label->set_translate(false);
    // Its mask holds the enemy layer alone, so players do not set off the touch handler.
    Fixture_Parts::add_area(crate, "Area2D", AREA_SIZE, {}, L::bit(L::ENEMY));
    crate->add_new<AnimationPlayer>("AnimationPlayer")
        ->add_animation("show", Fixture_Parts::pulse_animation("Crate", SHOW_SECONDS));
    return crate;
}

void Defense_Map_Goods::_ready() {
    RigidBody::_ready();
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Area2D")))
        area->signal_body_entered.connect(this, &Defense_Map_Goods::on_Area_body_entered);
    // Shows the starting values, one Coin, until a draw or the host's message replaces them.
    show_resources();
    if (auto* player = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) player->play("show");
}

bool Defense_Map_Goods::is_kind(const String& kind) {
    return std::find(KINDS.begin(), KINDS.end(), kind) != KINDS.end();
}

// Coins grow with the threat itself, the other kinds with its step. At threat 7 the step is 1, so
// a crate holds 1400 Coin, 3 Gem, or 2 of another kind.
int Defense_Map_Goods::amount_for(const String& kind, int threat) {
    if (kind == "Coin") return COIN_PER_THREAT * threat;
    const int step = threat_step(threat);
    return kind == "Gem" ? step + 2 : step + 1;
}

String Defense_Map_Goods::icon_of(const String& kind) {
    return cat("Picture/Maps/Defense_Map_Goods/Goods_", kind, ".png");
}

// The map calls this past its client branch, so in that path no client makes a draw of its own.
void Defense_Map_Goods::set_resources() {
    // The entries are listed by index, so a kind added to KINDS is not drawn until it is added
    // here too.
    Resources = Rng::global().pick(Array{KINDS[0], KINDS[1], KINDS[2], KINDS[3], KINDS[4]}).as_string();
    Resources_Num = amount_for(Resources, threat_level());
    show_resources();
    if (NetWorkManager* net = online_host())
        net->remote_rpc(this, "set_resources_net", Array{Resources, int64_t(Resources_Num)});
    log_info(cat(get_name(), " 货物：", Resources, " × ", Resources_Num));
}

void Defense_Map_Goods::set_resources_net(const String& resources, int num) {
    // A refused message leaves the crate as it was. The kind is checked against KINDS because
    // icon_of builds a picture path from it.
    if (!is_kind(resources) || num < 1 || num > MAX_AMOUNT) {
        log_warning(cat(get_name(), " 主机的货物无效：", resources, " × ", num, "，已忽略"));
        return;
    }
    Resources = resources;
    Resources_Num = num;
    show_resources();
    log_info(cat(get_name(), " 主机的货物：", Resources, " × ", Resources_Num));
}

void Defense_Map_Goods::show_resources() {
    if (auto* label = dynamic_cast<Label*>(get_node_or_null("Number_Label")))
        label->set_text(Variant(int64_t(Resources_Num)).as_string());
    if (auto* icon = dynamic_cast<Sprite*>(get_node_or_null("Icon"))) icon->set_texture_path(icon_of(Resources));
}

void Defense_Map_Goods::on_Area_body_entered(Node* body) {
    // A touch can still come between the destruction and the freeing a frame later, which is_Dead
    // stops. Clients leave the decision to the host and wait for dead_real.
    if (is_Dead || NetWorkManager::is_client() || !body || !body->is_in_group("Enemy")) return;
    auto* enemy = dynamic_cast<Character_Enemy*>(body);
    // The body of an enemy already dead does not cost a crate.
    if (!enemy || enemy->is_Dead) return;
    enemy->Dead();
    dead();
}

void Defense_Map_Goods::dead() {
    if (is_Dead || NetWorkManager::is_client()) return;
    // Sent before the local call, whose signal may end the mission on this side.
    if (NetWorkManager* net = online_host()) net->remote_rpc(this, "dead_real", Array());
    dead_real();
}

void Defense_Map_Goods::dead_real() {
    if (is_Dead) {
        log_warning(cat(get_name(), " 已被摧毁，重复的摧毁已忽略"));
        return;
    }
    // Set before the signal goes out, so a listener that calls back into dead or dead_real changes
    // nothing.
    is_Dead = true;
    log_info(cat(get_name(), " 被摧毁"));
    signal_dead.emit(this);
    // Hidden at once, since the node itself lives one more frame to place the blast.
    hide();
    spawn(explode_next_frame());
}

// The touch comes inside a physics step: the blast joins the scene after it.
Task Defense_Map_Goods::explode_next_frame() {
    co_await next_frame();
    if (Node* blast = Global::spawn_in_scene(EXPLOSION, get_global_position(), {}, false, this)) blast->call("play");
    queue_free();
}

}  // namespace ff::game
