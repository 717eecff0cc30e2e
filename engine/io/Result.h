// What a file, path or codec call hands back: the value, or a message the
// caller can show (and has already been logged) plus the system's error code.
#pragma once

#include <string>
#include <utility>

namespace ff {

struct Status {
    std::string error;  // empty when it worked
    int code = 0;       // errno when the system refused, else 0

    bool ok() const { return error.empty(); }
    static Status failure(std::string message, int code = 0) { return {std::move(message), code}; }
};

template <class T>
struct Result {
    T value{};
    std::string error;
    int code = 0;

    Result() = default;
    Result(T v) : value(std::move(v)) {}

    bool ok() const { return error.empty(); }
    static Result failure(std::string message, int error_code = 0) {
        Result r;
        r.error = std::move(message);
        r.code = error_code;
        return r;
    }
    static Result failure(const Status& s) { return failure(s.error, s.code); }
};

}  // namespace ff
