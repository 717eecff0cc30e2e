// placeholder_sounds <out_dir>: writes the placeholder sounds of the manifest.
// placeholder_sounds --events <file>: writes the audio middleware's event table
// (kept in content/Sound/, where a test checks it matches the rows).
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "tools/placeholder_sounds/Events.h"
#include "tools/placeholder_sounds/Generate.h"
#include "tools/placeholder_sounds/Manifest.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--events") == 0)
        return ff::write_file_atomic(argv[2], ff::sound::events_json()).ok() ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: placeholder_sounds <out_dir> | --events <file>\n");
        return 2;
    }
    auto written = ff::sound::generate(ff::sound::manifest(), argv[1]);
    if (!written.ok()) return 1;
    ff::log_info(ff::cat("占位声音已生成：", written.value.size(), " 个，位于 ", argv[1]));
    return 0;
}
