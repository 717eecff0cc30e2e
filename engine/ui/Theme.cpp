/*
 * Stores theme values in one two-level table per kind, keyed by type and then by name. Setters
 * create the entry or overwrite it, and the finders share find_in and hand out pointers into the
 * tables. Lookups here match the exact type only, so trying base classes is left to the caller.
 */
#include "engine/ui/Theme.h"

namespace ff {

// The pointer aims at the stored value itself. Adding other entries doesn't move it, as
// unordered_map keeps elements in place on a rehash, but setting the same pair again changes what
// it shows.
template <class T>
const T* Theme::find_in(const Table<T>& t, const String& name, const String& type) {
    const auto by_type = t.find(type);
    if (by_type == t.end()) return nullptr;
    const auto it = by_type->second.find(name);
    return it == by_type->second.end() ? nullptr : &it->second;
}

void Theme::set_color(const String& name, const String& type, Color c) { colors_[type][name] = c; }
void Theme::set_constant(const String& name, const String& type, int v) { constants_[type][name] = v; }
void Theme::set_font_size(const String& name, const String& type, int v) { font_sizes_[type][name] = v; }
void Theme::set_font(const String& name, const String& type, const String& face) {
    fonts_[type][name] = face;
}
void Theme::set_stylebox(const String& name, const String& type, StyleBoxRef box) {
    styleboxes_[type][name] = std::move(box);
}

const Color* Theme::find_color(const String& name, const String& type) const {
    return find_in(colors_, name, type);
}
const int* Theme::find_constant(const String& name, const String& type) const {
    return find_in(constants_, name, type);
}
const int* Theme::find_font_size(const String& name, const String& type) const {
    return find_in(font_sizes_, name, type);
}
const String* Theme::find_font(const String& name, const String& type) const {
    return find_in(fonts_, name, type);
}
const StyleBoxRef* Theme::find_stylebox(const String& name, const String& type) const {
    const StyleBoxRef* box = find_in(styleboxes_, name, type);
    // An entry holding a null box counts as absent, so a caller may dereference the result twice,
    // and has_stylebox agrees.
    return box && *box ? box : nullptr;
}

bool Theme::has_color(const String& name, const String& type) const { return find_color(name, type); }
bool Theme::has_constant(const String& name, const String& type) const { return find_constant(name, type); }
bool Theme::has_font_size(const String& name, const String& type) const { return find_font_size(name, type); }
bool Theme::has_font(const String& name, const String& type) const { return find_font(name, type); }
bool Theme::has_stylebox(const String& name, const String& type) const { return find_stylebox(name, type); }

}  // namespace ff
