/*
 * Assembles the shared panel layout and hands back pointers to its parts, which remain children of
 * `ui`. Callers fill in the icon and the texts themselves.
 */
#include "game/UI/Notification_UI/Notice_Panel.h"

#include "engine/scene/AnimationPlayer.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace ff::game {

void place_on_back(Control& ui, Rect2 rect, Color back) {
    ui.set_rect(rect);
    ui.set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
    auto* backdrop = ui.add_new<ColorRect>("Back", "Back", back);
    backdrop->set_size(rect.size);
    backdrop->set_mouse_filter(Control::MOUSE_FILTER_IGNORE);
}

Notice_Panel build_notice_panel(Control& ui, Rect2 rect, Vector2 icon_size, double pad, Color back,
                                double line_height, double seconds) {
    Notice_Panel p;
    // The back is added first so that the icon and lines, added later, draw over it.
    place_on_back(ui, rect, back);
    p.icon = ui.add_new<TextureRect>("Icon");
    p.icon->set_rect(Rect2({pad, pad}, icon_size));
    p.icon->set_expand(true);
    // Padding lies left of the icon, between icon and text, and at the right edge: width 300, pad
    // 8 and a 48-wide icon give text_x 64 and text_w 228.
    const double text_x = 2 * pad + icon_size.x, text_w = rect.size.x - text_x - pad;
    p.line_1 = ui.add_new<Label>("Note_1");
    p.line_1->set_rect(Rect2(text_x, pad, text_w, line_height));
    p.line_2 = ui.add_new<Label>("Note_2");
    p.line_2->set_rect(Rect2(text_x, pad + line_height + 2, text_w, line_height));
    p.timer = ui.add_new<Timer>("Show_Timer", seconds, true);
    p.animation = ui.add_new<AnimationPlayer>("AnimationPlayer");
    return p;
}

}  // namespace ff::game
