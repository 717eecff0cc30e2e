// The engine's own serialisation of values, used by saves and the settings
// file: Variant to JSON text and back. Key order is kept and int and float
// stay apart (3.0 is written "3.0"). Types JSON lacks are tagged objects:
//   {"__type": "Vector2", "x": 1.0, "y": 2.0}
//   {"__type": "Rect2", "x", "y", "w", "h"}  {"__type": "Color", "r", "g", "b", "a"}
//   {"__type": "Transform2D", "xx", "xy", "yx", "yy", "ox", "oy"}
//   {"__type": "float", "value": "nan" | "inf" | "-inf"}
//   {"__type": "Dictionary", "pairs": [[key, value], ...]}  (keys that are not
//       text, or a "__type" key of the game's own)
// Object references mean nothing in another session and are written as null.
#pragma once

#include "engine/core/Variant.h"
#include "engine/io/Result.h"

#include <string>
#include <string_view>

namespace ff {

inline constexpr std::string_view TYPE_TAG = "__type";

// Fails only on nesting deeper than MAX_JSON_DEPTH (a container that holds
// itself). Invalid UTF-8 in texts and keys is written as U+FFFD.
Result<std::string> variant_to_json(const Variant& value);

// A tagged object of the wrong shape, or any bad text, gives an error and no value.
Result<Variant> variant_from_json(std::string_view text, std::string_view source);

}  // namespace ff
