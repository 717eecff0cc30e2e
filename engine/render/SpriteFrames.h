// SpriteFrames: named animations, each a list of frames (a picture and an
// optional region of it) with a speed in frames per second and a loop flag.
// Shared like a resource between the AnimatedSprites that use it.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <vector>

namespace ff {

struct SpriteFrame {
    TextureRef texture;
    Rect2 region;  // empty: the whole picture
};

class SpriteFrames {
public:
    static constexpr double DEFAULT_SPEED = 5.0;

    // Starts with an empty "default" animation.
    SpriteFrames();

    void add_animation(const String& name);
    bool has_animation(const String& name) const { return anims_.count(name) != 0; }
    void remove_animation(const String& name) { anims_.erase(name); }
    std::vector<String> get_animation_names() const;

    // Unknown names are logged and ignored (getters give 0 / false / null).
    void add_frame(const String& anim, TextureRef texture, Rect2 region = Rect2(), int at = -1);
    // `count` frames cut left to right from a horizontal strip.
    void add_strip(const String& anim, const TextureRef& strip, int count);
    void clear(const String& anim);
    int get_frame_count(const String& anim) const;
    const SpriteFrame* get_frame(const String& anim, int index) const;

    void set_animation_speed(const String& anim, double fps);
    double get_animation_speed(const String& anim) const;
    void set_animation_loop(const String& anim, bool loop);
    bool get_animation_loop(const String& anim) const;

private:
    struct Anim {
        std::vector<SpriteFrame> frames;
        double speed = DEFAULT_SPEED;
        bool loop = true;
    };
    Anim* find(const String& anim);
    const Anim* find(const String& anim) const;

    std::map<String, Anim> anims_;
};
using SpriteFramesRef = std::shared_ptr<SpriteFrames>;

}  // namespace ff
