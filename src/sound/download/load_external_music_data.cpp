/*
 * Walks the bank list with one index, next_, in one of two passes that share the same state.
 * MountExternalBGM or LoadExternalBGM picks the pass and rewinds the index, and repeated Step
 * calls then move it on. Either way a usable file ends in Count, which hands it to BGMPlayer.
 * SetBankList has to come first, because an empty list makes a pass end on its first Step.
 */
#include "sound/download/load_external_music_data.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_context.h"
#include "core/log.h"
#include "sound/bgm_player.h"

namespace alpenglow {

LoadExternalMusicData& LoadExternalMusicData::Inst() { return GameContext::Current().Get<LoadExternalMusicData>(); }

void LoadExternalMusicData::SetBankList(BankList list) {
  // The running pass indexes list_, so it ends before the list is replaced.
  Stop();
  list_ = std::move(list);
  externalBankFileNames.clear();
  for (const BankListEntry& b : list_.banks) externalBankFileNames.push_back(b.name);
  MountedCount = 0;
  mount_end_ = false;
}

void LoadExternalMusicData::ReadBankList(const std::string& path) {
  BankList list;
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) {
    Log::Info("sound: no music bank list" + (path.empty() ? std::string() : " at " + path) + "; no music");
  } else {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!BankList::Parse(text.str(), list, error)) {
      Log::Error("sound: the music bank list " + path + " is unusable: " + error + "; no music");
      list = {};
    }
  }
  SetBankList(std::move(list));
}

void LoadExternalMusicData::SetBaseUrl(std::string url) {
  // GetFileCdnUrl joins base and name directly, so the slash is added here; an empty base stays
  // empty.
  if (!url.empty() && url.back() != '/') url += '/';
  base_url_ = std::move(url);
}

void LoadExternalMusicData::Reset() {
  mount_end_ = false;
  IsError = false;
}

void LoadExternalMusicData::Stop() {
  download_.reset();
  pass_ = Pass::None;
  http_ = nullptr;
}

void LoadExternalMusicData::MountExternalBGM() {
  Stop();
  mount_end_ = false;
  MountedCount = 0;
  pass_ = Pass::Mount;
  next_ = 0;
}

void LoadExternalMusicData::LoadExternalBGM(engine::HttpClient& http) {
  // Stop clears http_ and pass_, so it has to run before they are set below.
  Stop();
  mount_end_ = false;
  MountedCount = 0;
  pass_ = Pass::Load;
  next_ = 0;
  url_taken_ = false;
  http_ = &http;
}

void LoadExternalMusicData::Count(const BankListEntry& bank, const std::string& path) {
  ++MountedCount;
  // A load pass raises the flag with its first counted bank, a mount pass only after its last;
  // callers therefore test IsLoaded as well.
  if (pass_ == Pass::Load) mount_end_ = true;
  // A bank registered before (an earlier pass) stays as it is: its music may be playing.
  if (!BGMPlayer::Inst().IsRegistered(bank.name)) BGMPlayer::Inst().Register(bank.name, path);
}

bool LoadExternalMusicData::Step() {
  if (pass_ == Pass::None) return false;
  // The end is noticed one call after the last bank: three stored banks take four mount steps.
  if (next_ >= list_.banks.size()) {
    if (pass_ == Pass::Mount) mount_end_ = true;
    pass_ = Pass::None;
    http_ = nullptr;
    return false;
  }
  const BankListEntry& bank = list_.banks[next_];
  if (pass_ == Pass::Mount) {
    // One bank a frame: each is read once to check it.
    const std::string path = ExternalDataManager::Inst().GetDataPathFromStorage(bank);
    if (!path.empty()) Count(bank, path);
    ++next_;
    return true;
  }
  if (!download_) {
    const std::string stored = ExternalDataManager::Inst().GetDataPathFromStorage(bank);
    if (!stored.empty()) {
      Count(bank, stored);
      ++next_;
      return true;
    }
    // A missing bank spends one call here; the next call checks storage again and then starts the
    // transfer.
    if (!url_taken_) {
      url_taken_ = true;  // the URL takes a frame, as a lookup on a server would
      return true;
    }
    download_ = ExternalDataManager::Inst().DownLoadDataToStorage(*http_, bank, GetFileCdnUrl(bank.name));
  }
  if (!download_->Step()) return true;
  if (download_->path().empty()) {
    IsError = true;
  } else {
    Count(bank, download_->path());
  }
  download_.reset();
  // Makes the next missing bank wait its own frame too.
  url_taken_ = false;
  ++next_;
  return true;
}

}  // namespace alpenglow
