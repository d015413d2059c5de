#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

// Counts open connections, in all and per client address, against their limits, and the refused
// connections that are still being closed against theirs. Safe to use from several threads at once.
class ConnectionQuota {
public:
    ConnectionQuota(std::size_t maxConnections, std::size_t maxPerAddress, std::size_t maxClosingRefusals);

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
        Ticket(ConnectionQuota* quota, std::string address, bool closingRefusal)
            : quota_(quota)
            , address_(std::move(address))
            , closingRefusal_(closingRefusal) {}
        void Release();
        ConnectionQuota* quota_ = nullptr;
        std::string address_;
        bool closingRefusal_ = false;
    };

    Ticket Admit(const std::string& address);
    // A place for a refused connection to be closed in, which can take a moment; none when all are taken.
    Ticket AdmitClosingRefusal();

private:
    void Release(const std::string& address);
    void ReleaseClosingRefusal();

    const std::size_t maxConnections_;
    const std::size_t maxPerAddress_;
    const std::size_t maxClosingRefusals_;
    std::mutex lock_;
    std::size_t open_ = 0;
    std::size_t closingRefusals_ = 0;
    std::unordered_map<std::string, std::size_t> openPerAddress_;
};
