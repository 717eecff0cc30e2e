/*
 * Wraps POSIX and std::filesystem calls and reports their errors through fail(), which logs the
 * message and returns it as a Status. Reads pull chunks from one descriptor until a byte limit or
 * the end of the file. A write goes through open, write, sync and rename in that order, and each
 * of these steps first asks the shared g_fault hook whether to fail. ScopedWriteFault swaps that
 * hook in and out.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace ff {
namespace {

WriteFault g_fault;

int injected(WriteStep step) { return g_fault ? g_fault(step) : 0; }

Status fail(std::string message, int code) {
    if (code) message = cat(message, "（", std::strerror(code), "，错误码 ", code, "）");
    log_error(message);
    return Status::failure(std::move(message), code);
}

Status fail(std::string message, const std::error_code& ec) {
    std::string full = cat(message, "（", ec.message(), "）");
    log_error(full);
    return Status::failure(std::move(full), ec.value());
}

// Runs one system call of a write unless a fault is injected there; errno on failure.
template <class F>
int step(WriteStep s, F&& call) {
    // An injected error skips the real call, so a faulted Open leaves fd at -1 and creates
    // nothing.
    if (int e = injected(s)) return e;
    return call() ? 0 : errno;
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // step() returns errno as its result and reads 0 as success, so a write that moves no
        // bytes needs an error code set here.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void sync_dir(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) != 0) log_warning(cat("同步文件夹失败：", dir.string(), "（", std::strerror(errno), "）"));
    ::close(fd);
}

}  // namespace

bool file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool dir_exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

Status make_dirs(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // When ec is clear but the path is still not a folder, ENOTDIR serves as the code.
    if (ec || !dir_exists(path)) return fail(cat("无法创建文件夹 ", path.string()), ec ? ec.value() : ENOTDIR);
    return {};
}

Status remove_file(const fs::path& path) {
    if (!file_exists(path)) return fail(cat("要删除的文件不存在：", path.string()), ENOENT);
    std::error_code ec;
    if (!fs::remove(path, ec)) return fail(cat("无法删除文件 ", path.string()), ec);
    return {};
}

Result<std::vector<DirEntry>> list_dir(const fs::path& path) {
    using R = Result<std::vector<DirEntry>>;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) return R::failure(fail(cat("无法列出文件夹 ", path.string()), ec));
    R out;
    for (const fs::directory_entry& e : it) {
        std::string name = e.path().filename().string();
        if (name.ends_with(PARTIAL_SUFFIX)) continue;
        std::error_code type_ec;
        out.value.push_back({std::move(name), e.is_directory(type_ec)});
    }
    // This is byte order, so "Zoe" comes before "anna".
    std::sort(out.value.begin(), out.value.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return out;
}

Result<std::string> read_file(const fs::path& path, size_t max_bytes) {
    using R = Result<std::string>;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return R::failure(fail(cat("无法打开文件 ", path.string()), errno));
    R out;
    char buf[65536];
    while (out.value.size() < max_bytes) {
        // The last chunk is clipped to the limit: with max_bytes at 100000 the reads ask for 65536
        // and then 34464 bytes at most.
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, max_bytes - out.value.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close() may overwrite errno, so it is kept first.
            const int e = errno;
            ::close(fd);
            return R::failure(fail(cat("读取文件失败 ", path.string()), e));
        }
        if (n == 0) break;
        out.value.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

Status write_file_atomic(const fs::path& path, std::string_view bytes) {
    fs::path temp = path;
    temp += std::string(PARTIAL_SUFFIX);
    int fd = -1;
    if (int e = step(WriteStep::Open, [&] { return (fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) >= 0; }))
        return fail(cat("无法创建临时文件 ", temp.string()), e);

    int e = step(WriteStep::Write, [&] { return write_all(fd, bytes); });
    if (!e) e = step(WriteStep::Sync, [&] { return ::fsync(fd) == 0; });
    // close() can report a delayed write error, which must stop the rename. An error from an
    // earlier step is kept instead.
    if (::close(fd) != 0 && !e) e = errno;
    if (!e) e = step(WriteStep::Rename, [&] { return ::rename(temp.c_str(), path.c_str()) == 0; });
    if (e) {
        ::unlink(temp.c_str());
        return fail(cat("写入文件失败，原文件保持不变：", path.string()), e);
    }
    // The target has already been replaced here, so trouble syncing the folder does not change the
    // result.
    sync_dir(path.parent_path());
    return {};
}

// The old fault is moved out before the new one goes in, so nested scopes restore each other when
// they end in reverse order.
ScopedWriteFault::ScopedWriteFault(WriteFault fault) : previous_(std::move(g_fault)) { g_fault = std::move(fault); }
ScopedWriteFault::~ScopedWriteFault() { g_fault = std::move(previous_); }

}  // namespace ff
