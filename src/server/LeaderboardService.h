#pragma once
// The leaderboard protocol without the HTTP around it: one query (the request's parameters) in,
// one JSON answer out, {"rr": "true", "data": {...}} or {"rr": "false", "rc": code, "data":
// message}. Safe to call from several threads.

#include <cstdint>
#include <map>
#include <string>

namespace leaderboard {

class LeaderboardStore;

class LeaderboardService {
  public:
    // The request's query parameters, decoded.
    using Query = std::multimap<std::string, std::string>;

    // What a request came to, for the answer and the log line.
    struct Answer {
        // The JSON text to send.
        std::string body;
        // The function asked for ("" when none was given).
        std::string function;
        bool ok = false;
        // The error code when not ok.
        std::string code;
    };

    // Most parameters a request may carry, and the longest value in bytes.
    static constexpr size_t kMaxParameters = 16;
    static constexpr size_t kMaxValueBytes = 512;
    // Most rows a ranking or random-player request returns, and the count when none is asked.
    static constexpr int kMaxRows = 100;
    static constexpr int kDefaultRows = 10;
    // Largest score one request may add.
    static constexpr int64_t kMaxScorePerRequest = 1000000000;

    explicit LeaderboardService(LeaderboardStore& store) : store_(store) {}

    Answer Handle(const Query& query);
    // The error answer for a refusal outside the protocol (too large, not found).
    static std::string ErrorBody(const std::string& code, const std::string& message);

  private:
    struct Call;
    Answer Register(Call& call);
    Answer AddScore(Call& call);
    Answer UpdateInfo(Call& call);
    Answer Ranking(Call& call, bool topThree);
    Answer RandomUsers(Call& call);
    Answer StartPlay(Call& call);
    Answer LogLevel(Call& call);

    LeaderboardStore& store_;
};

}  // namespace leaderboard
