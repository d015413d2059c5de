/*
 * Hands out places as move-only tickets that give them back when destroyed. An admitted connection
 * counts in the total and under its address, a closing refusal in a counter of its own, and the
 * ticket remembers which kind it returns. One mutex guards these counts. A ticket points back at
 * the quota, which must therefore outlive it.
 */
#include "contentserver/ConnectionQuota.h"

#include <utility>

ConnectionQuota::ConnectionQuota(std::size_t maxConnections, std::size_t maxPerAddress,
                                 std::size_t maxClosingRefusals)
    : maxConnections_(maxConnections)
    , maxPerAddress_(maxPerAddress)
    , maxClosingRefusals_(maxClosingRefusals) {}

ConnectionQuota::Ticket ConnectionQuota::Admit(const std::string& address) {
    const std::lock_guard guard(lock_);
    // Looking up a new address creates an entry with 0, so a refusal has to erase it again or
    // refused addresses would pile up.
    auto& fromAddress = openPerAddress_[address];
    if (open_ >= maxConnections_ || fromAddress >= maxPerAddress_) {
        if (fromAddress == 0)
            openPerAddress_.erase(address);
        return {};
    }
    ++open_;
    ++fromAddress;
    return {this, address, false};
}

ConnectionQuota::Ticket ConnectionQuota::AdmitClosingRefusal() {
    const std::lock_guard guard(lock_);
    if (closingRefusals_ >= maxClosingRefusals_)
        return {};
    ++closingRefusals_;
    return {this, {}, true};
}

void ConnectionQuota::Release(const std::string& address) {
    const std::lock_guard guard(lock_);
    --open_;
    // Addresses with no open connection are forgotten, so the table stays as small as what is open.
    if (const auto found = openPerAddress_.find(address);
        found != openPerAddress_.end() && --found->second == 0)
        openPerAddress_.erase(found);
}

void ConnectionQuota::ReleaseClosingRefusal() {
    const std::lock_guard guard(lock_);
    --closingRefusals_;
}

ConnectionQuota::Ticket::Ticket(Ticket&& other) noexcept
    : quota_(std::exchange(other.quota_, nullptr))
    , address_(std::move(other.address_))
    , closingRefusal_(other.closingRefusal_) {}

ConnectionQuota::Ticket& ConnectionQuota::Ticket::operator=(Ticket&& other) noexcept {
    if (this != &other) {
        // The place held so far goes back first; overwriting quota_ would leave it counted for
        // good.
        Release();
        quota_ = std::exchange(other.quota_, nullptr);
        address_ = std::move(other.address_);
        closingRefusal_ = other.closingRefusal_;
    }
    return *this;
}

ConnectionQuota::Ticket::~Ticket() {
    Release();
}

void ConnectionQuota::Ticket::Release() {
    if (quota_ == nullptr)
        return;
    if (closingRefusal_)
        quota_->ReleaseClosingRefusal();
    else
        quota_->Release(address_);
    quota_ = nullptr;
}
