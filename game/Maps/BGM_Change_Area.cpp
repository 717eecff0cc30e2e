/*
 * Listens for bodies entering a rectangle and passes a music state to the audio middleware. build
 * makes the area with its shape, _ready connects the entry signal, and the handler filters the
 * body before it sets the state. build leaves BGM_ID at 0, so whoever places the area has to set
 * it before an entry has any effect.
 */
#include "game/Maps/BGM_Change_Area.h"

#include "engine/audio/AudioEvents.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/Shape2D.h"
#include "game/Game_Data/Collision_Layers.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(BGM_Change_Area)

void BGM_Change_Area::bind(ClassInfo& c) {
    c.property("Group_ID", &BGM_Change_Area::Group_ID);
    c.property("BGM_ID", &BGM_Change_Area::BGM_ID);
    c.method("_on_BGM_Change_Area_body_entered", &BGM_Change_Area::_on_BGM_Change_Area_body_entered, CALL_SCRIPT);
}

BGM_Change_Area::BGM_Change_Area() { set_name("BGM_Change_Area"); }

Node* BGM_Change_Area::build(Vector2 size) {
    namespace L = Collision_Layers;
    auto* area = new BGM_Change_Area();
    area->set_collision_layer(0);
    area->set_collision_mask(L::bit(L::PLAYER));
    area->add_new<CollisionShape>("CollisionShape2D", Shape2D::rectangle(size));
    return area;
}

void BGM_Change_Area::_ready() {
    Area::_ready();
    signal_body_entered.connect(this, &BGM_Change_Area::_on_BGM_Change_Area_body_entered);
}

void BGM_Change_Area::_on_BGM_Change_Area_body_entered(Node* body) {
    const Global* global = Global::get();
    // The mask lets through whatever is on the player layer; comparing instance ids narrows that
    // to the one body Global holds as Player.
    if (!body || BGM_ID == 0 || !global || body->get_instance_id() != global->Player) return;
    if (AudioEvents* audio = AudioEvents::get())
        audio->set_state(Group_ID, BGM_ID);
    else
        log_warning("没有音频中间件，音乐状态未设置");
}

}  // namespace ff::game
