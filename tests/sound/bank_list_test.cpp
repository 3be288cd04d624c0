/*
 * Holds the text form of a bank list to a round trip, with one line of name, size and hash per
 * bank, and checks what makes Parse fail as a whole. Names are tested twice, by SafeName alone and
 * inside an otherwise good line, so the parser has to apply the name rule too. The SHA-256 helpers
 * are checked against one published digest, in one call and in pieces.
 */
#include "sound/bank/bank_list.h"

#include <gtest/gtest.h>

namespace alpenglow {
namespace {

const std::string kHash(64, 'a');

TEST(BankList, ReadsWhatItWrites) {
  BankList list;
  list.banks.push_back({"music_home.bank", 6097392, kHash});
  list.banks.push_back({"more/music_far.bank", 12, std::string(64, '0')});
  BankList back;
  std::string error;
  ASSERT_TRUE(BankList::Parse(list.ToText(), back, error)) << error;
  ASSERT_EQ(back.banks.size(), 2u);
  EXPECT_EQ(back.banks[1].name, "more/music_far.bank");
  EXPECT_EQ(back.Find("music_home.bank")->size, 6097392u);
  EXPECT_EQ(back.Find("nothing"), nullptr);
  // Comments, blank lines and CRLF are fine.
  ASSERT_TRUE(BankList::Parse("# list\r\n\r\nmusic_home.bank 5 " + kHash + "  # home\r\n", back, error)) << error;
  // The list still held two banks from the first Parse, so a count of one shows that Parse
  // replaces the contents and does not append.
  EXPECT_EQ(back.banks.size(), 1u);
}

TEST(BankList, RefusesNamesThatLeaveTheFolderAndBrokenLines) {
  const char* hostile[] = {"../music.bank", "/etc/passwd", "a/../../b", "a\\b.bank", "a//b", "./a", "a/", "sp ace",
                           "semi;colon", "%2e%2e"};
  for (const char* name : hostile) {
    EXPECT_FALSE(BankList::SafeName(name)) << name;
    BankList list;
    std::string error;
    EXPECT_FALSE(BankList::Parse(std::string(name) + " 10 " + kHash + "\n", list, error)) << name;
  }
  EXPECT_TRUE(BankList::SafeName("music_home.bank"));
  EXPECT_TRUE(BankList::SafeName("v2/music-home.1.bank"));
  // In order: no hash, a size that is no number, a size of zero, an uppercase hash, a hash of
  // three digits, and one name listed twice.
  const std::string broken[] = {"music.bank 10", "music.bank ten " + kHash, "music.bank 0 " + kHash,
                                "music.bank 10 " + std::string(64, 'A'), "music.bank 10 abc",
                                "a.bank 1 " + kHash + "\na.bank 2 " + kHash};
  for (const std::string& text : broken) {
    BankList list;
    std::string error;
    EXPECT_FALSE(BankList::Parse(text, list, error)) << text;
    EXPECT_NE(error.find("line "), std::string::npos) << error;
  }
}

TEST(BankList, Sha256MatchesTheKnownDigest) {
  const std::string abc = "abc";
  EXPECT_EQ(BankList::Sha256Hex(std::span(reinterpret_cast<const uint8_t*>(abc.data()), abc.size())),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Cut as 1 + 2 bytes: the digest must not depend on where the pieces end.
  Sha256Stream s;
  s.Add(std::span(reinterpret_cast<const uint8_t*>(abc.data()), 1));
  s.Add(std::span(reinterpret_cast<const uint8_t*>(abc.data()) + 1, 2));
  EXPECT_EQ(s.FinishHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace alpenglow
