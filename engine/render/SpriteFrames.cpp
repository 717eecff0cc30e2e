/*
 * Keeps named frame lists in a sorted map and edits or reads them by name. Setters and frame edits
 * look the name up through the mutable find, which logs a missing one; getters use the const find,
 * which stays silent and lets them fall back to 0, false or null. An animation must be added
 * before its frames.
 */
#include "engine/render/SpriteFrames.h"

#include "engine/core/Log.h"

namespace ff {

SpriteFrames::SpriteFrames() { add_animation("default"); }

// An existing name is left untouched, so adding it twice keeps its frames, speed and loop flag.
void SpriteFrames::add_animation(const String& name) { anims_.try_emplace(name); }

std::vector<String> SpriteFrames::get_animation_names() const {
    std::vector<String> names;
    for (const auto& [name, anim] : anims_) names.push_back(name);
    return names;
}

SpriteFrames::Anim* SpriteFrames::find(const String& anim) {
    auto it = anims_.find(anim);
    if (it != anims_.end()) return &it->second;
    log_warning(cat("动画不存在: ", anim));
    return nullptr;
}

const SpriteFrames::Anim* SpriteFrames::find(const String& anim) const {
    auto it = anims_.find(anim);
    return it == anims_.end() ? nullptr : &it->second;
}

void SpriteFrames::add_frame(const String& anim, TextureRef texture, Rect2 region, int at) {
    Anim* a = find(anim);
    if (!a) return;
    SpriteFrame f{std::move(texture), region};
    // With 3 frames, an `at` of -1 or 3 appends, while 0 puts the new frame first.
    if (at < 0 || at >= int(a->frames.size()))
        a->frames.push_back(std::move(f));
    else
        a->frames.insert(a->frames.begin() + at, std::move(f));
}

void SpriteFrames::add_strip(const String& anim, const TextureRef& strip, int count) {
    if (!strip || count < 1) return;
    // Divided as a double: 100 pixels in 3 frames gives cells 33.33 wide, so no pixels are dropped
    // at the end.
    const double w = double(strip->get_width()) / count;
    for (int i = 0; i < count; ++i) add_frame(anim, strip, Rect2(w * i, 0, w, strip->get_height()));
}

void SpriteFrames::clear(const String& anim) {
    if (Anim* a = find(anim)) a->frames.clear();
}

int SpriteFrames::get_frame_count(const String& anim) const {
    const Anim* a = find(anim);
    return a ? int(a->frames.size()) : 0;
}

const SpriteFrame* SpriteFrames::get_frame(const String& anim, int index) const {
    const Anim* a = find(anim);
    if (!a || index < 0 || index >= int(a->frames.size())) return nullptr;
    // Points into the vector, so adding frames or clearing the animation can leave it dangling.
    return &a->frames[size_t(index)];
}

void SpriteFrames::set_animation_speed(const String& anim, double fps) {
    if (Anim* a = find(anim)) a->speed = fps < 0 ? 0 : fps;
}

double SpriteFrames::get_animation_speed(const String& anim) const {
    const Anim* a = find(anim);
    return a ? a->speed : 0.0;
}

void SpriteFrames::set_animation_loop(const String& anim, bool loop) {
    if (Anim* a = find(anim)) a->loop = loop;
}

bool SpriteFrames::get_animation_loop(const String& anim) const {
    const Anim* a = find(anim);
    return a && a->loop;
}

}  // namespace ff
