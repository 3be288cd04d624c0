// alpenglow: the game.
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/game.h"

// The exit code is 2 for a command line that does not parse, 1 for a game that fails to start, 0
// after printing the help, and otherwise whatever Run returns.
int main(int argc, char** argv) {
  using namespace alpenglow;
  GameOptions options;
  std::string error;
  if (!ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "alpenglow: %s\n", error.c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(CommandLineHelp(), stdout);
    return 0;
  }
  Game game(options);
  if (!game.Start(error)) {
    std::fprintf(stderr, "alpenglow: %s\n", error.c_str());
    return 1;
  }
  return game.Run();
}
