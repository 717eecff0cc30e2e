/*
 * Computes MD5 through OpenSSL's EVP interface and writes it as hex, high half of each byte first.
 * After any failed step ok_ is false and updates are ignored until hex_digest() sets the context
 * up again.
 */
#include "engine/io/Md5.h"

#include "engine/core/Log.h"

#include <openssl/evp.h>

namespace ff {

struct Md5::Ctx {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~Ctx() { EVP_MD_CTX_free(ctx); }
};

Md5::Md5() : ctx_(std::make_unique<Ctx>()) {
    ok_ = ctx_->ctx && EVP_DigestInit_ex(ctx_->ctx, EVP_md5(), nullptr) == 1;
    if (!ok_) log_error("无法初始化 MD5 摘要");
}

Md5::~Md5() = default;

void Md5::update(std::string_view bytes) {
    if (!ok_) return;
    ok_ = EVP_DigestUpdate(ctx_->ctx, bytes.data(), bytes.size()) == 1;
}

std::string Md5::hex_digest() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    const bool done = ok_ && EVP_DigestFinal_ex(ctx_->ctx, digest, &n) == 1;
    // Starts the next digest whether or not this one worked, so one failure does not carry over.
    ok_ = ctx_->ctx && EVP_DigestInit_ex(ctx_->ctx, EVP_md5(), nullptr) == 1;
    // A failed digest comes back as an empty string.
    if (!done) {
        log_error("MD5 摘要计算失败");
        return {};
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < n; ++i) {
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 15];
    }
    return out;
}

std::string md5_hex(std::string_view bytes) {
    Md5 m;
    m.update(bytes);
    return m.hex_digest();
}

}  // namespace ff
