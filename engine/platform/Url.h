// Opening a web page in the system's browser. Only "https://" addresses
// open: a file, a program's own scheme or an address with control
// characters is refused and logged, whatever a setting says.
#pragma once

#include "engine/core/Variant.h"

namespace ff {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True once the browser took the address.
    virtual bool open(const String& url) const = 0;
};

// False (logged) when the address is refused or the platform could not open it.
bool open_url(const String& url);

// Installs an opener while alive (tests record instead of starting a
// browser); the previous one comes back after.
class ScopedUrlOpener {
public:
    explicit ScopedUrlOpener(const UrlOpener& opener);
    ~ScopedUrlOpener();
    ScopedUrlOpener(const ScopedUrlOpener&) = delete;
    ScopedUrlOpener& operator=(const ScopedUrlOpener&) = delete;

private:
    const UrlOpener* previous_;
};

}  // namespace ff
