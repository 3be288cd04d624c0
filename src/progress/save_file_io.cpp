/*
 * Reads, replaces, sets aside and deletes save files with POSIX calls, reporting failure by return
 * value plus an error text built from errno. New content travels through a temporary name beside
 * the target: it is written, flushed, then renamed over the target, and the folder is flushed
 * last. That order matters, because the rename must not expose content that has not reached the
 * disk. The functions share no state; each call works only from its arguments and the file system.
 */
#include "progress/save_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace alpenglow {
namespace {

// Call this right after the failing call: a later close or unlink could change errno and so the
// reported reason.
std::string ErrnoText(const char* step, const std::string& path) {
  return std::string(step) + " \"" + path + "\": " + std::strerror(errno);
}

// Owns one descriptor, so early returns close it too. Copying is deleted because two owners would
// close the same number twice, and by then it may belong to another file.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now so the caller can see the error of the final close.
  int Close() {
    const int r = ::close(fd_);
    // Cleared even when close fails, so the destructor does not close the number again.
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

// "saves/a.sav" gives "saves"; a bare "a.sav" gives ".", because an empty path cannot be opened as
// a folder.
std::string FolderOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// Makes a completed rename survive a power cut. Not every file system allows it; a failure
// here does not undo the rename, so it is not reported.
void FlushFolder(const std::string& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof(buf), "%Y%m%d-%H%M%S", &local);
  return buf;
}

}  // namespace

bool SavePathExists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a dangling symbolic link still counts as a taken name.
  return ::lstat(path.c_str(), &st) == 0;
}

bool ReadSaveFileBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, std::string& error,
                       bool* tooLarge) {
  if (tooLarge) *tooLarge = false;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    error = ErrnoText("cannot open", path);
    return false;
  }
  struct stat st {};
  // Inspects the open descriptor rather than the path, so type and size belong to the file being
  // read even if the path is replaced meanwhile.
  if (::fstat(fd.get(), &st) != 0) {
    error = ErrnoText("cannot inspect", path);
    return false;
  }
  // A folder can be opened read-only too, so it has to be turned away here.
  if (!S_ISREG(st.st_mode)) {
    error = "\"" + path + "\" is not a regular file";
    return false;
  }
  // The sign is tested before the cast, which would turn a negative size into a huge one. Exactly
  // maxBytes is accepted.
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxBytes) {
    error = "\"" + path + "\" is " + std::to_string(st.st_size) + " bytes, more than " + std::to_string(maxBytes);
    if (tooLarge) *tooLarge = true;
    return false;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
  size_t got = 0;
  // One read may return less than asked: 100 bytes can arrive as 60 and then 40.
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = ErrnoText("cannot read", path);
      return false;
    }
    if (n == 0) break;  // shrank while we read
    got += static_cast<size_t>(n);
  }
  // Drops the zero-filled tail if the file shrank. `out` is assigned only on success.
  bytes.resize(got);
  out = std::move(bytes);
  return true;
}

bool WriteFlushedTempFile(const std::string& tempPath, std::span<const uint8_t> bytes, std::string& error) {
  Fd fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    error = ErrnoText("cannot create", tempPath);
    return false;
  }
  size_t done = 0;
  bool ok = true;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = ErrnoText("cannot write", tempPath);
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Must come before the caller's rename; otherwise a power cut could leave the final name on
  // incomplete content.
  if (ok && ::fsync(fd.get()) != 0) {
    error = ErrnoText("cannot flush", tempPath);
    ok = false;
  }
  // Close runs even after an earlier failure, but its error is reported only when there is none
  // yet, so the first cause is kept.
  if (fd.Close() != 0 && ok) {
    error = ErrnoText("cannot close", tempPath);
    ok = false;
  }
  if (!ok) ::unlink(tempPath.c_str());
  return ok;
}

bool CommitTempFile(const std::string& tempPath, const std::string& path, std::string& error, bool flushFolder) {
  if (::rename(tempPath.c_str(), path.c_str()) != 0) {
    error = ErrnoText("cannot replace", path);
    ::unlink(tempPath.c_str());
    return false;
  }
  if (flushFolder) FlushFolder(FolderOf(path));
  return true;
}

bool ReplaceWithSameFile(const std::string& path, const std::string& copyPath, std::span<const uint8_t> bytes,
                         std::string& error) {
  // link() cannot replace an existing name, so the link is made under a temporary name and renamed
  // over copyPath.
  const std::string temp = copyPath + ".tmp";
  ::unlink(temp.c_str());  // a leftover of an interrupted save
  // The linked file is already on disk, so only the folder entry needs flushing.
  if (::link(path.c_str(), temp.c_str()) == 0) return CommitTempFile(temp, copyPath, error, false);
  // Any link failure leads here, so `bytes` must match the content at `path`.
  return ReplaceFileAtomically(copyPath, bytes, error);
}

bool ReplaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  const std::string temp = path + ".tmp";
  return WriteFlushedTempFile(temp, bytes, error) && CommitTempFile(temp, path, error);
}

std::string MoveFileAside(const std::string& path, std::string& error) {
  const std::string base = path + ".damaged-" + TimeStamp();
  for (int n = 1; n < 1000; ++n) {
    const std::string target = n == 1 ? base : base + "-" + std::to_string(n);
    // link() refuses an existing name, so nothing is ever overwritten; the file systems that
    // have no hard links get an existence check before a plain rename.
    if (::link(path.c_str(), target.c_str()) == 0) {
      // Between link and unlink the file has both names, so it is reachable throughout. If the old
      // name cannot be removed, the new one is withdrawn.
      if (::unlink(path.c_str()) != 0) {
        error = ErrnoText("cannot remove", path);
        ::unlink(target.c_str());
        return {};
      }
      FlushFolder(FolderOf(path));
      return target;
    }
    if (errno == EEXIST) continue;
    // rename() would overwrite an existing target, so a taken name moves on to the next number.
    if (SavePathExists(target)) continue;
    if (::rename(path.c_str(), target.c_str()) == 0) {
      FlushFolder(FolderOf(path));
      return target;
    }
    error = ErrnoText("cannot move aside", path);
    return {};
  }
  error = "no free name to move \"" + path + "\" aside";
  return {};
}

bool RemoveSaveFile(const std::string& path, std::string& error) {
  // A missing file counts as success, so deleting twice is fine.
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  error = ErrnoText("cannot delete", path);
  return false;
}

}  // namespace alpenglow
