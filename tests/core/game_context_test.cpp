#include "core/game_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace alpenglow {
namespace {

std::vector<std::string>& GoneLog() {
  static std::vector<std::string> log;
  return log;
}

struct Counter {
  int value = 0;
};

// Reaches the counter on its way out: the context must still answer with its own.
struct Reporter {
  ~Reporter() { GoneLog().push_back("reporter saw " + std::to_string(GameContext::Current().Get<Counter>().value)); }
};

struct Later {
  ~Later() { GoneLog().push_back("later"); }
};

TEST(GameContext, TheNewestLivingContextAnswersAndEachKeepsItsOwn) {
  GameContext outer;
  outer.Get<Counter>().value = 1;
  EXPECT_EQ(&GameContext::Current(), &outer);
  {
    GameContext inner;
    EXPECT_EQ(&GameContext::Current(), &inner);
    EXPECT_EQ(GameContext::Current().Get<Counter>().value, 0);  // fresh, not the outer's
    EXPECT_EQ(inner.Find<Reporter>(), nullptr);
  }
  EXPECT_EQ(&GameContext::Current(), &outer);
  EXPECT_EQ(GameContext::Current().Get<Counter>().value, 1);
}

TEST(GameContext, ContextsMayGoInAnyOrder) {
  // A fixture replacing its world makes the new one before the old one goes.
  auto* first = new GameContext();
  auto* second = new GameContext();
  delete first;
  EXPECT_EQ(&GameContext::Current(), second);
  second->Get<Counter>().value = 7;
  EXPECT_EQ(GameContext::Current().Get<Counter>().value, 7);
  delete second;
  // The base context answers once none is left, and only then.
  EXPECT_EQ(&GameContext::Current(), &GameContext::Base());
  GameContext again;
  EXPECT_EQ(&GameContext::Current(), &again);
  EXPECT_NE(&GameContext::Base(), &again);
}

TEST(GameContext, ServicesGoInReverseOrderWhileTheirContextStillAnswers) {
  GoneLog().clear();
  {
    GameContext c;
    c.Get<Later>();
    c.Get<Counter>().value = 3;
    c.Get<Reporter>();
  }
  // The reporter went first and saw its own context's counter, still alive; "later" went last.
  EXPECT_EQ(GoneLog(), (std::vector<std::string>{"reporter saw 3", "later"}));
}

// The simulator clears its world's context between climbs: the services go as at the end, and
// the context stays where it was among the living.
TEST(GameContext, ClearEmptiesTheContextAndKeepsItsPlace) {
  GoneLog().clear();
  GameContext outer;
  outer.Get<Later>();
  outer.Get<Counter>().value = 3;
  outer.Get<Reporter>();
  GameContext inner;
  outer.Clear();
  EXPECT_EQ(GoneLog(), (std::vector<std::string>{"reporter saw 3", "later"}));
  EXPECT_EQ(&GameContext::Current(), &inner);
  EXPECT_EQ(outer.Find<Counter>(), nullptr);
  EXPECT_EQ(outer.Get<Counter>().value, 0);
}

}  // namespace
}  // namespace alpenglow
