/*
 * Turns bytes into encrypted bytes and back with AES-256 in CBC mode, and separately turns bytes
 * into Base64 text and back. Both cipher directions go through one helper, which checks key and
 * vector sizes, runs the set-up, update and final steps of EVP in that order, and hands over a
 * result only when each has succeeded. Failures come back as false with a reason in the error
 * string. No state is kept between calls, and the Base64 functions never call the cipher, so a
 * caller chains the two itself.
 */
#include "progress/save_cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace alpenglow {
namespace {

// Lets the unique_ptr free the context on each early return in Run.
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

constexpr size_t kBlock = 16;
// EVP takes int lengths; save files are far smaller than this.
constexpr size_t kMaxCipherInput = static_cast<size_t>(INT_MAX) - 2 * kBlock;

bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool CheckKeyIv(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::string& error) {
  if (key.size() != kSaveKeyBytes) {
    error = "key is " + std::to_string(key.size()) + " bytes, not 32";
    return false;
  }
  if (iv.size() != kSaveIvBytes) {
    error = "initialisation vector is " + std::to_string(iv.size()) + " bytes, not 16";
    return false;
  }
  return true;
}

bool Run(bool encrypt, std::span<const uint8_t> in, std::span<const uint8_t> key, std::span<const uint8_t> iv,
         std::vector<uint8_t>& out, std::string& error) {
  if (!CheckKeyIv(key, iv, error)) return false;
  if (in.size() > kMaxCipherInput) {
    error = "data too large";
    return false;
  }
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) {
    error = "out of memory";
    return false;
  }
  const int ok = encrypt ? EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data())
                         : EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data());
  if (ok != 1) {
    error = "cipher set-up failed";
    return false;
  }
  // Padding adds 1 to 16 bytes when encrypting, so one spare block is always enough: 32 bytes in
  // gives 48 out, and 20 gives 32.
  std::vector<uint8_t> buf(in.size() + kBlock);
  int len = 0;
  int total = 0;
  const int step = encrypt ? EVP_EncryptUpdate(ctx.get(), buf.data(), &len, in.data(), static_cast<int>(in.size()))
                           : EVP_DecryptUpdate(ctx.get(), buf.data(), &len, in.data(), static_cast<int>(in.size()));
  if (step != 1) {
    error = encrypt ? "encryption failed" : "decryption failed";
    return false;
  }
  total = len;
  // The final step writes the last block behind what the update step produced and reuses len for
  // its own count, so total must be saved before this call.
  const int fin = encrypt ? EVP_EncryptFinal_ex(ctx.get(), buf.data() + total, &len)
                          : EVP_DecryptFinal_ex(ctx.get(), buf.data() + total, &len);
  if (fin != 1) {
    error = encrypt ? "encryption failed" : "bad padding after decryption (wrong key or damaged data)";
    return false;
  }
  total += len;
  buf.resize(static_cast<size_t>(total));
  // The caller's vector changes only here, after success; on a failure it keeps its old content.
  out = std::move(buf);
  return true;
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return {};
  // Every started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock also writes a closing
  // NUL, hence the extra byte. For 5 bytes that is 4 * (7 / 3) + 1 = 9, cut back to 8 below.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  // EVP_EncodeBlock takes an int length; callers stay far below it.
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return out;
}

bool Base64Decode(std::string_view text, std::vector<uint8_t>& out, std::string& error) {
  if (text.size() % 4 != 0) {
    error = "Base64 text length " + std::to_string(text.size()) + " is not a multiple of 4";
    return false;
  }
  if (text.size() > kMaxCipherInput) {
    error = "Base64 text too large";
    return false;
  }
  size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  // Only the one or two trailing '=' counted above are skipped. Since '=' is not an alphabet
  // character, "A===" is refused at index 1.
  for (size_t i = 0; i < text.size() - padding; ++i) {
    if (!IsBase64Char(text[i])) {
      error = "Base64 text has a bad character at " + std::to_string(i);
      return false;
    }
  }
  if (text.empty()) {
    out.clear();
    return true;
  }
  // Four characters always decode to three bytes here, so "QUI=" first fills 3 bytes and is then
  // cut to 2 for its single '='.
  std::vector<uint8_t> buf(text.size() / 4 * 3);
  const int n = EVP_DecodeBlock(buf.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0 || static_cast<size_t>(n) != buf.size()) {
    error = "Base64 text could not be decoded";
    return false;
  }
  // EVP_DecodeBlock counts the padding as zero bytes; drop them.
  buf.resize(buf.size() - padding);
  out = std::move(buf);
  return true;
}

bool EncryptAesCbc(std::span<const uint8_t> plain, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                   std::vector<uint8_t>& out, std::string& error) {
  return Run(true, plain, key, iv, out, error);
}

bool DecryptAesCbc(std::span<const uint8_t> cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                   std::vector<uint8_t>& out, std::string& error) {
  // Padding makes even an empty plaintext encrypt to one full block of 16 bytes, so an empty
  // ciphertext cannot be a result of EncryptAesCbc.
  if (cipher.empty() || cipher.size() % kBlock != 0) {
    error = "ciphertext of " + std::to_string(cipher.size()) + " bytes is not a whole number of blocks";
    return false;
  }
  return Run(false, cipher, key, iv, out, error);
}

}  // namespace alpenglow
