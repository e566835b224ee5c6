#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mosaria {

/// Keeps the values that were used last, up to a total cost.
template <class Value>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : budget_(budget) {}

    /// Null when it is not, or no longer, there.
    const Value* Find(std::string_view key) {
        const auto found = byKey_.find(key);
        if (found == byKey_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    /// For a key that Find did not find. The newest value stays, whatever it costs.
    const Value& Add(std::string key, Value value, std::size_t cost) {
        entries_.push_front({std::move(key), std::move(value), cost});
        byKey_.emplace(entries_.front().key, entries_.begin());
        spent_ += cost;
        while (spent_ > budget_ && entries_.size() > 1) {
            spent_ -= entries_.back().cost;
            byKey_.erase(entries_.back().key);
            entries_.pop_back();
        }
        return entries_.front().value;
    }

private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
    };

    std::list<Entry> entries_;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> byKey_;
    std::size_t budget_;
    std::size_t spent_ = 0;
};

}  // namespace mosaria
