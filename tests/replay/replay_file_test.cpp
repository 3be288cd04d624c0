// The replay file: what is written reads back the same, and every kind of bad file is refused
// with its line and reason (never a crash, never half a replay).
#include <gtest/gtest.h>

#include <string>

#include "data/card_enums.h"
#include "progress/replay/replay.h"

namespace alpenglow {
namespace {

Replay Sample() {
  Replay r;
  r.version = "0.1.0";
  r.data = "3f2a9b1c00ff";
  r.climber = PlayerTypes::Friend;
  r.mountain = "B03";
  r.challenge = 2;
  // The largest 64-bit value, 2^64 - 1. A reader that took it through a signed integer or a double
  // would not return the same number.
  r.seed = 18446744073709551615ull;
  r.save.SetCleardMountain("B02", true);
  r.save.AddMountainTryCount("B03");
  r.choices = {{ReplayPlace::Deal, "Take:1"}, {ReplayPlace::Deal, "Depart"}, {ReplayPlace::Battle, "Card:2"},
               {ReplayPlace::Battle, "Friend"}, {ReplayPlace::Gift, "Take:0"},  {ReplayPlace::Reward, "Button"},
               {ReplayPlace::Search, "Pick:12"}, {ReplayPlace::Branch, "Hard"}, {ReplayPlace::Camp, "Buy:0"},
               {ReplayPlace::Camp, "Rest"},     {ReplayPlace::GiveUp, "GiveUp"},
               {ReplayPlace::GiveUp, "GiveUp:3.1.Action.2"}};
  r.end = {ReplayEndKind::GaveUp, 4, 1480, 620, ""};
  return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
  const Replay r = Sample();
  const std::string text = ReplayToText(r);
  const ReplayReadResult back = ReplayFromText(text);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.replay->version, r.version);
  EXPECT_EQ(back.replay->data, r.data);
  EXPECT_EQ(back.replay->climber, r.climber);
  EXPECT_EQ(back.replay->mountain, r.mountain);
  EXPECT_EQ(back.replay->challenge, r.challenge);
  EXPECT_EQ(back.replay->seed, r.seed);
  EXPECT_EQ(back.replay->choices, r.choices);
  EXPECT_EQ(back.replay->end, r.end);
  EXPECT_TRUE(back.replay->save.IsClearedMountain("B02"));
  EXPECT_EQ(back.replay->save.GetMountainTryCount("B03"), 1);
  // One object a line: the header, a line per choice, the end.
  EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), r.choices.size() + 2);
  // An error note survives too, and Windows line ends read the same.
  Replay e = Sample();
  // The note holds quotes and a line break on purpose: both must be escaped in the text, or the
  // note would break its own line in two.
  e.end = {ReplayEndKind::Error, 2, 300, 0, "the deal found no offer \"x\"\n"};
  std::string crlf;
  // Only the real line ends become CR LF. The break inside the note is written as an escape, with
  // no '\n' character for this loop to find, so the note comes back unchanged.
  for (char c : ReplayToText(e)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const ReplayReadResult eb = ReplayFromText(crlf);
  ASSERT_TRUE(eb) << eb.error;
  EXPECT_EQ(eb.replay->end, e.end);
}

// The first line with its line break, so that the cases can append their own lines directly. It
// carries a valid header and save record, which leaves the appended line as the only thing wrong.
std::string Header() {
  const std::string t = ReplayToText(Sample());
  return t.substr(0, t.find('\n') + 1);
}

// Changes the first match only and returns the text as it was when there is none. A pattern that
// no longer fits the format thus leaves a good file, and the case fails because that file is
// accepted.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(ReplayFile, BadFilesAreRefusedWithTheLineAndTheReason) {
  const std::string end = "{\"end\":\"lost\",\"round\":1,\"height\":10,\"score\":5}\n";
  const std::string good = Header() + "{\"at\":\"battle\",\"choice\":\"Card:0\"}\n" + end;
  // If the base text were refused itself, the cases below would prove nothing.
  ASSERT_TRUE(ReplayFromText(good));
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // a part of the message
  };
  const Case cases[] = {
      {"empty", "", "empty"},
      {"a save, not a replay", "{\"LanguageSelected\":true}\n" + end, "line 1: not a replay"},
      {"another format", Replace(good, "\"replay\":1", "\"replay\":7"), "line 1: replay format 7"},
      {"truncated", Header() + "{\"at\":\"battle\",\"choice\":\"Card:0\"}\n", "truncated"},
      {"cut in a line", good.substr(0, good.size() - 10), "line 3: not JSON"},
      {"unknown choice", Header() + "{\"at\":\"battle\",\"choice\":\"Jump\"}\n" + end,
       "line 2: unknown choice \"Jump\" at battle"},
      {"a slot out of range", Header() + "{\"at\":\"deal\",\"choice\":\"Take:1000\"}\n" + end, "unknown choice"},
      {"a give-up point with a part missing", Header() + "{\"at\":\"giveup\",\"choice\":\"GiveUp:3.1.Action\"}\n" + end,
       "unknown choice"},
      {"a give-up point with a stray part", Header() + "{\"at\":\"giveup\",\"choice\":\"GiveUp:3.1.2.Action\"}\n" + end,
       "unknown choice"},
      {"a negative slot", Header() + "{\"at\":\"camp\",\"choice\":\"Buy:-1\"}\n" + end, "unknown choice"},
      {"unknown place", Header() + "{\"at\":\"shop\",\"choice\":\"Rest\"}\n" + end, "line 2: unknown place"},
      {"choice not a string", Header() + "{\"at\":\"battle\",\"choice\":3}\n" + end, "must be a string"},
      {"after the end", good + "{\"at\":\"battle\",\"choice\":\"Card:0\"}\n", "line 4: more after the end"},
      {"unknown end", Header() + "{\"end\":\"won\",\"round\":1,\"height\":10,\"score\":5}\n", "unknown end"},
      {"height out of range", Header() + "{\"end\":\"lost\",\"round\":1,\"height\":-4,\"score\":5}\n",
       "out of range"},
      {"seed negative", Replace(good, "\"seed\":18446744073709551615", "\"seed\":-1"), "\"seed\" must be"},
      {"challenge out of range", Replace(good, "\"challenge\":2", "\"challenge\":11"), "out of range"},
      {"unknown climber", Replace(good, "\"Friend\"", "\"Bear\""), "unknown climber"},
      {"a path as label", Replace(good, "\"B03\"", "\"../../etc\""), "not a mountain label"},
      {"digest not hex", Replace(good, "3f2a9b1c00ff", "zz"), "not a digest"},
      {"broken save", Replace(good, "\"LanguageSelected\":false", "\"LanguageSelected\":7"), "the save record"},
      {"a choice line too long", Header() + "{\"at\":\"battle\",\"choice\":\"" + std::string(2000, 'x') + "\"}\n" + end,
       "line 2: too long"},
  };
  for (const Case& c : cases) {
    const ReplayReadResult r = ReplayFromText(c.text);
    EXPECT_FALSE(r) << c.what;
    // The row's label is printed along with the actual message, because the loop gives no other
    // hint as to which case failed.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
  }
}

