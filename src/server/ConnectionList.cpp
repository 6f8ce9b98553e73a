/*
 * Keeps weak references to connections, quietest first, and a count of those waiting on their
 * client. Touch moves an entry to the back and may evict from the front; Remove and TakeQuietest
 * unlink entries and keep slot flags and count in step. The mutex guards list, slots and count.
 */
#include "server/ConnectionList.h"

#include "server/HttpConnection.h"

namespace leaderboard {

void ConnectionList::Touch(const std::shared_ptr<HttpConnection>& connection, Slot& slot, bool waiting) {
    // Declared outside the lock's block: dropping a last reference runs ~HttpConnection, whose
    // Remove locks mutex_ again.
    std::shared_ptr<HttpConnection> evicted;
    {
        std::lock_guard lock(mutex_);
        if (slot.listed) {
            // Splicing relinks the node without invalidating slot.it.
            entries_.splice(entries_.end(), entries_, slot.it);
        } else {
            slot.it = entries_.insert(entries_.end(), connection);
            slot.listed = true;
        }
        if (slot.waiting != waiting) {
            // Adding size_t(0) - 1 wraps around, which subtracts one.
            waitingCount_ += waiting ? 1 : size_t(0) - 1;
            slot.waiting = waiting;
        }
        if (waitingCount_ > maxWaiting_) evicted = TakeQuietest(&slot);
    }
    if (evicted) evicted->CloseSoon();
}

void ConnectionList::Remove(Slot& slot) {
    std::lock_guard lock(mutex_);
    // Close and the destructor both call Remove, so a repeat must do nothing.
    if (!slot.listed) return;
    if (slot.waiting) --waitingCount_;
    entries_.erase(slot.it);
    slot.listed = false;
    slot.waiting = false;
}

bool ConnectionList::CloseQuietest() {
    std::shared_ptr<HttpConnection> evicted;
    {
        std::lock_guard lock(mutex_);
        evicted = TakeQuietest(nullptr);
    }
    if (evicted) evicted->CloseSoon();
    return evicted != nullptr;
}

// The caller must hold mutex_.
std::shared_ptr<HttpConnection> ConnectionList::TakeQuietest(const Slot* keep) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        auto c = it->lock();
        // An expired entry belongs to a connection being destroyed; its destructor removes it.
        if (!c) continue;
        Slot& s = c->slot();
        if (!s.waiting || &s == keep) continue;
        entries_.erase(it);
        // Makes a later Remove skip the erased iterator.
        s.listed = false;
        s.waiting = false;
        --waitingCount_;
        return c;
    }
    return nullptr;
}

std::vector<std::shared_ptr<HttpConnection>> ConnectionList::All() {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<HttpConnection>> out;
    out.reserve(entries_.size());
    for (auto& e : entries_)
        if (auto c = e.lock()) out.push_back(std::move(c));
    return out;
}

size_t ConnectionList::size() {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

size_t ConnectionList::waiting() {
    std::lock_guard lock(mutex_);
    return waitingCount_;
}

}  // namespace leaderboard
