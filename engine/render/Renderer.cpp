/*
 * Turns a scene tree into a frame of pixels and can save it as a PNG. draw() walks the tree with
 * collect() into the flat lists slots_ and entries_, sorts the entries, then plays them through
 * canvas_. Entries refer to their slot by index, so both lists are cleared and rebuilt together on
 * each draw. present() and read_pixels() work on what draw() left behind and flush the canvas
 * first.
 */
#include "engine/render/Renderer.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/Light2D.h"
#include "engine/render/Png.h"
#include "engine/render/SdlColor.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/CanvasItem.h"
#include "engine/scene/SceneTree.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace ff {

// A null surface returns false without a log line. The PNG is built wholly in memory first, so a
// failed encode never touches the file at path.
bool save_surface_png(SDL_Surface* surface, const String& path) {
    if (!surface) return false;
    const Result<std::string> png = encode_png(surface);
    if (!png.ok()) {
        log_error(cat("截图编码失败: ", path, " (", png.error, ")"));
        return false;
    }
    const Status st = write_file_atomic(fs::path(path), png.value);
    if (!st.ok()) {
        log_error(cat("截图无法保存: ", path, " (", st.error, ")"));
        return false;
    }
    return true;
}

std::unique_ptr<Renderer> Renderer::create_for_window(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    // Vsync is asked of the accelerated renderer only; the software fallback is created without
    // it.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) {
        log_warning(cat("无法使用硬件渲染, 改用软件渲染: ", SDL_GetError()));
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        log_error(cat("无法创建渲染器: ", SDL_GetError()));
        return nullptr;
    }
    SDL_RenderSetLogicalSize(r, LOGICAL_WIDTH, LOGICAL_HEIGHT);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) == 0) log_info(cat("渲染器: ", info.name ? info.name : "?"));
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, window));
}

std::unique_ptr<Renderer> Renderer::create_headless() {
    // The software renderer draws straight into this surface, so the Renderer keeps it as target_,
    // which also marks it as headless.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, LOGICAL_WIDTH, LOGICAL_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        log_error(cat("无法创建软件渲染器: ", SDL_GetError()));
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, s, nullptr));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window)
    : renderer_(renderer), target_(target), window_(window), canvas_(renderer) {
    entries_.reserve(1024);
}

// Textures are forgotten while the SDL renderer still exists, because destroying it destroys its
// textures too. The target surface goes last, since the software renderer draws into it.
Renderer::~Renderer() {
    canvas_.flush();
    Texture::forget_renderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
}

// ---- collecting -----------------------------------------------------------

namespace {

// The axis-aligned box around the four transformed corners. Under rotation it can be larger than
// the shape itself: a 10x10 square turned 45 degrees gives a box about 14.1 wide.
Rect2 bounds(const Transform2D& t, Rect2 r) {
    const Vector2 c[4] = {t.xform(r.position), t.xform({r.end().x, r.position.y}), t.xform(r.end()),
                          t.xform({r.position.x, r.end().y})};
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect2(lo, hi - lo);
}

// Rectangles that don't meet give size zero, not a negative one: x spans 0..10 and 20..30 give lo
// 20, hi 10, width 0.
Rect2 intersection(Rect2 a, Rect2 b) {
    const Vector2 lo(std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y));
    const Vector2 hi(std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y));
    return Rect2(lo, Vector2(std::max(0.0, hi.x - lo.x), std::max(0.0, hi.y - lo.y)));
}

}  // namespace

// The first CanvasModulate reached in tree order sets the slot's colour. insert() reports true
// only for a new id, and warned_modulates_ outlives the frame, so each extra one is logged once,
// not on every draw.
void Renderer::add_layer_modulate(CanvasModulate* cm, int slot) {
    Slot& s = slots_[size_t(slot)];
    if (!s.has_modulate) {
        s.modulate = cm->get_color();
        s.has_modulate = true;
    } else if (warned_modulates_.insert(cm->get_instance_id()).second) {
        log_warning(cat("同一画布层有多个 CanvasModulate, 只用第一个: ", cm->get_path()));
    }
}

// A plain Node or a CanvasLayer: the chains start again below it.
void Renderer::collect_unchained(Node* node, int slot) {
    if (auto* layer = class_cast<CanvasLayer>(node)) {
        // Every CanvasLayer gets its own slot, even when numbers are equal. Slots are passed on by
        // index because a nested layer's push_back may move the vector's storage.
        slots_.push_back(Slot{layer, layer->get_layer(), Color(), false});
        collect(layer, int(slots_.size()) - 1, Transform2D(), Color(), 0, false);
    } else {
        collect(node, slot, Transform2D(), Color(), 0, false);
    }
}

// Under a hidden item only what starts a chain afresh can show.
void Renderer::skip_hidden(Node* node, int slot) {
    // Hidden items are walked but never entered, so a CanvasModulate among them doesn't tint its
    // layer either.
    for (Node* child : node->get_children()) {
        if (class_cast<CanvasItem>(child))
            skip_hidden(child, slot);
        else
            collect_unchained(child, slot);
    }
}