TEST(ReplayFile, AShortcutsDeckAndRoundAreKeptAndFilesWithoutThemReadAsBefore) {
  // A usual climb writes neither (the files of earlier versions look the same).
  const std::string usual = ReplayToText(Sample());
  // Only the header is searched, as this is the line where the deck and the round would be
  // written.
  const std::string usualHeader = usual.substr(0, usual.find('\n'));
  EXPECT_EQ(usualHeader.find("\"deck\""), std::string::npos);
  EXPECT_EQ(usualHeader.find("\"round\""), std::string::npos);
  const ReplayReadResult plain = ReplayFromText(usual);
  ASSERT_TRUE(plain) << plain.error;
  // When they are absent, the reader has to give the empty deck and round 0 that a usual climb
  // has.
  EXPECT_TRUE(plain.replay->deck.empty());
  EXPECT_EQ(plain.replay->round, 0);

  Replay r = Sample();
  // FWalker comes twice and not side by side, so a reader that sorted the cards or dropped repeats
  // would return another deck.
  r.deck = {Card::Type::FFloater, Card::Type::FWalker, Card::Type::FCharger, Card::Type::FWalker};
  r.round = 2;
  const std::string text = ReplayToText(r);
  // Searched as one piece, which fixes the order too: the round follows directly after the deck.
  EXPECT_NE(text.find("\"deck\":[\"FFloater\",\"FWalker\",\"FCharger\",\"FWalker\"],\"round\":2"), std::string::npos);
  const ReplayReadResult back = ReplayFromText(text);
  ASSERT_TRUE(back) << back.error;
  EXPECT_EQ(back.replay->deck, r.deck);
  EXPECT_EQ(back.replay->round, 2);

  struct Case {
    const char* what;
    const char* from;
    const char* to;
    const char* error;
  };
  // The rows edit the valid text from above, and their patterns must match its spelling exactly
  // for the edit to take place. An empty list is refused, although a file without any deck is
  // fine, and so is a number written as a string.
  const Case cases[] = {
      {"an unknown card", "\"FCharger\"", "\"Rocket\"", "\"deck\": unknown card \"Rocket\""},
      {"a card that is no name", "\"FCharger\"", "7", "\"deck\": unknown card 7"},
      {"an empty deck", "[\"FFloater\",\"FWalker\",\"FCharger\",\"FWalker\"]", "[]", "\"deck\" must be a list"},
      {"a deck that is no list", "[\"FFloater\",\"FWalker\",\"FCharger\",\"FWalker\"]", "\"FWalker\"",
       "\"deck\" must be a list"},
      {"a round beyond the climb", "\"round\":2", "\"round\":10", "\"round\" is out of range"},
      {"a round that is no number", "\"round\":2", "\"round\":\"2\"", "\"round\" must be a whole number"},
  };
  for (const Case& c : cases) {
    const ReplayReadResult bad = ReplayFromText(Replace(text, c.from, c.to));
    EXPECT_FALSE(bad) << c.what;
    EXPECT_NE(bad.error.find(std::string("line 1: ") + c.error), std::string::npos) << c.what << ": " << bad.error;
  }
}

TEST(ReplayFile, AMismatchNamesTheVersionAndTheData) {
  const Replay r = Sample();
  // An empty text means that the version and the data both match.
  EXPECT_EQ(ReplayMismatch(r, "0.1.0", "3f2a9b1c00ff"), "");
  EXPECT_EQ(ReplayMismatch(r, "0.2.0", "3f2a9b1c00ff"), "made with version 0.1.0, this is 0.2.0");
  // When both differ, one message has to name both; stopping at the version would hide that the
  // game data changed as well.
  const std::string both = ReplayMismatch(r, "0.2.0", "aaaa");
  EXPECT_NE(both.find("version 0.1.0"), std::string::npos);
  EXPECT_NE(both.find("other game data (3f2a9b1c00ff, here aaaa)"), std::string::npos);
}

}  // namespace
}  // namespace alpenglow
