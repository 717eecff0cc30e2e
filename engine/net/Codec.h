// The wire form of values and messages: tag, length, value, little-endian.
// Everything here reads bytes from other machines, so every length is checked
// against the bytes left and against a limit before anything is allocated,
// and a failed decode leaves the output untouched.
#pragma once

#include "engine/core/Variant.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ff::net {

struct CodecLimits {
    int max_depth = 16;               // nested arrays and dictionaries
    uint32_t max_text = 65535;        // bytes of one text
    uint32_t max_path = 1024;         // bytes of a message's node path
    uint32_t max_method = 128;        // bytes of a message's method name
    uint32_t max_elements = 16384;    // entries of one array or dictionary
    uint32_t max_values = 65536;      // values in one message, all levels
    uint32_t max_message = 256 * 1024;  // bytes of one message
};

enum class CodecError : uint8_t {
    NONE,
    TRUNCATED,          // the bytes end inside a value
    LENGTH_PAST_END,    // a length needs more bytes than are left
    TOO_DEEP,
    TEXT_TOO_LONG,
    TOO_MANY_ELEMENTS,
    TOO_MANY_VALUES,
    MESSAGE_TOO_LARGE,
    UNKNOWN_TAG,
    NOT_FINITE,         // NaN or infinity: no peer needs one, physics asserts on them
    DUPLICATE_KEY,      // which of the two would count is not ours to guess
    UNKNOWN_KIND,
    ARGS_NOT_A_LIST,
    TRAILING_BYTES,
    UNSENDABLE,         // an object reference means nothing on another machine
};

// Chinese text for log lines.
const char* describe(CodecError e);

// What a message asks. WELCOME carries a client's player number and is
// handled by the session itself; the others name a node and a method.
enum class MessageKind : uint8_t { PUPPET = 1, MASTER = 2, REMOTE = 3, WELCOME = 4 };
const char* kind_name(MessageKind k);

struct Message {
    MessageKind kind = MessageKind::PUPPET;
    String path;    // the node's path as the sender's roots name it
    String method;
    Array args;
    // The player who first sent a message the host relays; 0 when the sender
    // is the one. Only the host's word counts: the receiver decides.
    uint8_t origin = 0;
};

// Appends the encoding to `out`; on failure `out` is as it was.
CodecError encode_variant(const Variant& v, std::vector<uint8_t>& out, const CodecLimits& limits = {});
CodecError encode_message(const Message& m, std::vector<uint8_t>& out, const CodecLimits& limits = {});

// The bytes must hold exactly one value (one message); `out` changes only on success.
CodecError decode_variant(std::span<const uint8_t> bytes, Variant& out, const CodecLimits& limits = {});
CodecError decode_message(std::span<const uint8_t> bytes, Message& out, const CodecLimits& limits = {});

}  // namespace ff::net
