// Moving focus with the keyboard or a pad: set neighbours first, else the
// nearest focusable control in the pressed direction. While a popup is open
// focus stays among its controls.
#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Control.h"
#include "engine/ui/Gui.h"

#include <cmath>
#include <limits>

namespace ff {

namespace {

// Paused controls (a HUD under the pause menu) are not moved to.
bool focusable(const Control* c) {
    return c && c->is_inside_tree() && c->get_focus_mode() == Control::FOCUS_ALL && c->is_visible_in_tree() &&
           c->can_process();
}

Vector2 screen_centre(const Control& c) { return c.get_screen_transform().xform(c.get_size() / 2); }

Vector2 direction(Side side) {
    switch (side) {
        case SIDE_LEFT:
            return {-1, 0};
        case SIDE_TOP:
            return {0, -1};
        case SIDE_RIGHT:
            return {1, 0};
        case SIDE_BOTTOM:
            break;
    }
    return {0, 1};
}

// A set path that leads nowhere usable is logged; the caller falls back.
Control* by_path(Control& from, const String& path) {
    if (path.empty()) return nullptr;
    auto* c = class_cast<Control>(from.get_node_or_null(path));
    if (!c) log_warning(cat("焦点邻居不存在: ", from.get_path(), " -> ", path));
    return focusable(c) ? c : nullptr;
}

// Sideways distance counts double: a control straight ahead beats a nearer
// one off to the side. Outside a 45-degree cone a control is not that way.
constexpr double SIDEWAYS_WEIGHT = 2.0;

}  // namespace

void Gui::focusable_in_order(Node* node, std::vector<Control*>& out) {
    for (Node* child : node->get_children()) {
        auto* item = class_cast<CanvasItem>(child);
        if (item && !item->is_visible()) continue;
        auto* c = class_cast<Control>(child);
        if (focusable(c)) out.push_back(c);
        focusable_in_order(child, out);
    }
}

Control* Gui::find_focus_neighbour(Control& from, Side side) {
    if (Control* set = by_path(from, from.get_focus_neighbour(side))) return set;
    std::vector<Control*> all;
    Node* scope = top_popup();
    focusable_in_order(scope ? scope : tree_.get_root(), all);
    const Vector2 origin = screen_centre(from), dir = direction(side);
    Control* best = nullptr;
    double best_score = std::numeric_limits<double>::infinity();
    for (Control* c : all) {
        if (c == &from) continue;
        const Vector2 d = screen_centre(*c) - origin;
        const double along = d.dot(dir), sideways = std::fabs(d.cross(dir));
        if (along <= 0 || sideways > along) continue;
        const double score = along * along + SIDEWAYS_WEIGHT * SIDEWAYS_WEIGHT * sideways * sideways;
        if (score < best_score) {
            best_score = score;
            best = c;
        }
    }
    return best;
}

Control* Gui::find_next_focus(Control& from, bool backward) {
    if (Control* set = by_path(from, backward ? from.get_focus_previous() : from.get_focus_next()))
        return set;
    std::vector<Control*> all;
    Node* scope = top_popup();
    focusable_in_order(scope ? scope : tree_.get_root(), all);
    if (all.empty()) return nullptr;
    const auto it = std::find(all.begin(), all.end(), &from);
    if (it == all.end()) return backward ? all.back() : all.front();
    const long n = long(all.size()), i = long(it - all.begin());
    Control* next = all[size_t(((backward ? i - 1 : i + 1) % n + n) % n)];
    return next == &from ? nullptr : next;
}

bool Gui::navigate(const InputEvent& event, Control& from) {
    static constexpr struct {
        const char* action;
        Side side;
    } DIRECTIONS[] = {
        {"ui_left", SIDE_LEFT}, {"ui_up", SIDE_TOP}, {"ui_right", SIDE_RIGHT}, {"ui_down", SIDE_BOTTOM}};
    Control* next = nullptr;
    for (const auto& d : DIRECTIONS)
        if (event.is_action_pressed(d.action, true)) next = find_focus_neighbour(from, d.side);
    if (event.is_action_pressed("ui_focus_next", true)) next = find_next_focus(from, false);
    if (event.is_action_pressed("ui_focus_prev", true)) next = find_next_focus(from, true);
    if (!next) return false;
    next->grab_focus();
    return true;
}

}  // namespace ff
