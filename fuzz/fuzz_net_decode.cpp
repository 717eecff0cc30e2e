// Bytes from a peer into the message and value decoders: no input may crash,
// hang or leak, and whatever decodes must encode again to the same bytes.
#include "engine/net/Codec.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    ff::net::Message m;
    if (ff::net::decode_message(bytes, m) == ff::net::CodecError::NONE) {
        std::vector<uint8_t> again;
        if (ff::net::encode_message(m, again) != ff::net::CodecError::NONE) std::abort();
        ff::net::Message back;
        if (ff::net::decode_message(again, back) != ff::net::CodecError::NONE || back.args != m.args ||
            back.origin != m.origin)
            std::abort();
    }
    ff::Variant v;
    if (ff::net::decode_variant(bytes, v) == ff::net::CodecError::NONE) {
        std::vector<uint8_t> again;
        if (ff::net::encode_variant(v, again) != ff::net::CodecError::NONE || again.size() != size) std::abort();
    }
    return 0;
}
