#pragma once
// The server's open connections, kept in the order of their last activity. Those that wait on
// their client (for the rest of a request, the next request, or the taking of an answer) are
// capped: when one too many waits, the one quiet for longest is closed. A connection whose
// request is being served is never picked. Safe to use from every network thread.

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace leaderboard {

class HttpConnection;

class ConnectionList {
  public:
    using Entries = std::list<std::weak_ptr<HttpConnection>>;
    // A connection's place in the list; only the list reads or writes it (under its lock).
    struct Slot {
        bool listed = false;
        bool waiting = false;
        Entries::iterator it;
    };

    explicit ConnectionList(size_t maxWaiting) : maxWaiting_(maxWaiting == 0 ? 1 : maxWaiting) {}

    // Records activity on `connection` (adding it when new): it moves to the young end, and when
    // `waiting` makes too many wait, the longest quiet waiting connection is closed.
    void Touch(const std::shared_ptr<HttpConnection>& connection, Slot& slot, bool waiting);
    // Takes a closed connection out of the list.
    void Remove(Slot& slot);
    // Closes the longest quiet waiting connection, if any (when the process runs out of sockets).
    bool CloseQuietest();
    // Every open connection, for stopping the server.
    std::vector<std::shared_ptr<HttpConnection>> All();
    // How many connections are open, and how many of them wait on their client.
    size_t size();
    size_t waiting();

  private:
    // Unlinks the oldest waiting connection other than `keep`; nothing when there is none.
    std::shared_ptr<HttpConnection> TakeQuietest(const Slot* keep);

    std::mutex mutex_;
    Entries entries_;
    size_t maxWaiting_;
    size_t waitingCount_ = 0;
};

}  // namespace leaderboard
