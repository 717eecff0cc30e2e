/*
 * Computes what an item inherits through its chain of CanvasItem parents: transform, visibility,
 * modulate and z. Visibility, modulate and z are worked out by walking up the chain at each call,
 * while the global transform is cached and dropped when the item or an ancestor moves. Changes of
 * transform and visibility travel the other way, from the changed item down to its children.
 */
#include "engine/scene/CanvasItem.h"

#include "engine/core/ClassInfo.h"

namespace ff {

namespace {
constexpr int Z_LIMIT = 4096;  // keeps sums of relative z far from overflow
}

FF_IMPLEMENT_CLASS(CanvasItem)

void CanvasItem::bind(ClassInfo& c) {
    c.property("visible", &CanvasItem::is_visible, &CanvasItem::set_visible);
    c.property("modulate", &CanvasItem::get_modulate, &CanvasItem::set_modulate);
    c.property("self_modulate", &CanvasItem::get_self_modulate, &CanvasItem::set_self_modulate);
    c.property("z_index", &CanvasItem::get_z_index, &CanvasItem::set_z_index);
    c.method("show", &CanvasItem::show, CALL_SCRIPT | CALL_ANIMATION);
    c.method("hide", &CanvasItem::hide, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_visible", &CanvasItem::is_visible, CALL_SCRIPT);
    c.method("set_visible", &CanvasItem::set_visible, CALL_SCRIPT | CALL_ANIMATION);
    c.method("is_visible_in_tree", &CanvasItem::is_visible_in_tree, CALL_SCRIPT);
    c.method("set_modulate", &CanvasItem::set_modulate, CALL_SCRIPT | CALL_ANIMATION);
    c.method("set_shader_param", &CanvasItem::set_shader_param, CALL_SCRIPT | CALL_ANIMATION);
    c.signal("visibility_changed", &CanvasItem::signal_visibility_changed);
    c.signal("hide", &CanvasItem::signal_hide);
}

CanvasItem* CanvasItem::get_parent_item() const { return class_cast<CanvasItem>(get_parent()); }

// Fills the cache of each ancestor on the way, so an item with a known global transform has a
// chain that was known too. The invalidation below relies on this when it skips stale children.
Transform2D CanvasItem::get_global_item_transform() const {
    if (global_known_) return global_;
    const CanvasItem* p = get_parent_item();
    global_ = p ? p->get_global_item_transform() * get_item_transform() : get_item_transform();
    global_known_ = true;
    return global_;
}

// The cache is cleared before the hook runs, so an override that reads the global transform gets
// the new one.
void CanvasItem::propagate_item_transform_changed(bool own) {
    global_known_ = false;
    _item_transform_changed(own);
    for (Node* c : get_children()) {
        auto* item = class_cast<CanvasItem>(c);
        if (item && item->global_known_) item->propagate_item_transform_changed(false);
    }
}

void CanvasItem::_parent_changed() {
    if (global_known_) propagate_item_transform_changed(false);
}

void CanvasItem::set_visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    // A hidden ancestor keeps the change out of sight: nothing to announce.
    const CanvasItem* p = get_parent_item();
    if (p && !p->is_visible_in_tree()) return;
    propagate_visibility_changed(v);
}

void CanvasItem::propagate_visibility_changed(bool now_visible) {
    // A handler may free this item, a child or a sibling: go by ids.
    const ObjectId self = get_instance_id();
    signal_visibility_changed.emit();
    if (!object_cast<CanvasItem>(self)) return;
    if (!now_visible) signal_hide.emit();
    if (!object_cast<CanvasItem>(self)) return;
    std::vector<ObjectId> children;
    children.reserve(get_children().size());
    for (Node* c : get_children()) children.push_back(c->get_instance_id());
    for (ObjectId id : children) {
        auto* item = object_cast<CanvasItem>(id);
        // A child with its own flag off is out of sight before and after, so its branch is
        // skipped, as is a child that a handler moved to another parent.
        if (item && item->get_parent() == this && item->visible_) item->propagate_visibility_changed(now_visible);
        if (!object_cast<CanvasItem>(self)) return;
    }
}

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* i = this; i; i = i->get_parent_item())
        if (!i->visible_) return false;
    return true;
}

Color CanvasItem::get_global_modulate() const {
    Color c = modulate_;
    for (const CanvasItem* p = get_parent_item(); p; p = p->get_parent_item()) c = p->modulate_ * c;
    return c;
}

void CanvasItem::set_z_index(int z) { z_index_ = z < -Z_LIMIT ? -Z_LIMIT : (z > Z_LIMIT ? Z_LIMIT : z); }

// The walk goes on until an item is not relative. With z 5 under a non-relative parent of z 10,
// itself under z 100, the result is 15: the parent's own z counts, the grandparent's does not.
int CanvasItem::get_global_z_index() const {
    int z = z_index_;
    for (const CanvasItem* i = this; i->z_relative_;) {
        i = i->get_parent_item();
        if (!i) break;
        z += i->z_index_;
    }
    return z;
}

void CanvasItem::set_shader_param(const String& name, const Variant& value) {
    // Made on first use. A material set from outside may be shared, and then the parameter changes
    // for its other items too.
    if (!material_) material_ = std::make_shared<ShaderMaterial>();
    material_->set_shader_param(name, value);
}

Variant CanvasItem::get_shader_param(const String& name) const {
    return material_ ? material_->get_shader_param(name) : Variant();
}

}  // namespace ff
