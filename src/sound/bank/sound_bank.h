#pragma once
// A sound bank: a file of named cues, each an Ogg Vorbis stream with its sample count, rate,
// channels and loop points. The game's effects and ambience ship as banks; the music banks are
// downloaded. The reader treats every bank as outside input: it checks every size and offset
// against the file and refuses a bank with a reason instead of reading past it.
//
// Layout, all integers little-endian:
//
//   header, 32 bytes
//     0   8  magic "AGSOUND1"
//     8   4  format version (1)
//    12   4  cue count N (1 .. kMaxCues)
//    16   8  size of the cue table in bytes
//    24   8  size of the data block in bytes
//   cue table: N entries of 52 bytes plus the name
//     0   1  name length L (1 .. kMaxNameLength)
//     1   1  kind (0 effect: decoded when registered; 1 stream: decoded as it plays)
//     2   2  channels (1 or 2)
//     4   4  sample rate (8000 .. 192000)
//     8   8  samples (frames of the cue, at least 1)
//    16   8  loop start (frames)
//    24   8  loop length (frames; 0: the cue does not loop by itself)
//    32   8  data offset from the start of the data block
//    40   8  data size in bytes (at least 1)
//    48   4  reserved, 0
//    52   L  name: letters, digits and "_", unique in the bank
//   data block: the cues' Ogg streams at their offsets; the file ends with it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow {

enum class CueKind : uint8_t { Effect = 0, Stream = 1 };

struct BankCue {
  std::string name;
  CueKind kind = CueKind::Effect;
  int channels = 2;
  int sample_rate = 44100;
  uint64_t samples = 0;
  uint64_t loop_start = 0;
  uint64_t loop_length = 0;  // 0: no loop of its own
  uint64_t offset = 0;       // in the data block
  uint64_t size = 0;
  bool loops() const { return loop_length > 0; }
};

struct SoundBankIndex {
  std::vector<BankCue> cues;
  uint64_t data_start = 0;  // file offset of the data block
  uint64_t file_size = 0;
  const BankCue* Find(std::string_view name) const;
};

struct SoundBank {
  static constexpr char kMagic[8] = {'A', 'G', 'S', 'O', 'U', 'N', 'D', '1'};
  static constexpr uint32_t kVersion = 1;
  static constexpr size_t kHeaderSize = 32;
  static constexpr size_t kEntrySize = 52;
  static constexpr uint32_t kMaxCues = 4096;
  static constexpr size_t kMaxNameLength = 64;

  // The size of the header plus cue table, from the first kHeaderSize bytes; 0 (with `error`)
  // when they are not a bank's header. Lets a reader fetch only what it must look at.
  static uint64_t IndexEnd(std::span<const uint8_t> header, uint64_t file_size, std::string& error);
  // Reads the header and the cue table. `head` holds at least the first IndexEnd() bytes of
  // the file (it may hold all of it); `file_size` is the size of the whole file.
  static bool Parse(std::span<const uint8_t> head, uint64_t file_size, SoundBankIndex& out, std::string& error);
  static bool ReadFile(const std::string& path, SoundBankIndex& out, std::string& error);
  // A cue's Ogg bytes from a bank file; false (with `error`) when they cannot be read.
  static bool ReadCueData(const std::string& path, const SoundBankIndex& index, const BankCue& cue,
                          std::vector<uint8_t>& out, std::string& error);

  // A whole bank from cues and their data (each cue's offset and size are filled in).
  struct Input {
    BankCue cue;
    std::vector<uint8_t> data;
  };
  static bool Write(std::vector<Input> cues, std::vector<uint8_t>& out, std::string& error);

  static bool ValidName(std::string_view name);
};

}  // namespace alpenglow
