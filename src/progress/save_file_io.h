#pragma once
// File steps of the save store: bounded reads, crash-safe replacement (temporary file, flush,
// rename) and moving a damaged file aside under a name that is not taken yet.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace alpenglow {

// Something (file, folder, anything) exists at the path.
bool SavePathExists(const std::string& path);

// False with a reason when the file cannot be read or holds more than maxBytes (then
// *tooLarge is set, when given). Never allocates more than maxBytes.
bool ReadSaveFileBytes(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, std::string& error,
                       bool* tooLarge = nullptr);

// Writes and flushes `tempPath` to disk; on failure removes what it wrote.
bool WriteFlushedTempFile(const std::string& tempPath, std::span<const uint8_t> bytes, std::string& error);

// Renames tempPath over path in one step and (unless told not to) flushes the folder entry.
// On failure the temp file is removed and whatever was at path is unchanged.
bool CommitTempFile(const std::string& tempPath, const std::string& path, std::string& error,
                    bool flushFolder = true);

// Makes `copyPath` a second name of the file at `path` (a hard link, put in place by rename),
// or a flushed copy of `bytes` where the file system has no hard links. Whatever was at
// copyPath is replaced in one step. The folder entry is not flushed: the caller's next commit
// in the same folder does that for both.
bool ReplaceWithSameFile(const std::string& path, const std::string& copyPath, std::span<const uint8_t> bytes,
                         std::string& error);

// WriteFlushedTempFile(path + ".tmp") and CommitTempFile: a reader sees either the old or the
// new content, never a mix, even if the process dies half way.
bool ReplaceFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

// Renames path to "<path>.damaged-YYYYMMDD-HHMMSS" (local time), adding "-2", "-3", ... when
// that name exists. Never overwrites. Returns the new path, or "" with a reason.
std::string MoveFileAside(const std::string& path, std::string& error);

// Removes a file; true when it is gone afterwards (also when there was none).
bool RemoveSaveFile(const std::string& path, std::string& error);

}  // namespace alpenglow
