// Control: the base of every interface element. Its rect lies in its parent
// control's pixels (or, with no control parent, in the canvas: the logical
// 1280x720 screen for a control under a CanvasLayer). Each side sits at an
// anchor (0..1 of the parent's size) plus a margin in pixels, so anchored
// sides follow when the parent is resized. Input reaches controls through
// Gui (engine/ui/Gui.h), which the first control entering a tree installs.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/CanvasItem.h"
#include "engine/ui/Side.h"
#include "engine/ui/StyleBox.h"
#include "engine/ui/Theme.h"

#include <memory>
#include <unordered_map>

namespace ff {

class InputEvent;
class Gui;

class Control : public CanvasItem {
    FF_CLASS(Control, CanvasItem)
public:
    enum LayoutPreset {
        PRESET_TOP_LEFT,
        PRESET_TOP_RIGHT,
        PRESET_BOTTOM_LEFT,
        PRESET_BOTTOM_RIGHT,
        PRESET_CENTER_LEFT,
        PRESET_CENTER_TOP,
        PRESET_CENTER_RIGHT,
        PRESET_CENTER_BOTTOM,
        PRESET_CENTER,
        PRESET_LEFT_WIDE,
        PRESET_TOP_WIDE,
        PRESET_RIGHT_WIDE,
        PRESET_BOTTOM_WIDE,
        PRESET_VCENTER_WIDE,
        PRESET_HCENTER_WIDE,
        PRESET_FULL_RECT,
    };
    // How a container places the control in the room it gives it.
    enum SizeFlags {
        SIZE_SHRINK_BEGIN = 0,
        SIZE_FILL = 1,
        SIZE_EXPAND = 2,  // takes a share (stretch ratio) of the spare room
        SIZE_EXPAND_FILL = 3,
        SIZE_SHRINK_CENTER = 4,
        SIZE_SHRINK_END = 8,
    };
    // STOP takes a mouse event; PASS takes it and hands it on to the parent
    // controls too; IGNORE lets it through to whatever lies below.
    enum MouseFilter { MOUSE_FILTER_STOP, MOUSE_FILTER_PASS, MOUSE_FILTER_IGNORE };
    // CLICK: focus by mouse only; ALL: by mouse and by keyboard or pad.
    enum FocusMode { FOCUS_NONE, FOCUS_CLICK, FOCUS_ALL };

    static void bind(ClassInfo& c);

    Control();
    explicit Control(String name);
    ~Control() override;

    // ---- the rect, in the parent's pixels ----
    Vector2 get_position() const { return position_; }
    void set_position(Vector2 p);
    Vector2 get_size() const { return size_; }
    // Never below the combined minimum size.
    void set_size(Vector2 s);
    Vector2 get_end() const { return position_ + size_; }
    Rect2 get_rect() const { return Rect2(position_, size_); }
    void set_rect(Rect2 r);
    // In the canvas's pixels (layer or world), through every parent item.
    Vector2 get_global_position() const { return get_global_transform().origin; }
    void set_global_position(Vector2 p);
    // The axis-aligned box around the control in the canvas's pixels.
    Rect2 get_global_rect() const;

    // Turned and scaled about pivot_offset (control pixels); the rect and the
    // layout ignore both, as they only change how the control is drawn and hit.
    Vector2 get_scale() const { return scale_; }
    void set_scale(Vector2 s);
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians);
    Vector2 get_pivot_offset() const { return pivot_offset_; }
    void set_pivot_offset(Vector2 p);

    // Control -> parent item.
    Transform2D get_transform() const;
    Transform2D get_item_transform() const override { return get_transform(); }
    // Control -> its canvas (the layer, or the world under the camera).
    Transform2D get_global_transform() const { return get_global_item_transform(); }
    // Control -> logical screen pixels, through the canvas layer or the camera.
    Transform2D get_screen_transform() const;

    // ---- anchors and margins ----
    double get_anchor(Side side) const { return anchor_[side]; }
    // keep_margin: the side keeps its margin and moves with the anchor;
    // otherwise the margin changes so the side stays where it is.
    void set_anchor(Side side, double anchor, bool keep_margin = false);
    double get_margin(Side side) const { return margin_[side]; }
    void set_margin(Side side, double offset);
    // Anchors only; the rect stays unless keep_margins.
    void set_anchors_preset(LayoutPreset preset, bool keep_margins = false);
    // Margins for the current size placed as the preset says, `margin` pixels
    // in from the parent's edges.
    void set_margins_preset(LayoutPreset preset, double margin = 0);
    void set_anchors_and_margins_preset(LayoutPreset preset, double margin = 0);
    // The size the anchors are fractions of.
    Vector2 get_parent_area_size() const;
    Control* get_parent_control() const;

