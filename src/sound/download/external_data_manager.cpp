/*
 * Keeps the downloaded music banks in a storage folder and vouches for them by size and SHA-256.
 * SetDataFolder has to come first, since both lookup and download need the storage.
 * GetDataPathFromStorage gives the path of a stored bank that matches its list entry, or an empty
 * string when it has to be fetched. A Download then runs by repeated calls of Step, which reports
 * through the manager's shared Progress and writes the bank once its bytes have been checked.
 */
#include "sound/download/external_data_manager.h"

#include <filesystem>
#include <fstream>

#include "core/game_context.h"
#include "core/log.h"
#include "engine/http_client.h"

namespace alpenglow {

ExternalDataManager& ExternalDataManager::Inst() { return GameContext::Current().Get<ExternalDataManager>(); }

void ExternalDataManager::SetDataFolder(const std::string& data_folder) {
  // Dropped first, so an empty folder name or a storage that fails leaves no storage and an empty
  // path.
  storage_.reset();
  path_.clear();
  if (data_folder.empty()) return;
  const std::string folder = (std::filesystem::path(data_folder) / NoBackUpDirectory).string();
  auto storage = std::make_unique<engine::Storage>(folder);
  if (!storage->ok()) {
    Log::Error("sound: no storage for the music banks in " + folder);
    return;
  }
  path_ = storage->folder();
  storage_ = std::move(storage);
}

std::string ExternalDataManager::GetDataPathFromStorage(const BankListEntry& bank) const {
  if (!storage_ || !BankList::SafeName(bank.name)) return {};
  // Stored under its own name; a copy elsewhere in the folder is taken too.
  std::string relative = bank.name;
  if (!storage_->Exists(relative)) {
    // The search goes by the bare file name: for "music/home.bank" that is "home.bank".
    const std::string file = std::filesystem::path(bank.name).filename().string();
    std::optional<std::string> found = storage_->FindFile("", file);
    if (!found) return {};
    relative = *found;
  }
  const std::string full = storage_->PathOf(relative);
  std::error_code ec;
  // The size is compared first because that is cheap; a file that passes is then read whole and
  // hashed. With `ec` a file that cannot be examined ends here without an exception.
  if (full.empty() || std::filesystem::file_size(full, ec) != bank.size || ec) {
    Log::Warning("sound: the stored bank " + relative + " has the wrong size; it is fetched again");
    return {};
  }
  std::optional<std::vector<uint8_t>> bytes = storage_->Read(relative);
  if (!bytes || BankList::Sha256Hex(*bytes) != bank.sha256) {
    Log::Warning("sound: the stored bank " + relative + " is damaged; it is fetched again");
    return {};
  }
  return full;
}

std::unique_ptr<ExternalDataManager::Download> ExternalDataManager::DownLoadDataToStorage(engine::HttpClient& http,
                                                                                         const BankListEntry& bank,
                                                                                         const std::string& url) {
  Progress = 0.0f;
  return std::make_unique<Download>(http, bank, url, stall_seconds_);
}

// A refusal goes through Finish, so no request is sent and the first Step returns true at once.
ExternalDataManager::Download::Download(engine::HttpClient& http, BankListEntry bank, std::string url,
                                        long stall_seconds)
    : http_(http), bank_(std::move(bank)), url_(std::move(url)) {
  Log::Debug("start download " + url_);
  if (!BankList::SafeName(bank_.name)) {
    Finish("the bank name \"" + bank_.name + "\" is refused (it must stay inside " + NoBackUpDirectory + ")");
    return;
  }
  if (!Inst().storage_) {
    Finish("there is no storage for the music banks");
    return;
  }
  engine::HttpLimits limits;
  limits.max_body_bytes = static_cast<size_t>(bank_.size);
  limits.stall_seconds = stall_seconds;
  request_ = http_.Get(url_, limits);
}

ExternalDataManager::Download::~Download() { Cancel(); }

// Leaves done_ as it is: after cancelling a running download Step keeps answering false, so the
// caller must stop waiting for it.
void ExternalDataManager::Download::Cancel() {
  if (request_ && !request_->done()) http_.Cancel(request_);
  request_.reset();
}

void ExternalDataManager::Download::Finish(std::string error) {
  done_ = true;
  error_ = std::move(error);
  if (!error_.empty()) Log::Error("sound: download of " + bank_.name + " failed: " + error_);
  request_.reset();
}

// True means the download has ended, well or badly; path_ is set on success alone.
bool ExternalDataManager::Download::Step() {
  if (done_) return true;
  if (!request_ || !request_->done()) {
    if (request_) Inst().Progress = request_->progress();
    return false;
  }
  if (request_->failed()) {
    Finish(request_->error() + " (" + url_ + ")");
    return true;
  }
  Log::Debug("DONE!");
  std::vector<uint8_t> body = request_->TakeBody();
  // Nothing is written before size and hash both match, so a refused body leaves an already stored
  // bank as it was.
  if (body.size() != bank_.size) {
    Finish("received " + std::to_string(body.size()) + " bytes, the list says " + std::to_string(bank_.size));
    return true;
  }
  if (BankList::Sha256Hex(body) != bank_.sha256) {
    Finish("the received bytes do not match the bank's SHA-256");
    return true;
  }
  // Relies on the constructor's test for a storage, so the data folder must stay set while a
  // download runs.
  engine::Storage& storage = *Inst().storage_;
  if (!storage.Write(bank_.name, body)) {
    Finish("cannot write " + storage.PathOf(bank_.name));
    return true;
  }
  Inst().Progress = 1.0f;
  path_ = storage.PathOf(bank_.name);
  done_ = true;
  request_.reset();
  return true;
}

}  // namespace alpenglow
