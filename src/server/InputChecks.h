#pragma once
// Checks for the values players send: nick names, e-mail addresses, free text and numbers.
// Each returns false with a short reason the answer can carry.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace leaderboard {

// Longest nick in characters (code points) and in bytes.
inline constexpr int kMaxNickChars = 16;
inline constexpr size_t kMaxNickBytes = 64;
// Longest e-mail address (the usual limit of mail systems).
inline constexpr size_t kMaxEmailBytes = 254;
// Longest additional data sent with a score.
inline constexpr size_t kMaxDataBytes = 256;

// A nick: valid UTF-8 without control or invisible formatting characters, 1 to 16 characters
// after the surrounding spaces are trimmed. `out` receives the trimmed nick.
bool CheckNick(std::string_view text, std::string* out, std::string* why);
// An e-mail address: empty (no address) or local@domain in plain ASCII with a dotted domain.
bool CheckEmail(std::string_view text, std::string* why);
// Free text: valid UTF-8 without control characters, at most `maxBytes` bytes.
bool CheckText(std::string_view text, size_t maxBytes, std::string* why);
// Decimal digits only (no sign, no spaces), within [min, max].
std::optional<int64_t> ParseNumber(std::string_view text, int64_t min, int64_t max);
// A login token as the server hands them out: 32 lowercase hexadecimal digits.
bool LooksLikeToken(std::string_view text);

}  // namespace leaderboard
