#include "engine/render/Png.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace ff {
namespace {

// SDL_RWops over a growing string, so IMG_SavePNG_RW can write to memory.
size_t rw_write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

size_t rw_read(SDL_RWops*, void*, size_t, size_t) { return 0; }

Sint64 rw_size(SDL_RWops* rw) { return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }

Sint64 rw_seek(SDL_RWops* rw, Sint64 offset, int whence) {
    // libpng only asks where it is; the stream is written front to back.
    return offset == 0 && whence != RW_SEEK_SET ? rw_size(rw) : -1;
}

int rw_close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

Result<std::string> encode_png(SDL_Surface* surface) {
    using R = Result<std::string>;
    if (!surface) return R::failure("没有图片");
    std::string bytes;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return R::failure(cat("无法创建图片输出流（", SDL_GetError(), "）"));
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = rw_size;
    rw->seek = rw_seek;
    rw->read = rw_read;
    rw->write = rw_write;
    rw->close = rw_close;
    if (IMG_SavePNG_RW(surface, rw, 1) != 0 || bytes.empty())
        return R::failure(cat("PNG 编码失败（", IMG_GetError(), "）"));
    return {std::move(bytes)};
}

}  // namespace ff
