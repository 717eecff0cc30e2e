// Deferred calls: run at the next flush (after each physics step and at the
// end of the frame), in the order queued. A call whose target was freed in
// the meantime is dropped.
#pragma once

#include "engine/core/ObjectId.h"

#include <functional>
#include <vector>

namespace ff {

class MessageQueue {
public:
    static MessageQueue& get();

    // A null target always runs.
    void push(ObjectId target, std::function<void()> fn);
    // Runs everything queued, including calls queued by those calls, up to a
    // bound that stops a call that keeps re-queueing itself.
    void flush();
    size_t size() const { return calls_.size(); }
    void clear() { calls_.clear(); }

private:
    struct Call {
        ObjectId target;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
    std::vector<Call> running_;
    bool flushing_ = false;
};

}  // namespace ff