void Renderer::collect(Node* node, int slot, const Transform2D& parent_xform, Color parent_modulate, int parent_z,
                       bool chained, Clip clip) {
    for (Node* child : node->get_children()) {
        auto* item = class_cast<CanvasItem>(child);
        if (!item) {
            collect_unchained(child, slot);
            continue;
        }
        if (!item->is_visible()) {
            skip_hidden(item, slot);
            continue;
        }
        const Transform2D xform = chained ? parent_xform * item->get_item_transform() : item->get_item_transform();
        const Color modulate = chained ? parent_modulate * item->get_modulate() : item->get_modulate();
        // With a parent z of 5, a chained z-relative child with index 2 sorts at 7; one that isn't
        // relative sorts at 2.
        const int z = item->get_z_index() + (chained && item->is_z_relative() ? parent_z : 0);
        // A clipping item clips itself and everything drawn under it, in
        // whatever order z sorts them.
        const Clip own = chained ? clip : Clip{false, Rect2()};
        // A nested clip can only shrink the inherited one, as the two are intersected.
        Clip inner = own;
        if (Rect2 r; item->get_clip_rect(r)) {
            const Rect2 b = bounds(xform, r);
            inner = Clip{true, own.on ? intersection(own.rect, b) : b};
        }
        // A CanvasModulate makes no entry, yet its children are still collected. Self modulate
        // goes into the entry alone; children inherit the colour without it.
        if (auto* cm = class_cast<CanvasModulate>(item))
            add_layer_modulate(cm, slot);
        else
            entries_.push_back(Entry{item, item->get_instance_id(), xform, modulate * item->get_self_modulate(), z,
                                     slot, int(entries_.size()), class_cast<Light2D>(item) != nullptr, inner.on,
                                     inner.rect});
        collect(item, slot, xform, modulate, z, true, inner);
    }
}

Transform2D Renderer::slot_transform(const SceneTree& tree, const Slot& slot) const {
    return slot.layer ? slot.layer->get_transform() : get_canvas_transform(tree);
}

// ---- drawing --------------------------------------------------------------

void Renderer::draw(SceneTree& tree) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color clear = to_sdl_color(clear_color_);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    canvas_.reset_counters();

    slots_.clear();
    entries_.clear();
    slots_.push_back(Slot{nullptr, 0, Color(), false});
    collect(tree.get_root(), 0, Transform2D(), Color(), 0, false);
    // Layers by number (the world is 0; equal numbers in tree order), then
    // the layer's lights after everything else in it, then z, then tree order.
    std::sort(entries_.begin(), entries_.end(), [this](const Entry& a, const Entry& b) {
        // Comparing the slot before the light flag keeps layers with equal numbers from mixing.
        // seq is unique within a frame, so ties can't occur and std::sort need not be stable.
        const int la = slots_[size_t(a.slot)].number, lb = slots_[size_t(b.slot)].number;
        return std::tie(la, a.slot, a.light, a.z, a.seq) < std::tie(lb, b.slot, b.light, b.z, b.seq);
    });

    int current = -1;
    int drawn = 0;
    Transform2D layer_xform;
    for (const Entry& e : entries_) {
        // The sort keeps a slot's entries together, so layer state is set once per slot.
        if (e.slot != current) {
            current = e.slot;
            const Slot& s = slots_[size_t(current)];
            layer_xform = slot_transform(tree, s);
            canvas_.begin_layer(s.modulate);
        }
        // An earlier item's _draw may have freed this one.
        if (object_from_id(e.id) != e.item) continue;
        // The stored clip is in canvas pixels, so the layer transform is applied here and the
        // result boxed again.
        if (e.clipped)
            canvas_.set_clip_rect(bounds(layer_xform, e.clip));
        else
            canvas_.clear_clip_rect();
        canvas_.begin_item(layer_xform * e.xform, e.modulate, e.item->get_material().get());
        CanvasItem* item = e.item;
        guarded([&] { item->draw(canvas_); }, [&] { return cat("绘制 ", item->get_path(), " "); });
        ++drawn;
    }
    canvas_.clear_clip_rect();
    canvas_.flush();
    items_drawn_ = drawn;
}

void Renderer::present() {
    canvas_.flush();
    SDL_RenderPresent(renderer_);
}

SDL_Surface* Renderer::read_pixels() {
    canvas_.flush();
    // The whole output, bars and all: drop the logical size while reading.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    // A zero width means no logical size is set, so there is nothing to drop or to restore below.
    if (lw) SDL_RenderSetLogicalSize(renderer_, 0, 0);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    if (!s) log_error(cat("无法读取画面: ", SDL_GetError()));
    if (lw) SDL_RenderSetLogicalSize(renderer_, lw, lh);
    return s;
}

bool Renderer::save_screenshot(const String& path) {
    SDL_Surface* s = read_pixels();
    if (!s) return false;
    const bool ok = save_surface_png(s, path);
    SDL_FreeSurface(s);
    if (ok) log_info(cat("截图已保存: ", path));
    return ok;
}

bool Renderer::capture(SceneTree& tree, const String& path) {
    draw(tree);
    return save_screenshot(path);
}

}  // namespace ff
