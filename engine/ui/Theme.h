// Theme: the named colours, constants, font sizes, fonts and style boxes
// controls draw with, each looked up by (name, type): type is the control's
// class ("Button"), and a lookup not found for a class tries its base classes.
// Shared: a control uses the theme set on it or on its nearest control
// parent, else the default theme.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"
#include "engine/ui/StyleBox.h"

#include <memory>
#include <unordered_map>

namespace ff {

class Theme;
using ThemeRef = std::shared_ptr<Theme>;

// Size of the default face, in pixels.
inline constexpr int DEFAULT_FONT_SIZE = 20;

class Theme {
public:
    // The game's look: dark translucent panels, light text, a clear focus frame.
    static const ThemeRef& get_default();

    void set_color(const String& name, const String& type, Color c);
    void set_constant(const String& name, const String& type, int v);
    void set_font_size(const String& name, const String& type, int v);
    // A font is the game path of a font file; empty: the default CJK face.
    void set_font(const String& name, const String& type, const String& face);
    void set_stylebox(const String& name, const String& type, StyleBoxRef box);

    bool has_color(const String& name, const String& type) const;
    bool has_constant(const String& name, const String& type) const;
    bool has_font_size(const String& name, const String& type) const;
    bool has_font(const String& name, const String& type) const;
    bool has_stylebox(const String& name, const String& type) const;

    // Null when (name, type) is not in this theme.
    const Color* find_color(const String& name, const String& type) const;
    const int* find_constant(const String& name, const String& type) const;
    const int* find_font_size(const String& name, const String& type) const;
    const String* find_font(const String& name, const String& type) const;
    const StyleBoxRef* find_stylebox(const String& name, const String& type) const;

    // Used when neither the type nor its bases name a font or a size.
    const String& get_default_font() const { return default_font_; }
    void set_default_font(const String& face) { default_font_ = face; }
    int get_default_font_size() const { return default_font_size_; }
    void set_default_font_size(int size) { default_font_size_ = size > 0 ? size : DEFAULT_FONT_SIZE; }

private:
    template <class T>
    using Table = std::unordered_map<String, std::unordered_map<String, T>>;  // type -> name -> value
    template <class T>
    static const T* find_in(const Table<T>& t, const String& name, const String& type);

    Table<Color> colors_;
    Table<int> constants_;
    Table<int> font_sizes_;
    Table<String> fonts_;
    Table<StyleBoxRef> styleboxes_;
    String default_font_;
    int default_font_size_ = DEFAULT_FONT_SIZE;
};

}  // namespace ff
