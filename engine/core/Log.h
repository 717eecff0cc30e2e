// The log: one line per notable step, UTF-8 (the game writes Chinese lines).
// Tests capture lines with LogCapture instead of reading stderr.
#pragma once

#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

void log(LogLevel level, std::string_view text);
inline void log_debug(std::string_view t) { log(LogLevel::Debug, t); }
inline void log_info(std::string_view t) { log(LogLevel::Info, t); }
inline void log_warning(std::string_view t) { log(LogLevel::Warning, t); }
inline void log_error(std::string_view t) { log(LogLevel::Error, t); }

// Lines below this level are dropped (default Info; FEATHERFRONT_LOG=debug lowers it).
void set_log_level(LogLevel level);
LogLevel get_log_level();

// Joins its arguments as text: cat("节点 ", path, " 不存在").
template <class... A>
std::string cat(const A&... parts) {
    std::ostringstream s;
    (s << ... << parts);
    return s.str();
}

// Runs f; an exception stops f only. It is logged as "<context>出错: <what>",
// the context (a callable) built only then, so hot paths pay nothing for it.
template <class F, class C>
void guarded(F&& f, C&& context) {
    try {
        f();
    } catch (const std::exception& e) {
        log_error(cat(context(), "出错: ", e.what()));
    } catch (...) {
        log_error(cat(context(), "出错"));
    }
}

// While alive, every line is also recorded here (and still printed unless quiet).
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view needle) const;
    int count(std::string_view needle) const;
    void clear() { lines_.clear(); }

private:
    friend void log(LogLevel, std::string_view);
    std::vector<LogLine> lines_;
    bool quiet_;
    LogCapture* previous_;
};

}  // namespace ff
