// The value decoder on arbitrary bytes: it must never crash, hang or throw;
// whatever it accepts must be JSON to a reference parser, and must write back
// to text that reads back the same.
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "engine/io/VariantJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ff::LogCapture quiet;

    ff::Result<ff::Variant> plain = ff::read_json(text, "fuzz");
    if (plain.ok() && !nlohmann::json::accept(text)) __builtin_trap();

    ff::Result<ff::Variant> value = ff::variant_from_json(text, "fuzz");
    if (!value.ok()) return 0;
    ff::Result<std::string> once = ff::variant_to_json(value.value);
    if (!once.ok()) __builtin_trap();
    ff::Result<ff::Variant> again = ff::variant_from_json(once.value, "fuzz");
    if (!again.ok()) __builtin_trap();
    if (ff::variant_to_json(again.value).value != once.value) __builtin_trap();
    return 0;
}
