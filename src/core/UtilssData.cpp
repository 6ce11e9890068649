/*
 * Turns texts into Base64 ciphertext and back, and splits a friends reply into one JSON text per
 * entry. Both directions of the cipher share one routine, whose output is binary, so Base64 is
 * applied after encrypting and removed before decrypting. Failures come out as an empty text or
 * list instead of an exception.
 */
#include <openssl/evp.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "core/Utilss.h"
#include "engine/base/Json.h"

namespace game::Utilss {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// Empty on failure.
std::string TripleDes(std::string_view input, std::string_view key, Direction direction) {
    // An MD5 digest has 16 bytes, just the length of key that two-key triple DES takes, so a key
    // text of another length needs no padding or cutting.
    unsigned char digest[EVP_MAX_MD_SIZE];
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding can lengthen the output by up to a block: 5 bytes encrypt to 8, and 8 bytes to 16.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    // The chain stops at the first step that fails. The final step writes behind the `body` bytes
    // already there and, when decrypting, fails if the padding is wrong, as it mostly is under a
    // wrong key.
    const bool isDone =
        cipher && EVP_Digest(key.data(), key.size(), digest, nullptr, EVP_md5(), nullptr) &&
        EVP_CipherInit_ex(cipher.get(), EVP_des_ede_ecb(), nullptr, digest, nullptr, static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail);
    output.resize(isDone ? body + tail : 0);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Each 3 bytes begun take 4 characters, and the encoder also writes a closing zero: 5 bytes
    // need 8 + 1. The resize then drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

/// Empty on failure.
std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    // The decoder returns -1 for malformed text, which the lower limit of 0 below turns into an
    // empty result.
    const int size = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size()));
    // The decoder counts each "=" of the padding as a byte.
    bytes.resize(std::max<ptrdiff_t>(size - std::ranges::count(text, '='), 0));
    return bytes;
}

}  // namespace

std::string EnCryptMD5(std::string_view strEnCrypt, std::string_view key) {
    return ToBase64(TripleDes(strEnCrypt, key, Direction::Encrypt));
}

std::string DeCryptMD5(std::string_view strDecypt, std::string_view key) {
    return TripleDes(FromBase64(strDecypt), key, Direction::Decrypt);
}

std::vector<std::string> DeserializeJSONFriends(std::string_view response) {
    engine::Json reply;
    try {
        reply = engine::ParseJson(response);
    } catch (const engine::JsonError&) {
        return {};
    }

    std::vector<std::string> friends;
    for (const char* member : {"invitable_friends", "friends"}) {
        // Each check makes the next one possible, and a list that is missing or malformed is
        // passed over without losing the other.
        if (!reply.contains(member) || !reply[member].contains("data") || !reply[member]["data"].is_array()) continue;
        for (const auto& entry : reply[member]["data"]) friends.push_back(entry.dump());
    }
    return friends;
}

}  // namespace game::Utilss
