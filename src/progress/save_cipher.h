#pragma once
// AES-256-CBC with PKCS#7 padding and standard Base64 (padded, no line breaks) for the save
// file. Thin wrappers over the crypto library that report failures instead of throwing.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow {

inline constexpr size_t kSaveKeyBytes = 32;
inline constexpr size_t kSaveIvBytes = 16;

std::string Base64Encode(std::span<const uint8_t> bytes);
// Strict: length a multiple of 4, only the standard alphabet, '=' only as the last one or two
// characters. False with a reason otherwise.
bool Base64Decode(std::string_view text, std::vector<uint8_t>& out, std::string& error);

// key: 32 bytes, iv: 16 bytes (else false with a reason).
bool EncryptAesCbc(std::span<const uint8_t> plain, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                   std::vector<uint8_t>& out, std::string& error);
// Fails on a ciphertext that is empty or not whole blocks, and on bad padding (a wrong key or
// damaged data).
bool DecryptAesCbc(std::span<const uint8_t> cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                   std::vector<uint8_t>& out, std::string& error);

}  // namespace alpenglow
