#include "game/UI/Custom_Cursor.h"

#include "engine/render/Texture.h"
#include "engine/ui/Cursor.h"
#include "game/Maps/Global.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Custom_Cursor)

void Custom_Cursor::bind(ClassInfo& c) {
    c.method("show_crosshair", &Custom_Cursor::show_crosshair, CALL_SCRIPT);
    c.method("show_system_default_cursor", &Custom_Cursor::show_system_default_cursor, CALL_SCRIPT);
}

Node* Custom_Cursor::build() { return new Custom_Cursor(); }

Custom_Cursor* Custom_Cursor::get() {
    const Global* global = Global::get();
    return global ? object_cast<Custom_Cursor>(global->Custom_Cursor) : nullptr;
}

Custom_Cursor::Custom_Cursor() : Node("Custom_Cursor") {}

void Custom_Cursor::_enter_tree() {
    Node::_enter_tree();
    if (Global* global = Global::get()) global->Custom_Cursor = get_instance_id();
}

void Custom_Cursor::show_crosshair() {
    crosshair_ = true;
    set_custom_mouse_cursor(load_texture(CROSSHAIR), CROSSHAIR_HOTSPOT);
}

void Custom_Cursor::show_system_default_cursor() {
    crosshair_ = false;
    set_system_mouse_cursor();
}

}  // namespace ff::game
