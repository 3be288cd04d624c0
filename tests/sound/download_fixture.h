/*
 * Building a DownloadFixture makes the banks, serves them and redirects the shared loader and
 * storage; destroying it undoes the redirection. Those singletons outlive the fixture, so only one
 * may be alive at a time in a process. Tests reach the server, list and banks directly, for
 * instance to compare a stored file with the bytes served.
 */
#pragma once
// Three small music banks served by a loopback HTTP server, with their bank list and a data
// folder of the test's own; the loader and the storage are pointed at them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bank_fixture.h"
#include "loopback_server.h"
#include "sound/bank/bank_list.h"
#include "sound/bgm_player.h"
#include "sound/download/external_data_manager.h"
#include "sound/download/load_external_music_data.h"
#include "sound/sound_manager.h"
#include "test_paths.h"

namespace alpenglow::testing {

inline std::vector<uint8_t> MusicBank(const std::string& cue) {
  std::vector<SoundBank::Input> cues;
  // The loop ends at 44100 + 352800 = 396900, inside the 441000 samples; the data is padded to
  // 4000 bytes.
  cues.push_back(FakeCue(cue, CueKind::Stream, 441000, 44100, 352800, 4000));
  std::vector<uint8_t> out;
  std::string error;
  SoundBank::Write(std::move(cues), out, error);
  return out;
}

class DownloadFixture {
 public:
  explicit DownloadFixture(const std::string& name)
      : folder_(TestBinaryDir() + "/sound-tests/" + name) {
    // Files left by an earlier run would otherwise still be in the folder. Tests that run side by
    // side need different names, or one would delete the other's files.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    for (const char* cue : {"Woods1", "Fuji1", "Stella1"}) {
      const std::string file = std::string("music_") + cue + ".bank";
      banks.push_back(MusicBank(cue));
      // Size and hash come from the very bytes served, so an intact download agrees with its
      // entry. The list and banks share their indexes.
      list.banks.push_back({file, banks.back().size(), BankList::Sha256Hex(banks.back())});
      server.Serve(file, banks.back());
    }
    BGMPlayer::Inst().Clear();
    LoadExternalMusicData& l = LoadExternalMusicData::Inst();
    l.SetBankList(list);
    l.SetBaseUrl(server.base_url());
    l.Reset();
    ExternalDataManager::Inst().SetDataFolder(folder_);
    // A stalled transfer is given one second here; the destructor puts the default back.
    ExternalDataManager::Inst().SetStallSeconds(1);
  }
  ~DownloadFixture() {
    LoadExternalMusicData::Inst().SetBankList({});
    ExternalDataManager::Inst().SetDataFolder("");
    ExternalDataManager::Inst().SetStallSeconds(ExternalDataManager::kStallSeconds);
    BGMPlayer::Inst().Clear();
  }

  const std::string& folder() const { return folder_; }
  // Builds the path only, whether or not the file exists; i must be an index into the list, 0 to 2
  // as built.
  std::filesystem::path Stored(int i) const {
    return std::filesystem::path(folder_) / ExternalDataManager::NoBackUpDirectory / list.banks[i].name;
  }
  // Every file in the data folder, relative to it.
  std::vector<std::string> Files() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder_)) {
      if (e.is_regular_file()) out.push_back(std::filesystem::relative(e.path(), folder_).generic_string());
    }
    // Directory iteration has no fixed order, so sorting lets tests compare the whole list.
    std::sort(out.begin(), out.end());
    return out;
  }

  LoopbackServer server;
  BankList list;
  std::vector<std::vector<uint8_t>> banks;

 private:
  std::string folder_;
};

}  // namespace alpenglow::testing
