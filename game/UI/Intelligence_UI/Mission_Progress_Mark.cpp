/*
 * Draws a progress mark as a tinted picture, which build() sets up empty and set_mark() switches
 * between empty and filled.
 */
#include "game/UI/Intelligence_UI/Mission_Progress_Mark.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/Texture.h"

namespace ff::game {

FF_IMPLEMENT_CLASS(Mission_Progress_Mark)

void Mission_Progress_Mark::bind(ClassInfo& c) {
    c.property("is_Filled", &Mission_Progress_Mark::is_Filled);
    c.method("set_mark", &Mission_Progress_Mark::set_mark, CALL_SCRIPT);
}

Node* Mission_Progress_Mark::build() {
    auto* mark = new Mission_Progress_Mark();
    mark->set_custom_minimum_size(SIZE);
    mark->set_size(SIZE);
    mark->set_expand(true);
    // The mark takes no mouse input itself.
    mark->set_mouse_filter(MOUSE_FILTER_IGNORE);
    mark->set_texture(load_texture(EMPTY));
    mark->set_self_modulate(EMPTY_TINT);
    return mark;
}

Mission_Progress_Mark::Mission_Progress_Mark() { set_name("Mission_Progress_Mark"); }

// Flag, picture and tint change together here; writing is_Filled directly would leave the old
// picture on show.
void Mission_Progress_Mark::set_mark(bool flag) {
    is_Filled = flag;
    set_texture(load_texture(flag ? FILLED : EMPTY));
    set_self_modulate(flag ? FILLED_TINT : EMPTY_TINT);
}

}  // namespace ff::game
