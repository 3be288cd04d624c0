#pragma once
// The music banks the game wants (the bank list that comes with the game: names, sizes and
// SHA-256), the mount of the stored ones at start-up and the download of the missing ones.
// Both passes are stepped once a frame by the object that runs them (the start-up scene mounts,
// the load window downloads); a bank is counted in `MountedCount` once it is stored and
// registered with the BGMPlayer. A failed download raises `IsError`, is not counted, and the
// pass goes on with the next bank; a retry fetches only the banks still missing.
#include <memory>
#include <string>
#include <vector>

#include "sound/bank/bank_list.h"
#include "sound/download/external_data_manager.h"

namespace alpenglow {

namespace engine {
class HttpClient;
}

class LoadExternalMusicData {
 public:
  static LoadExternalMusicData& Inst();

  // The banks to fetch; the names become `externalBankFileNames`, in list order.
  void SetBankList(BankList list);
  // Reads the list file; a missing file lists no banks (a build without music), an unreadable
  // one too, with an error line.
  void ReadBankList(const std::string& path);
  // Where the banks are fetched from: the URL of a folder, ending in "/".
  void SetBaseUrl(std::string url);
  const std::string& base_url() const { return base_url_; }
  // The download URL of a listed file: the base URL followed by its name.
  std::string GetFileCdnUrl(const std::string& key) const { return base_url_ + key; }

  // Clears the mount-ended flag and IsError.
  void Reset();
  // Starts registering the stored banks.
  void MountExternalBGM();
  // Starts downloading the missing banks and registering all; `http` moves the transfers.
  void LoadExternalBGM(engine::HttpClient& http);
  // One step of the running pass; false once none runs.
  bool Step();
  bool Running() const { return pass_ != Pass::None; }
  // Stops the running pass (its owner is gone); a transfer under way is dropped.
  void Stop();

  bool IsMountEnd() const { return mount_end_; }
  bool IsLoaded() const { return MountedCount >= static_cast<int>(externalBankFileNames.size()); }
  // For the settings window: some listed bank is not there, so it offers the download.
  bool BanksMissing() const { return !IsLoaded(); }
  int BankCount() const { return static_cast<int>(externalBankFileNames.size()); }

  bool IsError = false;
  int MountedCount = 0;
  std::vector<std::string> externalBankFileNames;

 private:
  enum class Pass { None, Mount, Load };
  void Count(const BankListEntry& bank, const std::string& path);

  BankList list_;
  std::string base_url_;
  bool mount_end_ = false;
  Pass pass_ = Pass::None;
  size_t next_ = 0;
  bool url_taken_ = false;  // the URL of the current bank was asked for (one frame)
  engine::HttpClient* http_ = nullptr;
  std::unique_ptr<ExternalDataManager::Download> download_;
};

}  // namespace alpenglow
