/*
 * Checks the two layers used for save text: Base64 and AES-256 in CBC mode with PKCS#7 padding.
 * Both are compared with published test vectors and then turned back into the input, so encoder
 * and decoder cannot share the same mistake unnoticed. The remaining tests feed malformed text,
 * wrong sizes and a wrong key, and expect a false result rather than output.
 */
#include "progress/save_cipher.h"

#include <gtest/gtest.h>

#include "save_test_folder.h"

namespace alpenglow {
namespace {

using testing::AsBytes;

// Reads two hex digits per byte, so 60 becomes 96. An odd digit at the end is ignored.
std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

struct Base64Case {
  const char* plain;
  const char* encoded;
};

class SaveBase64Known : public ::testing::TestWithParam<Base64Case> {};

// The standard test vectors: every padding length.
TEST_P(SaveBase64Known, EncodesAndDecodes) {
  EXPECT_EQ(Base64Encode(AsBytes(GetParam().plain)), GetParam().encoded);
  std::vector<uint8_t> out;
  std::string error;
  ASSERT_TRUE(Base64Decode(GetParam().encoded, out, error)) << error;
  EXPECT_EQ(out, AsBytes(GetParam().plain));
}

// Lengths 0 to 6 go through no padding, two padding signs and one padding sign.
INSTANTIATE_TEST_SUITE_P(Rfc, SaveBase64Known,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                                           Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                                           Base64Case{"fooba", "Zm9vYmE="}, Base64Case{"foobar", "Zm9vYmFy"}));

TEST(SaveBase64, UsesPlusAndSlashWithoutLineBreaks) {
  // Three bytes of 0xFB split into the 6-bit values 62, 63, 47 and 59, which are +, /, v and 7, so
  // both special characters appear. 200 bytes make 268 characters, long enough for an encoder that
  // wraps lines to do so.
  const std::vector<uint8_t> bytes(200, 0xFB);
  const std::string text = Base64Encode(bytes);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.substr(0, 4), "+/v7");
  std::vector<uint8_t> out;
  std::string error;
  ASSERT_TRUE(Base64Decode(text, out, error));
  EXPECT_EQ(out, bytes);
}

class SaveBase64Bad : public ::testing::TestWithParam<std::string> {};

TEST_P(SaveBase64Bad, IsRejected) {
  std::vector<uint8_t> out;
  std::string error;
  EXPECT_FALSE(Base64Decode(GetParam(), out, error));
  EXPECT_FALSE(error.empty());
}

// Covers lengths that are not a multiple of four, a line break, a space, the URL alphabet's minus
// sign, and padding that is too long, leading or followed by more data. The last value gives its
// length, since a string built from the literal alone would stop at the first zero byte.
INSTANTIATE_TEST_SUITE_P(Table, SaveBase64Bad,
                         ::testing::Values("Zg=", "Zm9", "Zm9v\n", "Zm 9v", "Zm-v", "Z===", "=Zm9", "Zg==Zm9v",
                                           std::string("Zm9v\0\0\0\0", 8)));

// FIPS SP 800-38A, F.2.5 CBC-AES256.Encrypt, first block; PKCS#7 then adds one full block.
TEST(SaveAes, MatchesTheStandardVector) {
  const auto key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  std::vector<uint8_t> cipher;
  std::string error;
  ASSERT_TRUE(EncryptAesCbc(plain, key, iv, cipher, error)) << error;
  ASSERT_EQ(cipher.size(), 32u);
  // The published block has no padding, so just the first 16 bytes are compared; the other 16 are
  // the padding block.
  EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
  std::vector<uint8_t> back;
  ASSERT_TRUE(DecryptAesCbc(cipher, key, iv, back, error)) << error;
  EXPECT_EQ(back, plain);
}

TEST(SaveAes, RejectsBadSizesAndBadPadding) {
  const std::vector<uint8_t> key(32, 7);
  const std::vector<uint8_t> iv(16, 1);
  std::vector<uint8_t> out;
  std::string error;
  // A key of 31 bytes and an IV of 15 are each one short of the required size.
  EXPECT_FALSE(EncryptAesCbc(AsBytes("x"), std::vector<uint8_t>(31, 7), iv, out, error));
  EXPECT_FALSE(EncryptAesCbc(AsBytes("x"), key, std::vector<uint8_t>(15, 1), out, error));
  // Padded ciphertext has at least one block and whole blocks of 16, so neither 0 nor 17 bytes can
  // be valid.
  EXPECT_FALSE(DecryptAesCbc({}, key, iv, out, error));
  EXPECT_FALSE(DecryptAesCbc(std::vector<uint8_t>(17, 0), key, iv, out, error));

  std::vector<uint8_t> cipher;
  ASSERT_TRUE(EncryptAesCbc(AsBytes("{\"BgmType\":1}"), key, iv, cipher, error));
  std::vector<uint8_t> otherKey = key;
  // One changed key bit scrambles the decrypted block, and its end no longer forms valid padding.
  // A wrong key can still hit valid padding by chance, about once in 256, so the key, IV and text
  // are fixed to make the outcome repeatable.
  otherKey[0] ^= 1;
  EXPECT_FALSE(DecryptAesCbc(cipher, otherKey, iv, out, error));
  EXPECT_NE(error.find("padding"), std::string::npos) << error;
}

}  // namespace
}  // namespace alpenglow
