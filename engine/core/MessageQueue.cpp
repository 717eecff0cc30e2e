/*
 * Runs deferred calls in batches: push appends to calls_, and flush swaps that list into running_
 * and works through it until no new batch appears.
 */
#include "engine/core/MessageQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"


namespace ff {

namespace {
constexpr int MAX_FLUSH_ROUNDS = 1000;
}

MessageQueue& MessageQueue::get() {
    static MessageQueue q;
    return q;
}

void MessageQueue::push(ObjectId target, std::function<void()> fn) { calls_.push_back({target, std::move(fn)}); }

void MessageQueue::flush() {
    if (flushing_) return;  // a call that flushes again would reorder the queue
    flushing_ = true;
    for (int round = 0; !calls_.empty(); ++round) {
        // Rounds 0 to 999 run their batch; whatever is still queued after them is dropped.
        if (round == MAX_FLUSH_ROUNDS) {
            log_error(cat("延迟调用无法清空, 丢弃 ", calls_.size(), " 个调用"));
            calls_.clear();
            break;
        }
        // Calls pushed during this batch land in calls_, so the vector being iterated does not
        // grow.
        running_.swap(calls_);
        for (Call& c : running_) {
            if (!c.target.is_null() && !object_from_id(c.target)) continue;
            guarded(c.fn, [] { return "延迟调用"; });
        }
        running_.clear();
    }
    flushing_ = false;
}

}  // namespace ff
