#include "game/UI/Custom_Cursor.h"

#include "engine/render/Texture.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Cursor.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Custom_Cursor)

void Custom_Cursor::bind(ClassInfo& c) {
    c.method("show_crosshair", &Custom_Cursor::show_crosshair, CALL_SCRIPT);
    c.method("show_system_default_cursor", &Custom_Cursor::show_system_default_cursor, CALL_SCRIPT);
    c.method("click", &Custom_Cursor::click, CALL_SCRIPT);
}

Node* Custom_Cursor::build() {
    auto* cursor = new Custom_Cursor();
    cursor->add_new<Timer>("Click_Timer", CLICK_SECONDS, true);
    return cursor;
}

Custom_Cursor* Custom_Cursor::get() {
    const Global* global = Global::get();
    return global ? object_cast<Custom_Cursor>(global->Custom_Cursor) : nullptr;
}

Custom_Cursor::Custom_Cursor() : Node("Custom_Cursor") {}

void Custom_Cursor::_enter_tree() {
    Node::_enter_tree();
    if (Global* global = Global::get()) global->Custom_Cursor = get_instance_id();
}

void Custom_Cursor::_ready() {
    Node::_ready();
    if (auto* timer = dynamic_cast<Timer*>(get_node_or_null("Click_Timer")))
        timer->signal_timeout.connect(this, [this] {
            clicked_ = false;
            if (crosshair_) show_crosshair();
        });
}

void Custom_Cursor::click() {
    auto* timer = dynamic_cast<Timer*>(get_node_or_null("Click_Timer"));
    if (!crosshair_ || !timer) return;
    clicked_ = true;
    set_custom_mouse_cursor(load_texture(CROSSHAIR_FIRED), CROSSHAIR_FIRED_HOTSPOT);
    timer->start();
}

void Custom_Cursor::show_crosshair() {
    clicked_ = false;
    crosshair_ = true;
    set_custom_mouse_cursor(load_texture(CROSSHAIR), CROSSHAIR_HOTSPOT);
}

void Custom_Cursor::show_system_default_cursor() {
    clicked_ = false;
    crosshair_ = false;
    set_system_mouse_cursor();
}

}  // namespace ff::game
