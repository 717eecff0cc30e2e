// Sprite: one picture, or one frame of a sheet of hframes x vframes cells,
// optionally cut from a region of the texture.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node2D.h"

namespace ff {

class Sprite : public Node2D {
    FF_CLASS(Sprite, Node2D)
public:
    static void bind(ClassInfo& c);

    Sprite() = default;
    explicit Sprite(TextureRef texture) : texture_(std::move(texture)) {}

    const TextureRef& get_texture() const { return texture_; }
    void set_texture(TextureRef t) { texture_ = std::move(t); }
    // Loads through load_texture: a missing picture draws the placeholder.
    const String& get_texture_path() const { return texture_path_; }
    void set_texture_path(const String& game_path);

    bool is_region_enabled() const { return region_enabled_; }
    void set_region_enabled(bool on) { region_enabled_ = on; }
    Rect2 get_region_rect() const { return region_rect_; }
    void set_region_rect(Rect2 r) { region_rect_ = r; }
    Vector2 get_offset() const { return offset_; }
    void set_offset(Vector2 o) { offset_ = o; }
    bool is_centered() const { return centered_; }
    void set_centered(bool on) { centered_ = on; }
    bool is_flipped_h() const { return flip_h_; }
    void set_flip_h(bool on) { flip_h_ = on; }
    bool is_flipped_v() const { return flip_v_; }
    void set_flip_v(bool on) { flip_v_ = on; }

    int get_hframes() const { return hframes_; }
    void set_hframes(int n);
    int get_vframes() const { return vframes_; }
    void set_vframes(int n);
    int get_frame() const { return frame_; }
    // Out of range: logged and clamped.
    void set_frame(int f);
    Vector2 get_frame_coords() const { return {double(frame_ % hframes_), double(frame_ / hframes_)}; }
    // A column past the sheet's width is clamped rather than run onto the next row.
    void set_frame_coords(Vector2 c);

    // The drawn rect in local pixels.
    Rect2 get_rect() const;

protected:
    void _draw(Canvas& canvas) override;

private:
    Rect2 source_rect() const;

    TextureRef texture_;
    String texture_path_;
    Rect2 region_rect_;
    Vector2 offset_;
    int hframes_ = 1, vframes_ = 1, frame_ = 0;
    bool region_enabled_ = false;
    bool centered_ = true;
    bool flip_h_ = false, flip_v_ = false;
};

}  // namespace ff
