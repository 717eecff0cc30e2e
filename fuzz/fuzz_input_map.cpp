// A settings file's input map on arbitrary bytes: the value decoder, then the
// action map's loader. It must never crash or throw; whatever it loads must
// write back and load again to the same map.
#include "engine/core/Log.h"
#include "engine/input/InputMap.h"
#include "engine/io/VariantJson.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ff::LogCapture quiet;
    ff::InputMap& map = ff::InputMap::get_singleton();
    map.load_defaults();

    ff::Result<ff::Variant> value = ff::variant_from_json(text, "fuzz");
    if (!value.ok()) return 0;
    map.from_variant(value.value);
    const ff::Variant once = map.to_variant();
    map.from_variant(once);
    if (map.to_variant() != once) __builtin_trap();
    return 0;
}
