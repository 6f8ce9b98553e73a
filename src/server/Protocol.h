#pragma once
// The words of the leaderboard protocol: query keys, function codes, answer keys and error codes.
// The game's client uses the same texts.

namespace leaderboard::protocol {

// Query keys.
inline constexpr const char* kFunction = "f";
inline constexpr const char* kNick = "n";
inline constexpr const char* kEmail = "ema";
inline constexpr const char* kGameId = "gid";
inline constexpr const char* kToken = "t";
inline constexpr const char* kScore = "s";
inline constexpr const char* kData = "dt";
inline constexpr const char* kTotal = "rtd";
inline constexpr const char* kChannel = "cpid";
inline constexpr const char* kOs = "os";
inline constexpr const char* kLogType = "lt";
inline constexpr const char* kLogLevel = "ll";

// Function codes.
inline constexpr const char* kRegister = "r";
inline constexpr const char* kAddScore = "as";
inline constexpr const char* kUpdateInfo = "ud";
inline constexpr const char* kTop3 = "t3";
inline constexpr const char* kTopWarZone = "twz";
inline constexpr const char* kRandomUsers = "ruig";
inline constexpr const char* kStartPlay = "spg";
inline constexpr const char* kLogLevelFunction = "fll";

// Answer and payload keys.
inline constexpr const char* kResult = "rr";
inline constexpr const char* kCode = "rc";
inline constexpr const char* kPayload = "data";
inline constexpr const char* kMessage = "msg";
inline constexpr const char* kTop = "top";
inline constexpr const char* kNode = "node";

// Error codes: the token is unknown; a parameter is missing or wrong; the function is unknown;
// the request is too large; the server failed (storage); no such address or method.
inline constexpr const char* kInvalidToken = "iv";
inline constexpr const char* kBadParameter = "bp";
inline constexpr const char* kUnknownFunction = "uf";
inline constexpr const char* kTooLarge = "tl";
inline constexpr const char* kServerError = "se";
inline constexpr const char* kNotFound = "nf";

}  // namespace leaderboard::protocol
