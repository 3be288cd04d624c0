#pragma once
// Where the tests find the repository's files and their build's outputs. The folders are written
// into one file generated when the build is configured (tests/CMakeLists.txt), so no other test
// object carries a path of this machine and the compiler cache serves a clone at another path.
#include <string>

namespace alpenglow {

const std::string& TestSourceDir();  // the repository
const std::string& TestBinaryDir();  // the build folder
const std::string& TestSaveTool();   // the alpenglow-save program of this build
const std::string& TestSoundDir();   // the sound banks this build made
const std::string& TestMusicTree();  // the music banks this build made

}  // namespace alpenglow
