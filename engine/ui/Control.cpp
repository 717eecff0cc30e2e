/*
 * Computes a control's rect from anchors and margins, keeps it at or above a minimum size, and
 * answers focus, hit and theme queries. The stored truth is the anchor and margin of the four
 * sides: set_position and set_rect turn a wanted rect into margins, while the anchor and margin
 * setters go through update_layout. Both paths end in apply_rect, which re-anchors child controls
 * when the size changed. Focus and hover live in the tree's Gui, so those methods answer false or
 * do nothing outside a tree. Theme values are looked up on demand and not cached here.
 */
#include "engine/ui/Control.h"

#include "engine/core/ClassInfo.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Gui.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ff {

namespace {

// Fractions of the parent's size. The table rows below rely on this field order.
struct PresetAnchors {
    double l, t, r, b;
};

// Indexed by the LayoutPreset value, so the rows must stay in the enum's order.
constexpr PresetAnchors PRESETS[] = {
    {0, 0, 0, 0},      // TOP_LEFT
    {1, 0, 1, 0},      // TOP_RIGHT
    {0, 1, 0, 1},      // BOTTOM_LEFT
    {1, 1, 1, 1},      // BOTTOM_RIGHT
    {0, .5, 0, .5},    // CENTER_LEFT
    {.5, 0, .5, 0},    // CENTER_TOP
    {1, .5, 1, .5},    // CENTER_RIGHT
    {.5, 1, .5, 1},    // CENTER_BOTTOM
    {.5, .5, .5, .5},  // CENTER
    {0, 0, 0, 1},      // LEFT_WIDE
    {0, 0, 1, 0},      // TOP_WIDE
    {1, 0, 1, 1},      // RIGHT_WIDE
    {0, 1, 1, 1},      // BOTTOM_WIDE
    {0, .5, 1, .5},    // VCENTER_WIDE
    {.5, 0, .5, 1},    // HCENTER_WIDE
    {0, 0, 1, 1},      // FULL_RECT
};

PresetAnchors preset_anchors(Control::LayoutPreset p) {
    const int i = int(p);
    // A value outside the enum, such as -1 or 16, falls back to the top left row.
    return i >= 0 && i < int(std::size(PRESETS)) ? PRESETS[i] : PRESETS[0];
}

// Where a preset puts one axis of a rect of length `len` in `area`: two equal
// anchors at 0, 1 or between; different ones stretch it.
void place_axis(double a0, double a1, double area, double margin, double& pos, double& len) {
    // For an area of 200 and a margin of 10 the stretched axis gets pos 10 and len 180; the length
    // passed in is overwritten.
    if (a0 != a1) {
        pos = margin;
        // Margins that need more than the area, say 2 * 60 in 100, give 0 instead of a negative
        // length.
        len = std::max(0.0, area - 2 * margin);
    } else if (a0 <= 0) {
        pos = margin;
    } else if (a0 >= 1) {
        // The far edge ends `margin` short of the area: 200 - 50 - 10 puts a length of 50 at 140.
        pos = area - len - margin;
    } else {
        // Centred axes ignore the margin: a length of 50 in 200 starts at 75.
        pos = (area - len) / 2;
    }
}

// Keeps NaN and infinity out of the layout. NaN differs even from itself, so apply_rect would see
// a change on every call.
double finite_or(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// Checked per axis: (NaN, 5) with the fallback (1, 2) gives (1, 5).
Vector2 finite_or(Vector2 v, Vector2 fallback) {
    return {finite_or(v.x, fallback.x), finite_or(v.y, fallback.y)};
}

}  // namespace

FF_IMPLEMENT_CLASS(Control)

void Control::bind(ClassInfo& c) {
    c.property("position", &Control::get_position, &Control::set_position);
    c.property("size", &Control::get_size, &Control::set_size);
    c.property("scale", &Control::get_scale, &Control::set_scale);
    c.property("rotation", &Control::get_rotation, &Control::set_rotation);
    // The bound name differs from the C++ one: this is the custom minimum, not the combined one.
    c.property("rect_min_size", &Control::get_custom_minimum_size, &Control::set_custom_minimum_size);
    c.method("get_position", &Control::get_position, CALL_SCRIPT);
    c.method("set_position", &Control::set_position, CALL_SCRIPT | CALL_ANIMATION);
    c.method("get_size", &Control::get_size, CALL_SCRIPT);
    c.method("set_size", &Control::set_size, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_scale", &Control::set_scale, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_rotation", &Control::set_rotation, CALL_SCRIPT | CALL_ANIMATION);
    c.method("grab_focus", &Control::grab_focus, CALL_SCRIPT);
    c.method("release_focus", &Control::release_focus, CALL_SCRIPT);
    c.method("has_focus", &Control::has_focus, CALL_SCRIPT);
    c.signal("resized", &Control::signal_resized);
    c.signal("minimum_size_changed", &Control::signal_minimum_size_changed);
    c.signal("size_flags_changed", &Control::signal_size_flags_changed);
    c.signal("mouse_entered", &Control::signal_mouse_entered);
    c.signal("mouse_exited", &Control::signal_mouse_exited);
    c.signal("focus_entered", &Control::signal_focus_entered);
    c.signal("focus_exited", &Control::signal_focus_exited);
}

// Neither constructor delegates to the other, so both must make this connection, or hiding the
// control would not reach Gui and the parent.
Control::Control() { signal_visibility_changed.connect(this, &Control::on_visibility_changed); }

Control::Control(String name) : CanvasItem(std::move(name)) {
    signal_visibility_changed.connect(this, &Control::on_visibility_changed);
}

Control::~Control() = default;

// ---- the rect -----------------------------------------------------------------

Control* Control::get_parent_control() const { return class_cast<Control>(get_parent()); }

Vector2 Control::get_parent_area_size() const {
    const Control* p = get_parent_control();
    // Only the direct parent counts. Under a plain node the anchors are fractions of the logical
    // screen, even if a control lies further up.
    return p ? p->size_ : logical_size();
}

// The inverse of update_layout with the anchors held fixed. With x 20, width 100, anchors 0.5 and
// 1 in an area 400 wide, the left margin is 20 - 200 = -180 and the right one 120 - 400 = -280.
void Control::margins_from_rect(Vector2 pos, Vector2 size) {
    const Vector2 area = get_parent_area_size();
    margin_[SIDE_LEFT] = pos.x - anchor_[SIDE_LEFT] * area.x;
    margin_[SIDE_TOP] = pos.y - anchor_[SIDE_TOP] * area.y;
    margin_[SIDE_RIGHT] = pos.x + size.x - anchor_[SIDE_RIGHT] * area.x;
    margin_[SIDE_BOTTOM] = pos.y + size.y - anchor_[SIDE_BOTTOM] * area.y;
}

// A right anchor of 1 with margin -10 ends at 390 in a parent 400 wide and at 490 once it is 500
// wide. If the sides cross, end - begin is negative and apply_rect raises it to the minimum.
void Control::update_layout() {
    const Vector2 area = get_parent_area_size();
    const Vector2 begin(anchor_[SIDE_LEFT] * area.x + margin_[SIDE_LEFT],
                        anchor_[SIDE_TOP] * area.y + margin_[SIDE_TOP]);
    const Vector2 end(anchor_[SIDE_RIGHT] * area.x + margin_[SIDE_RIGHT],
                      anchor_[SIDE_BOTTOM] * area.y + margin_[SIDE_BOTTOM]);
    apply_rect(begin, end - begin);
}

// The one place the rect changes: the size never drops below the minimum,
// and children re-anchor when it changed.
void Control::apply_rect(Vector2 pos, Vector2 size) {
    // Growth to the minimum goes right and down, as pos is kept. The margins are not rewritten
    // here, so a later update_layout can return to the anchored size once the minimum allows it.
    const Vector2 min = get_combined_minimum_size();
    size.x = std::max(size.x, min.x);
    size.y = std::max(size.y, min.y);
    // Compared after the clamp and before the assignment: asking for less than the minimum on a
    // control already at it is no resize.
    const bool resized = size != size_, moved = pos != position_;
    position_ = pos;
    size_ = size;
    // The item transform depends on the position but not on the size, so a pure resize needs no
    // notice.
    if (moved) propagate_item_transform_changed(true);
    // Children are placed relative to this control and depend only on its size, so a plain move
    // stops here. This also ends the recursion.
    if (!resized) return;
    // A child's resize handler may add, move or free children: walk a copy
    // by id.
    std::vector<ObjectId> kids;
    for (Node* child : get_children())
        if (class_cast<Control>(child)) kids.push_back(child->get_instance_id());
    for (ObjectId id : kids) {
        auto* c = class_cast<Control>(object_from_id(id));
        // Skips a child that an earlier sibling's handler has freed or moved to another parent.
        if (c && c->get_parent() == this) c->update_layout();
    }
    // Runs after the children are laid out, so their resized signals come before this one. A
    // handler that changes the size again re-enters apply_rect.
    _size_changed();
    signal_resized.emit();
}

void Control::set_position(Vector2 p) {
    p = finite_or(p, position_);
    // Without new margins the next update_layout would put the control back at its old place.
    margins_from_rect(p, size_);
    apply_rect(p, size_);
}

void Control::set_size(Vector2 s) { set_rect(Rect2(position_, s)); }

void Control::set_rect(Rect2 r) {
    const Vector2 pos = finite_or(r.position, position_);
    Vector2 s = finite_or(r.size, size_);
    // Clamped before the margins are taken, so they describe the size really applied: asking for
    // 10 with a minimum of 40 stores margins for 40.
    const Vector2 min = get_combined_minimum_size();
    s.x = std::max(s.x, min.x);
    s.y = std::max(s.y, min.y);
    margins_from_rect(pos, s);
    apply_rect(pos, s);
}

void Control::set_global_position(Vector2 p) {
    const CanvasItem* parent = get_parent_item();
    const Transform2D to_parent =
        parent ? parent->get_global_item_transform().affine_inverse() : Transform2D();
    // The pivot turn and scale stay as they are: only the origin moves.
    const Vector2 shift = to_parent.xform(p) - to_parent.xform(get_global_position());
    set_position(position_ + shift);
}

Rect2 Control::get_global_rect() const {
    const Transform2D t = get_global_transform();
    // All four corners are needed because a turn can make any of them the extreme one: a 100 x 20
    // control turned by a quarter has a box of about 20 x 100.
    const Vector2 corners[4] = {t.xform({0, 0}), t.xform({size_.x, 0}), t.xform(size_),
                                t.xform({0, size_.y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect2(lo, hi - lo);
}

void Control::set_scale(Vector2 s) {
    scale_ = finite_or(s, scale_);
    propagate_item_transform_changed(true);
}

void Control::set_rotation(double radians) {
    rotation_ = finite_or(radians, rotation_);
    propagate_item_transform_changed(true);
}

void Control::set_pivot_offset(Vector2 p) {
    pivot_offset_ = finite_or(p, pivot_offset_);
    propagate_item_transform_changed(true);
}

Transform2D Control::get_transform() const {
    // With no turn or scale the pivot terms cancel, so the pivot can be left out.
    if (rotation_ == 0 && scale_ == Vector2(1, 1)) return Transform2D({1, 0}, {0, 1}, position_);
    Transform2D t = Transform2D::from(rotation_, Vector2(), scale_);
    // About the pivot: the pivot point stays where it is.
    t.origin = position_ + pivot_offset_ - t.basis_xform(pivot_offset_);
    return t;
}

Transform2D Control::get_screen_transform() const {
    Transform2D canvas;
    for (const Node* n = get_parent(); n; n = n->get_parent()) {
        // Parent items are already part of the global transform. The nearest ancestor that is no
        // CanvasItem decides the canvas: a layer gives its own transform, another node the tree's.
        // With no such ancestor, or such a plain node outside a tree, the canvas part stays the
        // identity.
        if (class_cast<CanvasItem>(const_cast<Node*>(n))) continue;
        if (const auto* layer = class_cast<CanvasLayer>(const_cast<Node*>(n)))
            canvas = layer->get_transform();
        else if (get_tree())
            canvas = get_canvas_transform(*get_tree());
        break;
    }
    return canvas * get_global_transform();
}

// ---- anchors and margins -----------------------------------------------------------

void Control::set_anchor(Side side, double anchor, bool keep_margin) {
    // Only non-finite values are refused; an anchor outside 0..1 is accepted.
    anchor = finite_or(anchor, anchor_[side]);
    const Vector2 area = get_parent_area_size();
    const double span = (side == SIDE_LEFT || side == SIDE_RIGHT) ? area.x : area.y;
    if (!keep_margin) {
        // Uses the old anchor, so it must run before anchor_ is replaced. Moving a left anchor
        // from 0 to 1 with margin 20 in an area of 400 gives the margin 20 - 400 = -380, and the
        // side stays at 20.
        const double edge = anchor_[side] * span + margin_[side];
        margin_[side] = edge - anchor * span;
    }
    anchor_[side] = anchor;
    update_layout();
}

void Control::set_margin(Side side, double offset) {
    margin_[side] = finite_or(offset, margin_[side]);
    update_layout();
}

void Control::set_anchors_preset(LayoutPreset preset, bool keep_margins) {
    // The four calls below each lay the control out, so with keep_margins handlers can see rects
    // in between.
    const PresetAnchors a = preset_anchors(preset);
    set_anchor(SIDE_LEFT, a.l, keep_margins);
    set_anchor(SIDE_TOP, a.t, keep_margins);
    set_anchor(SIDE_RIGHT, a.r, keep_margins);
    set_anchor(SIDE_BOTTOM, a.b, keep_margins);
}

void Control::set_margins_preset(LayoutPreset preset, double margin) {
    const PresetAnchors a = preset_anchors(preset);
    const Vector2 area = get_parent_area_size();
    const Vector2 min = get_combined_minimum_size();
    // Starts from the current size, raised to the minimum; place_axis replaces the length only on
    // stretched axes.
    Vector2 pos, size(std::max(size_.x, min.x), std::max(size_.y, min.y));
    place_axis(a.l, a.r, area.x, margin, pos.x, size.x);
    place_axis(a.t, a.b, area.y, margin, pos.y, size.y);
    // The margins are solved against the control's current anchors, which this method does not
    // change even if they differ from the preset's.
    margins_from_rect(pos, size);
    update_layout();
}

// FULL_RECT with margin 10 in a 400 x 300 parent gives margins 10, 10, -10, -10 and, if the
// minimum allows, a 380 x 280 rect.
void Control::set_anchors_and_margins_preset(LayoutPreset preset, double margin) {
    set_anchors_preset(preset);
    set_margins_preset(preset, margin);
}

// ---- minimum size and size flags ------------------------------------------------------

void Control::set_custom_minimum_size(Vector2 s) {
    s = finite_or(s, custom_minimum_size_);
    // Negative values become 0 before the comparison, so they cause no signal when the minimum is
    // already 0.
    s = {std::max(0.0, s.x), std::max(0.0, s.y)};
    if (s == custom_minimum_size_) return;
    custom_minimum_size_ = s;
    update_minimum_size();
}

Vector2 Control::get_combined_minimum_size() const {
    const Vector2 content = get_minimum_size();
    return {std::max(custom_minimum_size_.x, content.x), std::max(custom_minimum_size_.y, content.y)};
}

void Control::update_minimum_size() {
    // Can only grow the control: after the minimum drops, size_ stays until something sets it or
    // update_layout runs.
    apply_rect(position_, size_);
    // Emitted even if the size did not change, since a listener may care about a lower minimum as
    // well.
    signal_minimum_size_changed.emit();
}

void Control::set_h_size_flags(int flags) {
    // Setting the same flags again is silent, which spares listeners needless work.
    if (flags == h_size_flags_) return;
    h_size_flags_ = flags;
    signal_size_flags_changed.emit();
}

void Control::set_v_size_flags(int flags) {
    if (flags == v_size_flags_) return;
    v_size_flags_ = flags;
    signal_size_flags_changed.emit();
}

void Control::set_stretch_ratio(double ratio) {
    ratio = finite_or(ratio, stretch_ratio_);
    // Clamped before the comparison, so -1 on a ratio of 0 changes nothing and emits nothing.
    ratio = std::max(0.0, ratio);
    if (ratio == stretch_ratio_) return;
    stretch_ratio_ = ratio;
    signal_size_flags_changed.emit();
}

bool Control::get_clip_rect(Rect2& rect) const {
    // In the control's own pixels. When clipping is off, rect is left untouched, so callers must
    // check the result first.
    if (clip_contents_) rect = Rect2(Vector2(), size_);
    return clip_contents_;
}

// ---- input and focus ---------------------------------------------------------------

bool Control::has_point(Vector2 local) const { return Rect2(Vector2(), size_).has_point(local); }

void Control::accept_event() {
    if (SceneTree* t = get_tree()) Gui::get(*t).mark_handled();
}

bool Control::is_hovered() const {
    // Without a tree or a Gui nothing counts as hovered.
    const Gui* gui = get_tree() ? Gui::find(*get_tree()) : nullptr;
    return gui && gui->get_hovered() == this;
}

void Control::set_focus_mode(FocusMode m) {
    focus_mode_ = m;
    // grab_focus checks the mode only when focus is taken, so focus already held has to be dropped
    // here.
    if (m == FOCUS_NONE && has_focus()) release_focus();
}

void Control::grab_focus() {
    // The request is dropped silently, not kept for later: a call made before the control enters
    // the tree has no effect.
    if (!get_tree() || focus_mode_ == FOCUS_NONE || !is_visible_in_tree()) return;
    Gui::get(*get_tree()).set_focus(this);
}

void Control::release_focus() {
    // The check keeps this from clearing another control's focus. It also proves that get_tree()
    // is not null, as has_focus is false without a tree.
    if (has_focus()) Gui::get(*get_tree()).set_focus(nullptr);
}

bool Control::has_focus() const { return get_focus_owner() == this; }

Control* Control::get_focus_owner() const {
    const Gui* gui = get_tree() ? Gui::find(*get_tree()) : nullptr;
    return gui ? gui->get_focus_owner() : nullptr;
}

// ---- the tree -------------------------------------------------------------------

void Control::_enter_tree() {
    CanvasItem::_enter_tree();
    // Called only so that the tree has its Gui; the result is not needed.
    Gui::get(*get_tree());
    // The parent area may differ from the one used while the control was outside the tree, so the
    // rect is recomputed before the parent hears of the child.
    update_layout();
    notify_parent_children_changed();
}

void Control::_exit_tree() {
    // Dereferences get_tree() unchecked, so it must run while the control still has its tree,
    // ahead of the base class's exit.
    if (Gui* gui = Gui::find(*get_tree())) gui->control_gone(*this);
    notify_parent_children_changed();
    CanvasItem::_exit_tree();
}

void Control::on_visibility_changed() {
    // Tests the whole chain of parents: a control shown under a hidden parent is still reported as
    // gone.
    if (get_tree() && !is_visible_in_tree())
        if (Gui* gui = Gui::find(*get_tree())) gui->control_gone(*this);
    // Only this control's own change concerns its parent's layout.
    notify_parent_children_changed();
}

void Control::notify_parent_children_changed() {
    if (Control* p = get_parent_control()) p->_child_controls_changed();
}

// ---- theme --------------------------------------------------------------------

const ThemeRef& Control::get_effective_theme() const {
    // The walk ends at the first parent that is not a control, so themes above a plain node are
    // not inherited. The result refers to the owner's theme_ member, not a copy.
    for (const Control* c = this; c; c = c->get_parent_control())
        if (c->theme_) return c->theme_;
    return Theme::get_default();
}

String Control::get_theme_type() const { return theme_type_.empty() ? get_class_info().name() : theme_type_; }

// These setters only store the value, replacing an earlier one of that name; no signal or new
// layout follows.
void Control::add_color_override(const String& name, Color c) { color_overrides_[name] = c; }
void Control::add_constant_override(const String& name, int v) { constant_overrides_[name] = v; }
void Control::add_font_size_override(const String& name, int v) { font_size_overrides_[name] = v; }
void Control::add_font_override(const String& name, const String& face) { font_overrides_[name] = face; }
void Control::add_stylebox_override(const String& name, StyleBoxRef box) {
    // A null box removes the override. Stored as null, it would be returned by lookup as a hit and
    // hide the theme's box.
    if (box)
        stylebox_overrides_[name] = std::move(box);
    else
        stylebox_overrides_.erase(name);
}

// Override, then the effective theme and the default one; in each, the given
// type or else the theme type and the class chain's names.
template <class T, class F>
T Control::lookup(const std::unordered_map<String, T>& overrides, const String& name, const String& type,
                  F find, T fallback) const {
    const auto o = overrides.find(name);
    // Overrides are keyed by name alone, so one wins even when the caller asks for another type.
    if (o != overrides.end()) return o->second;
    const ThemeRef& own = get_effective_theme();
    const ThemeRef& def = Theme::get_default();
    // When the effective theme is the default one, the second slot is null so it is not searched
    // twice.
    const Theme* themes[2] = {own.get(), own == def ? nullptr : def.get()};
    for (const Theme* theme : themes) {
        if (!theme) continue;
        if (!type.empty()) {
            if (const T* v = find(*theme, name, type)) return *v;
            // A given type is matched exactly, without the class chain, but the next theme is
            // still tried.
            continue;
        }
        if (!theme_type_.empty())
            if (const T* v = find(*theme, name, theme_type_)) return *v;
        // Goes from the most derived class up to Control. A theme is searched through the whole
        // chain before the next, so a "Control" entry in the control's own theme beats a more
        // specific one in the default theme.
        for (const ClassInfo* ci = &get_class_info(); ci; ci = ci->parent()) {
            if (const T* v = find(*theme, name, ci->name())) return *v;
            // Classes above Control are not theme types; checked after the lookup so that
            // "Control" itself is tried.
            if (ci == &Control::class_info_static()) break;
        }
    }
    return fallback;
}

Color Control::get_color(const String& name, const String& type) const {
    return lookup<Color>(
        color_overrides_, name, type,
        [](const Theme& t, const String& n, const String& ty) { return t.find_color(n, ty); }, Color());
}

int Control::get_constant(const String& name, const String& type) const {
    return lookup<int>(
        constant_overrides_, name, type,
        [](const Theme& t, const String& n, const String& ty) { return t.find_constant(n, ty); }, 0);
}

// The last resort is the effective theme's default size, not that of the default theme.
int Control::get_font_size(const String& name, const String& type) const {
    return lookup<int>(
        font_size_overrides_, name, type,
        [](const Theme& t, const String& n, const String& ty) { return t.find_font_size(n, ty); },
        get_effective_theme()->get_default_font_size());
}

String Control::get_font(const String& name, const String& type) const {
    return lookup<String>(
        font_overrides_, name, type,
        [](const Theme& t, const String& n, const String& ty) { return t.find_font(n, ty); },
        get_effective_theme()->get_default_font());
}

StyleBoxRef Control::get_stylebox(const String& name, const String& type) const {
    // One shared object for every miss, so callers must not modify what they get.
    static const StyleBoxRef empty = std::make_shared<StyleBoxEmpty>();
    return lookup<StyleBoxRef>(
        stylebox_overrides_, name, type,
        [](const Theme& t, const String& n, const String& ty) { return t.find_stylebox(n, ty); }, empty);
}

bool Control::has_stylebox(const String& name, const String& type) const {
    // Passes null as the fallback, since get_stylebox's empty box would hide a miss. An override
    // on this control counts as having one.
    return lookup<StyleBoxRef>(
               stylebox_overrides_, name, type,
               [](const Theme& t, const String& n, const String& ty) { return t.find_stylebox(n, ty); },
               nullptr) != nullptr;
}

}  // namespace ff
