#pragma once

#include "events/EventHandler.h"

#include <algorithm>
#include <iterator>
#include <vector>

// An ordered list of handlers that are all called, synchronously and in the order of subscription,
// when the event fires.
template <typename... Args> class Event {
public:
    using Handler = EventHandler<Args...>;

    // The same handler subscribed twice runs twice.
    void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }

    // Removes the most recent registration of the same handler; does nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        const auto latest = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (latest != handlers_.rend()) {
            handlers_.erase(std::next(latest).base());
        }
    }

    // Runs over a copy of the list: a handler may subscribe, unsubscribe or fire events itself, and
    // such changes take effect from the next firing on.
    void Fire(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            handler(args...);
        }
    }

    void Clear() { handlers_.clear(); }

private:
    std::vector<Handler> handlers_;
};
