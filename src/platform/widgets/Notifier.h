#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A list of callbacks that all run, in the order they were added, when the owner notifies.
// The token returned by Add removes that one callback again (the QML bridge unbinds with it).
template <typename... Args> class Notifier {
public:
    using Token = std::uint64_t;

    Token Add(std::function<void(Args...)> callback) {
        callbacks_.push_back({nextToken_, std::move(callback)});
        return nextToken_++;
    }
    void Remove(Token token) {
        std::erase_if(callbacks_, [token](const auto& entry) { return entry.first == token; });
    }
    // Runs over a copy: a callback may add or remove callbacks, or destroy what it was bound to.
    void Notify(Args... args) const {
        const auto callbacks = callbacks_;
        for (const auto& [token, callback] : callbacks)
            callback(args...);
    }
    bool Empty() const { return callbacks_.empty(); }

private:
    std::vector<std::pair<Token, std::function<void(Args...)>>> callbacks_;
    Token nextToken_ = 1;
};
