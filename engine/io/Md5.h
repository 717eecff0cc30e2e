// MD5 digests as 32 lower-case hex digits (build fingerprints, not security).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ff {

std::string md5_hex(std::string_view bytes);

// For a digest fed in pieces.
class Md5 {
public:
    Md5();
    ~Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;

    void update(std::string_view bytes);
    // Ends the digest; a later update starts a new one.
    std::string hex_digest();

private:
    struct Ctx;
    std::unique_ptr<Ctx> ctx_;
    bool ok_ = false;
};

}  // namespace ff
