/*
 * Makes login tokens and the digests they are looked up by. The digest is unsalted, so the same
 * token gives the same text each time and can be found by equality.
 */
#include "server/Tokens.h"

#include <nettle/sha2.h>
#include <sys/random.h>

#include <cerrno>
#include <cstdint>

namespace leaderboard {
namespace {

std::string Hex(const uint8_t* bytes, size_t n) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        // High half first: 0x3f becomes "3f".
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out;
}

}  // namespace

std::optional<std::string> Tokens::NewToken() {
    uint8_t bytes[16];
    size_t got = 0;
    while (got < sizeof bytes) {
        // May deliver fewer bytes than asked, so the loop continues after those already in place.
        ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) {
            // A signal interrupted the call before it delivered anything; `got` is unchanged and
            // the same request is repeated.
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        got += static_cast<size_t>(n);
    }
    return Hex(bytes, sizeof bytes);
}

std::string Tokens::Digest(std::string_view token) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, token.size(), reinterpret_cast<const uint8_t*>(token.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    return Hex(digest, sizeof digest);
}

}  // namespace leaderboard
