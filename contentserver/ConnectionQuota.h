#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

// Counts open connections, in all and per client address, against their limits. Safe to use from
// several threads at once.
class ConnectionQuota {
public:
    ConnectionQuota(std::size_t maxConnections, std::size_t maxPerAddress);

    // Holds one place while it lives; an empty ticket when the quota had none left.
    class Ticket {
    public:
        Ticket() = default;
        Ticket(Ticket&& other) noexcept;
        Ticket& operator=(Ticket&& other) noexcept;
        ~Ticket();
        explicit operator bool() const { return quota_ != nullptr; }

    private:
        friend class ConnectionQuota;
        Ticket(ConnectionQuota* quota, std::string address)
            : quota_(quota)
            , address_(std::move(address)) {}
        ConnectionQuota* quota_ = nullptr;
        std::string address_;
    };

    Ticket Admit(const std::string& address);

private:
    void Release(const std::string& address);

    const std::size_t maxConnections_;
    const std::size_t maxPerAddress_;
    std::mutex lock_;
    std::size_t open_ = 0;
    std::unordered_map<std::string, std::size_t> openPerAddress_;
};
