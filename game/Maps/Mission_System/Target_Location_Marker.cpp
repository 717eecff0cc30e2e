/*
 * Builds a flag with a label, a short entrance animation and a detection area, and turns a
 * player's entry into a text signal. build() names the children; _ready() finds them by those
 * names, hides an empty label, connects the area and plays the animation. Player_Reach_Mode is
 * read at each entry, so it can still be changed after the marker has joined the scene.
 */
#include "game/Maps/Mission_System/Target_Location_Marker.h"

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationPlayer.h"
#include "engine/ui/Label.h"
#include "game/Game_Data/Collision_Layers.h"

#include <memory>

namespace ff::game {

FF_IMPLEMENT_CLASS(Target_Location_Marker)

namespace {
constexpr const char* FLAG_PICTURE = "Picture/Maps/Mission_System/Target_Location_Marker.png";
// The flag stands on the marked point; its label hangs under the point.
constexpr Vector2 FLAG_OFFSET{0, -24};
// Starts 80 to the left and is 160 wide, so it is centred on the marked point, 6 below it.
constexpr Rect2 LABEL_RECT{-80, 6, 160, 24};
constexpr double SHOW_SECONDS = 0.4;
constexpr double SHOW_RISE = 16;

// The flag drops in from a little above and fades in.
AnimationRef show_animation() {
    auto anim = std::make_shared<Animation>();
    anim->length = SHOW_SECONDS;
    // The track path is the name build() gives the picture; renaming that node means changing both
    // tracks.
    const int at = anim->add_value_track("Sprite", "position");
    // Begins at y -40 (-24 - 16) and ends at -24, the same place build() sets, so the flag rests
    // there after the animation.
    anim->insert_value_key(at, 0, Variant(FLAG_OFFSET - Vector2(0, SHOW_RISE)));
    anim->insert_value_key(at, SHOW_SECONDS, Variant(FLAG_OFFSET));
    const int tint = anim->add_value_track("Sprite", "modulate");
    // White at both keys, so only the alpha changes and the picture keeps its colours.
    anim->insert_value_key(tint, 0, Variant(Color(1, 1, 1, 0)));
    anim->insert_value_key(tint, SHOW_SECONDS, Variant(Color(1, 1, 1, 1)));
    return anim;
}
}  // namespace

void Target_Location_Marker::bind(ClassInfo& c) {
    c.property("Player_Reach_Mode", &Target_Location_Marker::Player_Reach_Mode);
    c.method("set_text", &Target_Location_Marker::set_text, CALL_SCRIPT);
    c.signal("Reach_Target_Location", &Target_Location_Marker::signal_Reach_Target_Location);
}

Node* Target_Location_Marker::build() {
    namespace L = Collision_Layers;
    auto* marker = new Target_Location_Marker();
    auto* flag = marker->add_new<Sprite>("Sprite");
    flag->set_texture_path(FLAG_PICTURE);
    flag->set_centered(true);
    flag->set_position(FLAG_OFFSET);
    auto* label = marker->add_new<Label>("Target_Label");
    label->set_rect(LABEL_RECT);
    label->set_align(Label::ALIGN_CENTER);
    marker->add_new<AnimationPlayer>("AnimationPlayer")->add_animation("show", show_animation());
    auto* area = marker->add_new<Area>("Area2D");
    // On no layer itself, the area is not found by other areas or bodies; it only looks for those
    // in its mask.
    area->set_collision_layer(0);
    // A rolling or hidden player still arrives.
    area->set_collision_mask(L::bit(L::PLAYER) | L::bit(L::DODGING_PLAYER) | L::bit(L::HIDDEN_PLAYER));
    auto* shape = area->add_new<CollisionShape>("CollisionShape2D");
    shape->set_shape(Shape2D::rectangle({AREA_SIZE, AREA_SIZE}));
    // Raises the centred 64 by 64 square by 32, so it spans y -64 to 0 and stands on the marked
    // point.
    shape->set_position({0, -AREA_SIZE / 2});
    return marker;
}

Target_Location_Marker::Target_Location_Marker() { set_name("Target_Location_Marker"); }

void Target_Location_Marker::_ready() {
    Node2D::_ready();
    Target_Label = dynamic_cast<Label*>(get_node_or_null("Target_Label"));
    // Text given before this moment keeps the label visible; only an empty one is hidden.
    if (Target_Label && Target_Label->get_text().empty()) Target_Label->hide();
    if (auto* area = dynamic_cast<Area*>(get_node_or_null("Area2D")))
        area->signal_body_entered.connect(this, &Target_Location_Marker::_on_Area2D_body_entered);
    if (auto* animation = dynamic_cast<AnimationPlayer*>(get_node_or_null("AnimationPlayer"))) animation->play("show");
}

// Set before or after the marker is ready; the label shows either way.
void Target_Location_Marker::set_text(const Variant& text) {
    // Before _ready() the pointer is still null, but build() has already attached the label, so it
    // can be found by name.
    if (!Target_Label) Target_Label = dynamic_cast<Label*>(get_node_or_null("Target_Label"));
    if (!Target_Label) return;
    Target_Label->set_text(text.as_string());
    Target_Label->show();
}

void Target_Location_Marker::_on_Area2D_body_entered(Node* body) {
    // The mask selects by layer and the group test then confirms a player. Nothing is switched off
    // afterwards, so leaving and entering again reports again.
    if (!Player_Reach_Mode || !body || !body->is_in_group("Player")) return;
    signal_Reach_Target_Location.emit("Reach_Target_Location");
}

}  // namespace ff::game