    // ---- minimum size ----
    Vector2 get_custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vector2 s);
    // What the content needs (text, a picture, children in a container).
    virtual Vector2 get_minimum_size() const { return Vector2(); }
    // The larger of the two, per axis.
    Vector2 get_combined_minimum_size() const;
    // A subclass calls this when what get_minimum_size returns has changed:
    // the size grows if it must and minimum_size_changed is emitted.
    void update_minimum_size();

    // ---- for containers ----
    int get_h_size_flags() const { return h_size_flags_; }
    void set_h_size_flags(int flags);
    int get_v_size_flags() const { return v_size_flags_; }
    void set_v_size_flags(int flags);
    double get_stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(double ratio);

    // ---- input ----
    MouseFilter get_mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }
    // Whether a point in the control's own pixels is on it.
    virtual bool has_point(Vector2 local) const;
    // Called from _gui_input: the event stops here and is marked handled.
    void accept_event();
    // Whether the mouse is over this control (as Gui last saw it).
    bool is_hovered() const;

    // ---- focus ----
    FocusMode get_focus_mode() const { return focus_mode_; }
    // FOCUS_NONE on the focused control drops its focus.
    void set_focus_mode(FocusMode m);
    // Only a visible control in a tree whose focus mode is not NONE takes focus.
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    // The focused control of this control's tree, if any.
    Control* get_focus_owner() const;
    // Node paths, relative to this control; empty: the nearest control that way.
    const String& get_focus_neighbour(Side side) const { return focus_neighbour_[side]; }
    void set_focus_neighbour(Side side, const String& path) { focus_neighbour_[side] = path; }
    // Empty: the next focusable control in tree order.
    const String& get_focus_next() const { return focus_next_; }
    void set_focus_next(const String& path) { focus_next_ = path; }
    const String& get_focus_previous() const { return focus_previous_; }
    void set_focus_previous(const String& path) { focus_previous_ = path; }

    // ---- drawing ----
    bool is_clipping_contents() const { return clip_contents_; }
    // The control and its children draw only inside the control's rect.
    void set_clip_contents(bool on) { clip_contents_ = on; }
    bool get_clip_rect(Rect2& rect) const override;

    // ---- theme ----
    const ThemeRef& get_theme() const { return theme_; }
    // Null: the nearest control parent's, else the default theme.
    void set_theme(ThemeRef theme) { theme_ = std::move(theme); }
    // The theme the lookups use.
    const ThemeRef& get_effective_theme() const;
    // The type lookups start at when they are given none: set_theme_type's,
    // else the class name. A lookup then tries each base class's name.
    String get_theme_type() const;
    void set_theme_type(const String& type) { theme_type_ = type; }
    // An override on this control wins over every theme.
    void add_color_override(const String& name, Color c);
    void add_constant_override(const String& name, int v);
    void add_font_size_override(const String& name, int v);
    void add_font_override(const String& name, const String& face);
    void add_stylebox_override(const String& name, StyleBoxRef box);
    // Empty type: get_theme_type(). Not found anywhere: white, 0, the
    // theme's default size and face, an empty box (never null).
    Color get_color(const String& name, const String& type = String()) const;
    int get_constant(const String& name, const String& type = String()) const;
    int get_font_size(const String& name, const String& type = String()) const;
    String get_font(const String& name, const String& type = String()) const;
    StyleBoxRef get_stylebox(const String& name, const String& type = String()) const;
    bool has_stylebox(const String& name, const String& type = String()) const;

    // ---- signals ----
    Signal<> signal_resized;
    Signal<> signal_minimum_size_changed;
    Signal<> signal_size_flags_changed;
    Signal<> signal_mouse_entered;
    Signal<> signal_mouse_exited;
    Signal<> signal_focus_entered;
    Signal<> signal_focus_exited;

protected:
    // Mouse and touch events arrive with their positions in the control's own
    // pixels; keys, pads and actions come to the focused control only.
    virtual void _gui_input(const InputEvent& event) {}
    // After the size changed, before resized is emitted.
    virtual void _size_changed() {}
    // A child control entered or left the tree, or was shown or hidden.
    virtual void _child_controls_changed() {}

    void _enter_tree() override;
    void _exit_tree() override;

private:
    friend class Gui;

    // Recomputes the rect from anchors and margins; children follow.
    void update_layout();
    void apply_rect(Vector2 pos, Vector2 size);
    void margins_from_rect(Vector2 pos, Vector2 size);
    void on_visibility_changed();
    void notify_parent_children_changed();
    template <class T, class F>
    T lookup(const std::unordered_map<String, T>& overrides, const String& name, const String& type, F find,
             T fallback) const;

    Vector2 position_;
    Vector2 size_;
    Vector2 scale_{1, 1};
    double rotation_ = 0;
    Vector2 pivot_offset_;
    double anchor_[4] = {0, 0, 0, 0};
    double margin_[4] = {0, 0, 0, 0};
    Vector2 custom_minimum_size_;
    int h_size_flags_ = SIZE_FILL;
    int v_size_flags_ = SIZE_FILL;
    double stretch_ratio_ = 1.0;
    MouseFilter mouse_filter_ = MOUSE_FILTER_STOP;
    FocusMode focus_mode_ = FOCUS_NONE;
    bool clip_contents_ = false;
    String focus_neighbour_[4];
    String focus_next_, focus_previous_;
    ThemeRef theme_;
    String theme_type_;
    std::unordered_map<String, Color> color_overrides_;
    std::unordered_map<String, int> constant_overrides_;
    std::unordered_map<String, int> font_size_overrides_;
    std::unordered_map<String, String> font_overrides_;
    std::unordered_map<String, StyleBoxRef> stylebox_overrides_;
};

}  // namespace ff
