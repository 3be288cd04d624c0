#pragma once
// The music banks' storage and the download of one bank. The banks live in the folder
// "GameData" inside the player's data folder, each under its listed name; a bank counts as
// stored only when its size and SHA-256 match the bank list, so a damaged or partial file is
// never used and is fetched again. A download is checked the same way before it is written
// (through a temporary file and a rename), and refused when it grows past the listed size or
// stalls.
#include <memory>
#include <string>

#include "engine/storage.h"
#include "sound/bank/bank_list.h"

namespace alpenglow {

namespace engine {
class HttpClient;
class HttpRequest;
}  // namespace engine

class ExternalDataManager {
 public:
  static constexpr const char* NoBackUpDirectory = "GameData";
  // Seconds without a byte before a transfer counts as failed.
  static constexpr long kStallSeconds = 20;

  static ExternalDataManager& Inst();

  // deviceGameDataPath = `data_folder`/GameData, created when missing ("" turns storage off).
  void SetDataFolder(const std::string& data_folder);
  const std::string& deviceGameDataPath() const { return path_; }
  // Stall limit for the next downloads (tests shorten it).
  void SetStallSeconds(long seconds) { stall_seconds_ = seconds; }

  // The full path of the stored bank when it is there and matches the list; "" otherwise.
  std::string GetDataPathFromStorage(const BankListEntry& bank) const;

  // One bank from `url`, stepped once a frame until done().
  class Download {
   public:
    Download(engine::HttpClient& http, BankListEntry bank, std::string url, long stall_seconds);
    ~Download();
    // Moves on; true once done. Then `path()` is the stored file, or empty with `error()`.
    bool Step();
    bool done() const { return done_; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    void Cancel();

   private:
    void Finish(std::string error);
    engine::HttpClient& http_;
    BankListEntry bank_;
    std::string url_;
    std::shared_ptr<engine::HttpRequest> request_;
    bool done_ = false;
    std::string path_;
    std::string error_;
  };
  std::unique_ptr<Download> DownLoadDataToStorage(engine::HttpClient& http, const BankListEntry& bank,
                                                  const std::string& url);

  float Progress = 0.0f;  // fraction of the current file received

 private:
  friend class Download;
  std::unique_ptr<engine::Storage> storage_;
  std::string path_;
  long stall_seconds_ = kStallSeconds;
};

}  // namespace alpenglow
