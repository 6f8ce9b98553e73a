#include "server/LeaderboardStore.h"

#include "server/PostgresStore.h"
#include "server/SqliteStore.h"

namespace leaderboard {

bool LeaderboardStore::IsPostgres(const std::string& address) {
    return address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0;
}

std::unique_ptr<LeaderboardStore> LeaderboardStore::Open(const std::string& address, LogFn log,
                                                         std::string* error, double waitSeconds) {
    if (IsPostgres(address)) return PostgresStore::Open(address, std::move(log), error, waitSeconds);
    return SqliteStore::Open(address, std::move(log), error);
}

std::string LeaderboardStore::Describe(const std::string& address) {
    return IsPostgres(address) ? PostgresStore::Describe(address) : address;
}

}  // namespace leaderboard
