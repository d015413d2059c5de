#include "contentserver/ConnectionQuota.h"

#include <utility>

ConnectionQuota::ConnectionQuota(std::size_t maxConnections, std::size_t maxPerAddress)
    : maxConnections_(maxConnections)
    , maxPerAddress_(maxPerAddress) {}

ConnectionQuota::Ticket ConnectionQuota::Admit(const std::string& address) {
    const std::lock_guard guard(lock_);
    auto& fromAddress = openPerAddress_[address];
    if (open_ >= maxConnections_ || fromAddress >= maxPerAddress_) {
        if (fromAddress == 0)
            openPerAddress_.erase(address);
        return {};
    }
    ++open_;
    ++fromAddress;
    return {this, address};
}

void ConnectionQuota::Release(const std::string& address) {
    const std::lock_guard guard(lock_);
    --open_;
    // Addresses with no open connection are forgotten, so the table stays as small as what is open.
    if (const auto found = openPerAddress_.find(address);
        found != openPerAddress_.end() && --found->second == 0)
        openPerAddress_.erase(found);
}

ConnectionQuota::Ticket::Ticket(Ticket&& other) noexcept
    : quota_(std::exchange(other.quota_, nullptr))
    , address_(std::move(other.address_)) {}

ConnectionQuota::Ticket& ConnectionQuota::Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        if (quota_ != nullptr)
            quota_->Release(address_);
        quota_ = std::exchange(other.quota_, nullptr);
        address_ = std::move(other.address_);
    }
    return *this;
}

ConnectionQuota::Ticket::~Ticket() {
    if (quota_ != nullptr)
        quota_->Release(address_);
}
