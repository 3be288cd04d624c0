#pragma once
// A small master set for widget tests: a colour per type whose tag is easy to read, a help
// record per term named after it, and a climber.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/climb_context.h"
#include "battle/player_status.h"
#include "core/game_context.h"
#include "core/log.h"
#include "data/enum_decls.h"
#include "data/db.h"
#include "data/help_enums.h"
#include "data/lang.h"
#include "progress/save_data.h"

namespace alpenglow::testing {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() : data(std::make_shared<MstCard>()) {
    Log::SetConsoleLevel(LogLevel::Error);
    data->Card.reserve(64);
    // Colour of type i: R = i, G = 0xA0, B = 0xB0, so HelpTitle is "#01A0B0".
    for (int i = 0; i < EnumCount<FontColorType>(); ++i) {
      MstColorEntity c;
      c.Type = static_cast<FontColorType>(i);
      c.R = i;
      c.G = 0xA0;
      c.B = 0xB0;
      c.A = 255;
      data->Color.push_back(c);
    }
    for (int i = 0; i < EnumCount<HelpTextType>(); ++i) {
      MstHelpEntity h;
      h.Type = static_cast<HelpTextType>(i);
      h.Name = "J" + EnumName(h.Type);
      h.Name_en = EnumName(h.Type);
      h.Info = "J info";
      h.Info_en = "info of " + EnumName(h.Type);
      data->Help.push_back(h);
    }
    DB::Install(data);
    Lang::Now = Lang::Type::En;  // in `services`: it goes with the test
    ctx.Save = &save;
    ps = std::make_unique<PlayerStatus>(ctx);
  }
  ~WidgetTest() override { DB::Install(nullptr); }

  // A card record (added on first use): an attack card when it climbs, else an item. Out of line
  // (ui_fixture.cpp), so tests that name no card do not depend on the card list.
  MstCardEntity& Card(Card::Type t, int attack = 0, int defence = 0);

  static std::string Tag(FontColorType t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "<color=#%02XA0B0>", static_cast<int>(t));
    return buf;
  }

  // First: fresh services (touch focus, hover help, the language, ...) for every test,
  // outliving its world.
  GameContext services;
  std::shared_ptr<MstCard> data;
  SaveData save;
  ClimbContext ctx;
  std::unique_ptr<PlayerStatus> ps;
};

}  // namespace alpenglow::testing
