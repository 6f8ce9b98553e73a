/*
 * Enciphers text with DES-CBC and carries it as Base64, and reverses both steps. The two-argument
 * Encrypt and Decrypt chain the building blocks, and the one-argument forms call them with the key
 * text from PassWord. That key text lives in the settings, so what was enciphered under it can be
 * read back only while the setting keeps its value. Decoding reports bad input by returning
 * nothing.
 */
#include "game/profile/DesCode.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <vector>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "game/profile/DeviceIdentifier.h"

namespace game {
namespace {

const uint8_t* Bytes(std::string_view s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

}  // namespace

std::string DesCode::PassWord() {
    std::string key = engine::Settings::GetString(kKeySetting);
    if (key.empty()) {
        engine::Log::Info("key in null.");
        // substr takes the whole identifier when it has fewer than 8 characters. Storing the
        // result means later calls return this same text without asking for the identifier again.
        key = DeviceIdentifier::Get().substr(0, 8);
        engine::Settings::SetString(kKeySetting, key);
    }
    return key;
}

DesCode::Block DesCode::KeyBytes(std::string_view keyText) {
    // Value-initialised to zeros, so a short text such as "abc" gives its three bytes followed by
    // five zero bytes.
    Block key{};
    for (size_t i = 0; i < key.size() && i < keyText.size(); ++i) key[i] = static_cast<uint8_t>(keyText[i]);
    return key;
}

std::string DesCode::Encrypt(std::string_view text) {
    return Encrypt(text, PassWord());
}

std::optional<std::string> DesCode::Decrypt(std::string_view text) {
    return Decrypt(text, PassWord());
}

std::string DesCode::Encrypt(std::string_view text, std::string_view keyText) {
    return Base64Encode(CbcEncrypt(text, KeyBytes(keyText), kInitVector));
}

std::optional<std::string> DesCode::Decrypt(std::string_view text, std::string_view keyText) {
    auto cipher = Base64Decode(text);
    if (!cipher) return std::nullopt;
    return CbcDecrypt(*cipher, KeyBytes(keyText), kInitVector);
}

std::string DesCode::CbcEncrypt(std::string_view plain, const Block& key, const Block& iv) {
    // Between 1 and 8 and never 0, so the last byte always tells how much to strip: 13 bytes get 3
    // more, while 16 get a full block of 8 and become 24.
    size_t pad = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::vector<uint8_t> in(plain.begin(), plain.end());
    in.insert(in.end(), pad, static_cast<uint8_t>(pad));
    std::string out(in.size(), '\0');
    des_ctx ctx;
    // A weak key (never made from key text in practice) still gives a working schedule.
    des_set_key(&ctx, key.data());
    // cbc_encrypt overwrites the vector it is given with the last cipher block, so it works on a
    // copy.
    Block chain = iv;
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, chain.data(),
                in.size(), reinterpret_cast<uint8_t*>(out.data()), in.data());
    return out;
}

std::optional<std::string> DesCode::CbcDecrypt(std::string_view cipher, const Block& key, const Block& iv) {
    // Refusing empty input here is what makes out.back() valid below, and whole blocks mean at
    // least 8 bytes, so taking away a pad of up to 8 can't go below zero.
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    std::string out(cipher.size(), '\0');
    des_ctx ctx;
    des_set_key(&ctx, key.data());
    Block chain = iv;
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), DES_BLOCK_SIZE, chain.data(),
                cipher.size(), reinterpret_cast<uint8_t*>(out.data()), Bytes(cipher));
    size_t pad = static_cast<uint8_t>(out.back());
    if (pad < 1 || pad > DES_BLOCK_SIZE) return std::nullopt;
    // All the padding bytes must hold the pad length. A wrong key usually fails here but can pass
    // by chance, which is why CipherJsonFile::DecodeLine goes on to require a JSON object.
    for (size_t i = out.size() - pad; i < out.size(); ++i) {
        if (static_cast<uint8_t>(out[i]) != pad) return std::nullopt;
    }
    out.resize(out.size() - pad);
    return out;
}

std::string DesCode::Base64Encode(std::string_view bytes) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), Bytes(bytes));
    return out;
}

std::optional<std::string> DesCode::Base64Decode(std::string_view text) {
    // Standard Base64 comes in whole groups of four; nettle alone would accept a missing "=".
    if (text.size() % 4 != 0) return std::nullopt;
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // Sized for the most the text could hold; `length` then comes back as the bytes really
    // written. "QQ==" reserves 3 bytes and yields 1, so the resize below drops the rest.
    std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, reinterpret_cast<uint8_t*>(out.data()), text.size(),
                              text.data()) ||
        !base64_decode_final(&ctx)) {
        return std::nullopt;
    }
    out.resize(length);
    return out;
}

}  // namespace game
