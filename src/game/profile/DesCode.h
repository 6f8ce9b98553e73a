#pragma once
// The profile cipher: single DES in CBC mode with PKCS #7 padding, keyed by the first 8
// characters of the device key text, carried as standard Base64 text. The published algorithms
// come from nettle; this class only strings them together.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DesCode {
  public:
    using Block = std::array<uint8_t, 8>;

    // Stored setting holding the device key text.
    static constexpr const char* kKeySetting = "KeyString";
    // The fixed initialisation vector of every profile file; changing it makes old files unreadable.
    static constexpr Block kInitVector = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};

    // The device key text: setting "KeyString", created from the device identifier on first use.
    static std::string PassWord();
    // The 8 key bytes of a key text: its first 8 bytes, zero-padded when shorter.
    static Block KeyBytes(std::string_view keyText);

    // text → DES-CBC-PKCS7 under the device key → Base64.
    static std::string Encrypt(std::string_view text);
    // The reverse; nothing when the text is not Base64 or does not decipher under the device key.
    static std::optional<std::string> Decrypt(std::string_view text);
    // The same with an explicit key text.
    static std::string Encrypt(std::string_view text, std::string_view keyText);
    static std::optional<std::string> Decrypt(std::string_view text, std::string_view keyText);

    // The building blocks, for tests and tools.
    static std::string CbcEncrypt(std::string_view plain, const Block& key, const Block& iv);
    // Nothing when the length is not a positive multiple of 8 or the padding is not PKCS #7.
    static std::optional<std::string> CbcDecrypt(std::string_view cipher, const Block& key, const Block& iv);
    static std::string Base64Encode(std::string_view bytes);
    // Nothing when the text is not padded standard Base64.
    static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace game
