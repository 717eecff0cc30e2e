// CanvasItem: anything drawn, in the world (Node2D) or on the screen
// (controls). Visibility and modulate are inherited from CanvasItem parents;
// a plain Node or a CanvasLayer in between starts afresh, as transforms do.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"
#include "engine/scene/Node.h"

#include <memory>

namespace ff {

class Canvas;  // engine/render: what _draw draws with

// Named values the drawing code reads for an item's pictures, in place of a
// GPU shader: `shader` picks the effect ("flash", "dissolve", "blur"), the
// params tune it ("active", "amount", "blur_amount"). Shared like a resource:
// items given the same material change together.
class ShaderMaterial {
public:
    explicit ShaderMaterial(String shader = String()) : shader_(std::move(shader)) {}
    const String& get_shader() const { return shader_; }
    void set_shader(const String& s) { shader_ = s; }
    void set_shader_param(const String& name, const Variant& value) { params_[Variant(name)] = value; }
    // Nil when the parameter was never set.
    Variant get_shader_param(const String& name) const { return params_.get(Variant(name), Variant()); }
    const Dictionary& get_params() const { return params_; }

private:
    String shader_;
    Dictionary params_;
};
using ShaderMaterialRef = std::shared_ptr<ShaderMaterial>;

class CanvasItem : public Node {
    FF_CLASS(CanvasItem, Node)
public:
    static void bind(ClassInfo& c);

    CanvasItem() = default;
    explicit CanvasItem(String name) : Node(std::move(name)) {}

    bool is_visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible and every CanvasItem ancestor up to the chain's start visible.
    bool is_visible_in_tree() const;

    Color get_modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    // Applies to this item only, not to its children.
    Color get_self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c) { self_modulate_ = c; }
    // Product of the modulates of this item and its CanvasItem ancestors.
    Color get_global_modulate() const;

    // Draw order within a canvas layer: lower first, then tree order.
    int get_z_index() const { return z_index_; }
    void set_z_index(int z);
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool on) { z_relative_ = on; }
    // The z the item is sorted by: its own plus its parents' while relative.
    int get_global_z_index() const;

    const ShaderMaterialRef& get_material() const { return material_; }
    void set_material(ShaderMaterialRef m) { material_ = std::move(m); }
    // Shortcuts on the material; setting one without a material makes one.
    void set_shader_param(const String& name, const Variant& value);
    Variant get_shader_param(const String& name) const;

    // The nearest CanvasItem parent, if the chain reaches one.
    CanvasItem* get_parent_item() const;
    // This item's transform relative to its parent item (or its canvas).
    virtual Transform2D get_item_transform() const { return Transform2D(); }
    // This item -> its canvas: the item transforms of it and every CanvasItem
    // ancestor, as the renderer chains them, whatever kind each item is.
    Transform2D get_global_item_transform() const;
    // Whether the item's drawing and its descendants' stay inside `rect` (its
    // own pixels); the renderer asks, so it needs to know no item kinds.
    virtual bool get_clip_rect(Rect2& rect) const { return false; }

    // Called by the renderer with the canvas set to this item's transform
    // and modulate.
    void draw(Canvas& canvas) { _draw(canvas); }

    // Emitted on the item and on each visible descendant item when its
    // visibility in the tree changes; hide too when it went out of sight.
    Signal<> signal_visibility_changed;
    Signal<> signal_hide;

protected:
    // Items are drawn every frame: nothing is recorded, so nothing goes stale.
    virtual void _draw(Canvas& canvas) {}
    // After this item's transform (own) or an ancestor item's changed.
    virtual void _item_transform_changed(bool own) {}
    // Tells this item and every item chained below it, whatever their kind.
    void propagate_item_transform_changed(bool own);
    void _parent_changed() override;

private:
    void propagate_visibility_changed(bool now_visible);

    Color modulate_;
    Color self_modulate_;
    ShaderMaterialRef material_;
    // Global transforms are read far more often than items move. A stale
    // item's chained descendants are stale too and were told already, so a
    // second move in the same frame stops at them.
    mutable Transform2D global_;
    mutable bool global_known_ = false;
    int z_index_ = 0;
    bool z_relative_ = true;
    bool visible_ = true;
};

}  // namespace ff
