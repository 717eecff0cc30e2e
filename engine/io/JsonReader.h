// The JSON reader for content files (dialogue tables and the like): plain
// JSON to Variant, key order kept, whole numbers as int and others as float.
#pragma once

#include "engine/core/Variant.h"
#include "engine/io/Result.h"

#include <string_view>

namespace ff {

// Deeper documents are refused: nothing we read nests anywhere near this.
inline constexpr int MAX_JSON_DEPTH = 128;

// `source` names the text in the log line ("对话 Dialogue/Intro.json").
// Empty, truncated, non-UTF-8 or too deeply nested text gives an error.
Result<Variant> read_json(std::string_view text, std::string_view source);

namespace detail {
// Sees every finished object that has `key` and returns what stands in its
// place; an error stops the parse.
struct TagHook {
    std::string_view key;
    Result<Variant> (*decode)(Dictionary& object);
};
Result<Variant> parse_json(std::string_view text, std::string_view source, const TagHook* hook);
}  // namespace detail

}  // namespace ff
