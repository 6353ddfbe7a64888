#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>

#include "platform/core/bytes.h"
#include "platform/core/digest.h"

// What was read out of files, by the hash of their bytes, so that a file met again (its pack loaded again,
// as a scene visited again loads it) is not read anew. What was read least long ago goes first once the files
// kept add up to more than the budget; a file larger than that is not kept. Main thread only.
template <class Reading>
class KeptReadings {
public:
    explicit KeptReadings(size_t budgetBytes) : budget_(budgetBytes) {}

    // What `read` gave for these bytes before, or what it gives now. What it throws is not kept.
    std::shared_ptr<const Reading> Of(ByteView bytes, const std::function<Reading()>& read) {
        const Hash128 hash = Hash128::Of(bytes);
        if (const auto found = byHash_.find(hash); found != byHash_.end()) {
            order_.splice(order_.begin(), order_, found->second);
            return found->second->reading;
        }
        auto reading = std::make_shared<const Reading>(read());
        if (bytes.size() > budget_) return reading;
        order_.push_front({hash, bytes.size(), reading});
        byHash_[hash] = order_.begin();
        for (keptBytes_ += bytes.size(); keptBytes_ > budget_; order_.pop_back()) {
            keptBytes_ -= order_.back().bytes;
            byHash_.erase(order_.back().hash);
        }
        return reading;
    }

    // The bytes of the files kept.
    size_t keptBytes() const { return keptBytes_; }

private:
    struct Kept {
        Hash128 hash;
        size_t bytes;
        std::shared_ptr<const Reading> reading;
    };

    size_t budget_;
    size_t keptBytes_ = 0;
    std::list<Kept> order_;
    std::map<Hash128, typename std::list<Kept>::iterator> byHash_;
};
