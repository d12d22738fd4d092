#pragma once
// A multicast event: handlers run in subscription order, and a handler may unsubscribe itself
// (or any other) while the event is being raised.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace lw {

/// Names one subscription; 0 is "none".
using EventHandle = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler at the end of the list and returns its handle.
    EventHandle Subscribe(Handler handler) {
        const EventHandle id = ++mNextId;
        mHandlers.push_back({id, std::move(handler)});
        return id;
    }

    /// Removes a subscription; unknown or 0 handles are ignored. Safe inside Raise.
    void Unsubscribe(EventHandle id) {
        for (auto& entry : mHandlers) {
            if (entry.id == id) {
                entry.id = 0;
                mDirty = true;
            }
        }
        if (mRaising == 0) Compact();
    }

    /// Runs every handler subscribed before this call, in order. Handlers added while raising
    /// wait for the next raise; removed ones no longer run.
    void Raise(Args... args) {
        ++mRaising;
        const std::size_t count = mHandlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (mHandlers[i].id == 0) continue;
            Handler h = mHandlers[i].fn;  // a copy: the handler may unsubscribe itself
            h(args...);
        }
        if (--mRaising == 0) Compact();
    }

    bool HasSubscribers() const {
        for (const auto& entry : mHandlers)
            if (entry.id != 0) return true;
        return false;
    }
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& entry : mHandlers) n += entry.id != 0;
        return n;
    }
    void Clear() {
        for (auto& entry : mHandlers) entry.id = 0;
        mDirty = true;
        if (mRaising == 0) Compact();
    }

private:
    struct Entry {
        EventHandle id;
        Handler fn;
    };
    void Compact() {
        if (!mDirty) return;
        std::erase_if(mHandlers, [](const Entry& e) { return e.id == 0; });
        mDirty = false;
    }

    std::vector<Entry> mHandlers;
    EventHandle mNextId = 0;
    int mRaising = 0;
    bool mDirty = false;
};

}  // namespace lw
