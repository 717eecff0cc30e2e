/*
 * Guards a door with a solid barrier and a short line of speech. A player entering the detection
 * area is checked for Bar_VIP; a member gets the barrier switched off, and either way the matching
 * line is shown if the dog has not greeted since it last came on screen. The barrier and the
 * greeting are separate states: coming into view resets has_Greeted but never puts the barrier
 * back.
 */
#include "game/Character/NPC/Security_Dog.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/VisibilityNotifier2D.h"
#include "game/Building/Fixture_Parts.h"
#include "game/Character/NPC/Guard_Parts.h"
#include "game/Character/NPC/NPC_basic.h"
#include "game/Dialogue/Dialogue_System.h"
#include "game/Dialogue/NPC_Dialogue_System.h"
#include "game/Game_Data/Game_Data.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Security_Dog)

namespace {
using D = Security_Dog;
constexpr Vector2 FIGURE{56, 64};
constexpr Vector2 DETECTION{260, 120};
// Floor to slab: nothing climbs over it.
constexpr Vector2 BARRIER{16, 300};
constexpr Color BARRIER_COLOR = Color::from_rgba8(150, 40, 40, 160);
constexpr const char* PICTURE = "Picture/Character/NPC/Security_Dog.png";

}  // namespace

void Security_Dog::bind(ClassInfo& c) {
    c.property("NPC_Name", &D::NPC_Name);
    c.property("Dialogue_System", &D::Dialogue_System);
    c.property("has_Greeted", &D::has_Greeted);
    c.property("Dialogue_Map", &D::Dialogue_Map);
}

Node* Security_Dog::build() {
    auto* dog = new Security_Dog();
    Fixture_Parts::add_picture(dog, "Sprite", PICTURE, {0, -FIGURE.y / 2});
    // The block is centred on its position, so raising it by half its height makes it reach from
    // the floor at 0 up to -300, with its width running from x -56 to -40.
    Fixture_Parts::add_block(dog, "Barrier", BARRIER, {BARRIER_X, -BARRIER.y / 2}, BARRIER_COLOR);
    Guard_Parts::add_bubble(dog, FIGURE.y);
    Guard_Parts::add_detection_area(dog, DETECTION);
    Guard_Parts::add_screen_notifier(dog, FIGURE);
    return dog;
}

Security_Dog::Security_Dog()
    : Dialogue_Map(NPC_basic::one_line_themes(
          "Security_Dog", {{"Refused_Entry", "K_Security_Dog_1"}, {"Allow_Entry", "K_Security_Dog_2"}})) {
    set_name("Security_Dog");
}

void Security_Dog::_ready() {
    Node2D::_ready();
    Dialogue_System = get_node_as<NPC_Dialogue_System>("NPC_Dialogue_System");
    if (auto* area = get_node_as<Area>("Detection_Area"))
        area->signal_body_entered.connect(this, &D::on_body_entered);
    if (auto* seen = get_node_as<VisibilityNotifier2D>("VisibilityNotifier2D"))
        seen->signal_screen_entered.connect(this, &D::on_screen_entered);
}

bool Security_Dog::is_open() const {
    auto* shape = dynamic_cast<CollisionShape*>(get_node_or_null("Barrier/CollisionShape2D"));
    // A missing shape counts as open, since nothing is then there to block the way.
    return !shape || shape->is_disabled();
}

// Each machine's barrier follows its own player's membership.
void Security_Dog::on_body_entered(Node* body) {
    if (!Guard_Parts::is_player(body)) return;
    const GameData* data = GameData::get();
    // Without game data the player counts as a non-member, so the barrier stays up.
    const bool member = data && data->Bar_VIP;
    // Entered from inside a physics step: the shape goes at the frame's end.
    if (member) Fixture_Parts::set_area_enabled_deferred(get_node_or_null("Barrier"), false);
    // Checked only after the barrier is dealt with: a player refused earlier who returns as a
    // member while the dog is still in view gets the door opened without a second line.
    if (has_Greeted) return;
    has_Greeted = true;
    // The two zeros pick the first paragraph and its first line, the only ones one_line_themes
    // creates for a theme.
    const String key =
        ff::game::Dialogue_System::line_content(Dialogue_Map, member ? "Allow_Entry" : "Refused_Entry", 0, 0);
    if (Dialogue_System)
        Dialogue_System->display_dialogue_2(key, LINE_SECONDS);
    else
        log_warning("看门狗没有对话框");
}

// Resets on coming into view, where the guard chick resets on leaving it.
void Security_Dog::on_screen_entered() { has_Greeted = false; }

}  // namespace ff::game
