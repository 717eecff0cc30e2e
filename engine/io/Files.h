// Whole-file reads, atomic writes and folder handling. Paths come from the
// resolver (Paths.h). Every failure is logged and returned with a message.
#pragma once

#include "engine/io/Result.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

namespace fs = std::filesystem;

bool file_exists(const fs::path& path);  // a regular file (or a link to one)
bool dir_exists(const fs::path& path);
Status make_dirs(const fs::path& path);  // with parents; fine when present
Status remove_file(const fs::path& path);

struct DirEntry {
    std::string name;
    bool is_dir = false;
};
// Sorted by name; an atomic write's leftover temporary files are not listed.
Result<std::vector<DirEntry>> list_dir(const fs::path& path);

// At most max_bytes from the start of the file.
Result<std::string> read_file(const fs::path& path, size_t max_bytes = SIZE_MAX);

// Writes a temporary file beside the target, syncs it and renames it over the
// target, so the target is either the old file or the new one, never a mix.
Status write_file_atomic(const fs::path& path, std::string_view bytes);

// The steps of an atomic write, where a fault can be injected: a full disk,
// a crash between the temporary write and the rename.
enum class WriteStep { Open, Write, Sync, Rename };
// Returns the errno with which that step fails, or 0 to let it run.
using WriteFault = std::function<int(WriteStep step)>;

// Installs a fault for every atomic write while alive.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFault fault);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

private:
    WriteFault previous_;
};

}  // namespace ff
