#pragma once
// Login tokens: drawn from the operating system's random source, and stored only as their
// SHA-256 digest so that a copied database gives no one a player's login.

#include <optional>
#include <string>
#include <string_view>

namespace leaderboard {

class Tokens {
  public:
    // A new token: 16 random bytes as 32 lowercase hexadecimal digits; nothing when the random
    // source fails.
    static std::optional<std::string> NewToken();
    // The digest kept in the database for a token (64 lowercase hexadecimal digits).
    static std::string Digest(std::string_view token);
};

}  // namespace leaderboard
