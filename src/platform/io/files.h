#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.h"

namespace mosaria {

// Bytes and text alike travel as std::string. Nothing here throws, and all but DataFolder is safe on any thread.

/// Where the running application keeps everything it stores.
const std::filesystem::path& DataFolder();

bool FileExists(const std::filesystem::path& file);
Result<std::string> ReadFile(const std::filesystem::path& file);

/// The one way the game writes a file: folders made as needed, then temporary file, sync, rename. Whatever happens,
/// the old content or the new is there, whole.
Status WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// For records whose last lines may be lost in a power cut: appends without a sync, so it costs microseconds. A file
/// that would outgrow `limit` bytes is first renamed to end in ".old", in place of the one before it. An append that
/// fails leaves none of its bytes.
Status AppendToJournal(const std::filesystem::path& file, std::string_view bytes, std::uintmax_t limit);

/// Succeeds when there is no such file.
Status RemoveFile(const std::filesystem::path& file);

/// Gives a file another name in the same file system, in place of any file of that name.
Status RenameFile(const std::filesystem::path& file, const std::filesystem::path& newName);

/// Renames a file that cannot be understood to a free name beside it, so that no later write destroys it.
Result<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// Whether WriteFile names its temporary files so: the file's name, a mark and a thread's number.
bool IsUnfinished(std::string_view fileName);

/// Removes what WriteFile left unfinished in a process that was killed: directly in `folder`, and anywhere below those
/// of its `subfolders` that exist. Only for folders in which no other process writes, nor this one at the time.
void RemoveUnfinishedWrites(const std::filesystem::path& folder, std::span<const std::string_view> subfolders = {});

/// The files directly in `folder`, by name, without those that WriteFile left unfinished or SetAside renamed.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

/// The one way outside text becomes a file name, and a different name for every text. What can neither lead out of
/// the folder nor break the name stays as it is: letters of any script, digits, spaces, punctuation. Path separators,
/// control characters, "%", a whole "." or ".." and the "~" that begins a mark of WriteFile or SetAside are escaped as
/// "%" and two hex digits; an empty text becomes "%". A name too long for the system is cut short at a whole letter
/// or escape (in bytes that are not UTF-8, no further back than a letter reaches), and ends in "%%", which no whole
/// name holds, a 64-bit fingerprint of the text and the text's extension if it is short. So two long texts share a name
/// only where their names begin alike for some 180 bytes and their fingerprints meet.
std::string SafeFileName(std::string_view text);

/// The system operations that write: what FileFaults can make fail.
enum class FileOperation { Create, Write, Sync, Rename, Remove };

/// For tests: while it exists, each system operation of WriteFile, AppendToJournal, RemoveFile and RenameFile first
/// asks `shouldFail`, with the file that the caller named, and fails as on a broken disk when it says so.
class FileFaults {
public:
    using Rule = std::function<bool(FileOperation, const std::filesystem::path&)>;

    explicit FileFaults(Rule shouldFail);
    /// For faults that strike whatever the operation.
    explicit FileFaults(std::function<bool()> shouldFail);
    ~FileFaults();
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;

private:
    Rule shouldFail_;
};

}  // namespace mosaria
