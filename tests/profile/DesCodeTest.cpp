/*
 * Checks the cipher from the inside out: fixed DES and CBC answers first, then padding, Base64 and
 * the key-text calls that combine them. The hex helpers turn readable constants into the raw bytes
 * and 8-byte blocks the cipher takes, and turn results back into hex for comparison. Tests of
 * refused input expect an empty optional, not an exception. Only the last test works with stored
 * settings, so it alone sets up a temporary data directory before asking for the key.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProfileTestSupport.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "game/profile/DesCode.h"

using game::DesCode;

namespace {

// Two hex digits make one byte, so "85E8" gives 0x85 and 0xE8; a single digit left at the end is
// dropped by the loop bound. The result may hold zero bytes, so use its size and never treat it as
// a C string.
std::string FromHex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string ToHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps c >> 4 within 0 to 15. A signed char holding 0x85 would be negative
    // and index in front of the digit table.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Needs at least 16 hex digits, because eight bytes are read whatever the length of the text.
DesCode::Block BlockFromHex(const std::string& hex) {
    DesCode::Block b{};
    std::string bytes = FromHex(hex);
    for (size_t i = 0; i < 8; ++i) b[i] = static_cast<uint8_t>(bytes[i]);
    return b;
}

struct DesVector {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published single-block DES vectors; with a zero IV the first CBC block is the plain DES block.
const DesVector kDesVectors[] = {
    {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
    {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
    {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
    {"0101010101010101", "0000000000000001", "166B40B44ABA4BD6"},
};

}  // namespace

TEST(DesCode, SingleBlockMatchesPublishedVectors) {
    for (const DesVector& v : kDesVectors) {
        std::string cipher = DesCode::CbcEncrypt(FromHex(v.plain), BlockFromHex(v.key), DesCode::Block{});
        ASSERT_EQ(cipher.size(), 16u) << v.key;  // one data block and one block of PKCS #7 padding
        // The vectors say nothing about the padding block, so only the first 8 of the 16 bytes are
        // compared.
        EXPECT_EQ(ToHex(cipher.substr(0, 8)), v.cipher) << v.key;
        auto back = DesCode::CbcDecrypt(cipher, BlockFromHex(v.key), DesCode::Block{});
        ASSERT_TRUE(back) << v.key;
        EXPECT_EQ(ToHex(*back), v.plain);
    }
}

TEST(DesCode, CbcChainsBlocksAsInTheStandardsExample) {
    // The CBC example of the DES modes of operation standard.
    std::string cipher = DesCode::CbcEncrypt("Now is the time for all ", BlockFromHex("0123456789ABCDEF"),
                                             BlockFromHex("1234567890ABCDEF"));
    // The text is 24 characters long, which makes three full blocks plus one of padding. The
    // second and third blocks come out right only if each is mixed with the cipher block before
    // it.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(ToHex(cipher.substr(0, 24)), "E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F6");
}

TEST(DesCode, PaddingRoundTripsEveryLengthAndRejectsDamage) {
    DesCode::Block key = DesCode::KeyBytes("abcdefgh");
    // Lengths 0 to 17 cover the empty text, partial blocks and both sides of the block limits at 8
    // and 16. At least one padding byte is added: 7 characters give 8 bytes, 8 characters give 16.
    for (size_t n = 0; n <= 17; ++n) {
        std::string plain(n, 'x');
        std::string cipher = DesCode::CbcEncrypt(plain, key, DesCode::kInitVector);
        EXPECT_EQ(cipher.size(), (n / 8 + 1) * 8) << n;
        auto back = DesCode::CbcDecrypt(cipher, key, DesCode::kInitVector);
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(*back, plain);
    }
    std::string cipher = DesCode::CbcEncrypt("profile", key, DesCode::kInitVector);
    EXPECT_FALSE(DesCode::CbcDecrypt(cipher.substr(0, 7), key, DesCode::kInitVector));  // not whole blocks
    // Even an empty text enciphers to one block, so an empty cipher text cannot come from
    // CbcEncrypt and is refused.
    EXPECT_FALSE(DesCode::CbcDecrypt("", key, DesCode::kInitVector));
    // The output length leaves no room for a checksum, so a wrong key shows only in its padding.
    // Other key texts could leave valid padding by chance; keep this pair or check a new one.
    EXPECT_FALSE(DesCode::CbcDecrypt(cipher, DesCode::KeyBytes("otherkey"), DesCode::kInitVector));
}

TEST(DesCode, Base64MatchesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, text] : vectors) {
        EXPECT_EQ(DesCode::Base64Encode(plain), text);
        auto back = DesCode::Base64Decode(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, plain);
    }
    // The bits of FB FF split into 62, 63 and 60, which reach the last two characters of the
    // alphabet, '+' and '/', before '8'.
    EXPECT_EQ(DesCode::Base64Encode(std::string("\xfb\xff", 2)),
              "+/8=");  // the standard alphabet, not URL-safe
    // In order: a length that is no multiple of four, a foreign character, missing padding, the
    // URL-safe alphabet, and padding before the end.
    for (const char* bad : {"Zg=", "Zm9v!A==", "Zg", "-_8=", "Zg==Zg=="}) {
        EXPECT_FALSE(DesCode::Base64Decode(bad)) << bad;
    }
}

TEST(DesCode, EncryptAndDecryptWithKeyText) {
    std::string text = "{\"Coin\":150,\"Name\":\"Orvane ✓\"}";
    std::string line = DesCode::Encrypt(text, "k3y-text-longer-than-8");
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(DesCode::Decrypt(line, "k3y-text"), text) << "only the first 8 characters are the key";
    // Upper and lower case letters differ in a bit that DES uses, so the key text is
    // case-sensitive.
    EXPECT_FALSE(DesCode::Decrypt(line, "K3Y-TEXT"));
    EXPECT_FALSE(DesCode::Decrypt("not base64!", "k3y-text"));
}

TEST(DesCode, PassWordIsCreatedOnceFromTheDeviceAndStored) {
    profiletest::TempDataDir dir("");
    engine::LogCapture log;
    std::string key = DesCode::PassWord();
    EXPECT_EQ(key.size(), 8u);
    EXPECT_EQ(engine::Settings::GetString("KeyString"), key);
    EXPECT_EQ(log.Count("key in null."), 1);
    EXPECT_FALSE(log.Contains(key)) << "the key itself is never logged";
    // The second call must return the stored key, so the message about a missing key stays at one.
    EXPECT_EQ(DesCode::PassWord(), key);
    EXPECT_EQ(log.Count("key in null."), 1);
}
