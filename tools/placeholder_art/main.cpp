// placeholder_art <out_dir>: writes the placeholder pictures of the manifest.
#include "engine/core/Log.h"
#include "tools/placeholder_art/Generate.h"

#include <cstdio>

// Exit codes tell a calling build what happened: 2 for a wrong argument count, 1 when generation
// fails, 0 once the pictures are written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: placeholder_art <out_dir>\n");
        return 2;
    }
    auto written = ff::art::generate(ff::art::manifest(), argv[1]);
    if (!written.ok()) return 1;
    ff::log_info(ff::cat("占位图片已生成：", written.value.size(), " 张，位于 ", argv[1]));
    return 0;
}
