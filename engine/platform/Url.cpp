/*
 * Checks an address, then hands it to the opener g_opener points at: SDL's unless a
 * ScopedUrlOpener has swapped it.
 */
#include "engine/platform/Url.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace ff {
namespace {

class SystemUrlOpener final : public UrlOpener {
public:
    bool open(const String& url) const override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        log_warning(cat("无法打开网页：", SDL_GetError()));
        return false;
    }
};

const SystemUrlOpener g_system;
const UrlOpener* g_opener = &g_system;

bool is_web_address(const String& url) {
    constexpr std::string_view SCHEME = "https://";
    if (url.size() <= SCHEME.size() || !url.starts_with(SCHEME)) return false;
    return std::none_of(url.begin(), url.end(), [](char c) { return (unsigned char)c <= 0x20 || c == 0x7f; });
}

}  // namespace

bool open_url(const String& url) {
    if (!is_web_address(url)) {
        // The address itself is not logged: it may carry control characters.
        log_warning("只打开 https 网址，已拒绝该地址");
        return false;
    }
    return g_opener->open(url);
}

ScopedUrlOpener::ScopedUrlOpener(const UrlOpener& opener) : previous_(g_opener) { g_opener = &opener; }
ScopedUrlOpener::~ScopedUrlOpener() { g_opener = previous_; }

}  // namespace ff
