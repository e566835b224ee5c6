#include "platform/io/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/device/device.h"

namespace mosaria {
namespace {

namespace fs = std::filesystem;

// SafeFileName escapes the "~" that would begin one of these, so no name made from outside text can pass for such a
// file.
constexpr std::string_view kUnfinishedMark = "~new";
constexpr std::string_view kSetAsideMark = "~damaged";

/// Leaves room, within the system's 255 bytes, for an extension and one of the marks.
constexpr std::size_t kLongestSafeName = 200;
/// The dot and letters of an extension that a name cut short keeps at its end.
constexpr std::size_t kLongestKeptExtension = 6;

/// Set only while a FileFaults exists. Workers write files too, so it cannot belong to the run.
std::atomic<const FileFaults::Rule*> injectedFaults = nullptr;

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (number_ >= 0) ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return number_ >= 0; }
    int operator*() const { return number_; }

private:
    int number_;
};

Failure Failed(std::string_view action, const fs::path& path, std::error_code code = {errno, std::generic_category()}) {
    return {fmt::format("Cannot {} {}: {}", action, path.string(), code.message()), code};
}

/// Makes a system call that writes, again when a signal interrupts it.
template <class Call>
auto Attempt(FileOperation operation, const fs::path& file, Call call) -> decltype(call()) {
    if (const auto* shouldFail = injectedFaults.load(); shouldFail && (*shouldFail)(operation, file)) {
        errno = ENOSPC;
        return -1;
    }
    for (;;)
        if (const auto result = call(); result >= 0 || errno != EINTR) return result;
}

/// `named` is the file as the caller named it.
bool WriteAll(const Descriptor& output, const fs::path& named, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written =
            Attempt(FileOperation::Write, named, [&] { return ::write(*output, bytes.data(), bytes.size()); });
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

Status WriteThenRename(const fs::path& temporary, const fs::path& file, std::string_view bytes) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    const Descriptor output(
        Attempt(FileOperation::Create, file, [&] { return ::open(temporary.c_str(), kFlags, 0666); }));
    if (!output) return Failed("create", file);
    if (!WriteAll(output, file, bytes)) return Failed("write", file);
    if (Attempt(FileOperation::Sync, file, [&] { return ::fsync(*output); }) < 0) return Failed("sync", file);
    if (Attempt(FileOperation::Rename, file, [&] { return ::rename(temporary.c_str(), file.c_str()); }) < 0)
        return Failed("replace", file);
    return {};
}

/// The folder that holds the file, also for a bare file name.
fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// Makes a rename last through a power cut. Where that is refused, the file is whole all the same.
void SyncFolder(const fs::path& folder) {
    if (const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); opened) ::fsync(*opened);
}

/// Whether the character at `i` could lead out of the folder, or make a name that is not the text's own. The escape
/// mark itself is escaped, so that no two texts share a name.
bool NeedsEscape(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool isSeparator = c == '/' || c == fs::path::preferred_separator;
    const bool isControl = c < 0x20 || c == 0x7F;
    const bool namesAFolder = text == "." || text == "..";
    const std::string_view rest = text.substr(i);
    return c == '%' || isSeparator || isControl || namesAFolder || rest.starts_with(kUnfinishedMark) ||
           rest.starts_with(kSetAsideMark);
}

std::string Escaped(char c) {
    return fmt::format("%{:02X}", static_cast<unsigned char>(c));
}

/// A letter of UTF-8 is a lead byte and at most three that follow it.
constexpr std::size_t kLongestLetterTail = 3;

bool FollowsInLetter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// Where a name cut before `end` would split a letter or an escape, the end that splits neither. It backs off over at
/// most the rest of one letter, so that bytes that are not UTF-8 cannot take the whole name with them. Escapes are
/// plain ASCII, and every "%" begins one.
std::size_t WholeEnd(std::string_view name, std::size_t end) {
    for (std::size_t backed = 0; backed < kLongestLetterTail && FollowsInLetter(name[end]); ++backed) --end;
    if (end >= 1 && name[end - 1] == '%') return end - 1;
    if (end >= 2 && name[end - 2] == '%') return end - 2;
    return end;
}

/// The extension of a name, when it is a short one of letters and digits: what sorts files by their kind still knows a
/// name cut short.
std::string_view KeptExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos || dot == 0 || name.size() - dot > kLongestKeptExtension) return {};
    const std::string_view extension = name.substr(dot);
    const bool isPlain = std::ranges::all_of(extension.substr(1), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    return isPlain && extension.size() > 1 ? extension : std::string_view{};
}

/// FNV-1a: unlike std::hash, the same in every build.
std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001B3;
    return hash;
}

}  // namespace

bool IsUnfinished(std::string_view fileName) {
    const std::size_t mark = fileName.rfind(kUnfinishedMark);
    if (mark == fileName.npos || mark + kUnfinishedMark.size() == fileName.size()) return false;
    const std::string_view thread = fileName.substr(mark + kUnfinishedMark.size());
    return std::ranges::all_of(thread, [](char c) { return c >= '0' && c <= '9'; });
}

const fs::path& DataFolder() {
    return AppInfo::Current().dataFolder;
}

bool FileExists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

Result<std::string> ReadFile(const fs::path& file) {
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!input || ::fstat(*input, &status) < 0) return Failed("open", file);

    std::string bytes(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(*input, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return Failed("read", file);
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

Status WriteFile(const fs::path& file, std::string_view bytes) {
    const fs::path folder = FolderOf(file);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Failed("make the folder", folder, error);

    // Named after the thread, so that two writers of one file do not meet. The main thread has the same name in every
    // run, so that its next save clears away what a killed run left.
    const pid_t thread = ::gettid() == ::getpid() ? 0 : ::gettid();
    const fs::path temporary = fmt::format("{}{}{}", file.string(), kUnfinishedMark, thread);
    Status status = WriteThenRename(temporary, file, bytes);
    if (status)
        SyncFolder(folder);
    else
        ::unlink(temporary.c_str());
    return status;
}

Status AppendToJournal(const fs::path& file, std::string_view bytes, std::uintmax_t limit) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        fs::create_directories(file.parent_path(), error);
    else if (size + bytes.size() > limit)
        fs::rename(file, file.string() + ".old", error);
    if (error) return Failed("make room for", file, error);

    constexpr int kFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC;
    const Descriptor output(Attempt(FileOperation::Create, file, [&] { return ::open(file.c_str(), kFlags, 0666); }));
    struct stat before {};
    if (!output || ::fstat(*output, &before) < 0) return Failed("append to", file);
    if (WriteAll(output, file, bytes)) return {};
    // A disk that fills up may take part of the bytes. Without them the journal ends where it did, and the next entry
    // does not run on from a cut one.
    const Failure failure = Failed("append to", file);
    ::ftruncate(*output, before.st_size);
    return failure;
}

Status RemoveFile(const fs::path& file) {
    if (Attempt(FileOperation::Remove, file, [&] { return ::unlink(file.c_str()); }) < 0 && errno != ENOENT &&
        errno != ENOTDIR)
        return Failed("remove", file);
    return {};
}

Status RenameFile(const fs::path& file, const fs::path& newName) {
    if (Attempt(FileOperation::Rename, file, [&] { return ::rename(file.c_str(), newName.c_str()); }) < 0)
        return Failed("rename", file);
    SyncFolder(FolderOf(newName));
    return {};
}

Result<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = fmt::format("{}{}{}", file.string(), kSetAsideMark, number);
    fs::rename(file, aside, error);
    if (error) return Failed("set aside", file, error);
    return aside;
}

void RemoveUnfinishedWrites(const fs::path& folder, std::span<const std::string_view> subfolders) {
    // Only where the caller says: a folder given by the player may hold much else, and some of what is below it is
    // large and looked after elsewhere.
    std::vector<fs::path> unfinished;
    const auto collect = [&unfinished](const fs::directory_entry& entry) {
        if (IsUnfinished(entry.path().filename().string())) unfinished.push_back(entry.path());
    };
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        collect(*entry);
    for (const std::string_view subfolder : subfolders) {
        error.clear();
        for (fs::recursive_directory_iterator entry(folder / subfolder, error), end; !error && entry != end;
             entry.increment(error))
            collect(*entry);
    }
    for (const fs::path& file : unfinished) fs::remove(file, error);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        const bool isMarked = IsUnfinished(name) || name.find(kSetAsideMark) != name.npos;
        if (!isMarked && FileExists(entry->path())) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

std::string SafeFileName(std::string_view text) {
    if (text.empty()) return "%";
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (NeedsEscape(text, i))
            name += Escaped(text[i]);
        else
            name += text[i];
    if (name.size() <= kLongestSafeName) return name;
    // Every "%" of a whole name begins an escape, so none holds "%%" and no cut name can meet one.
    const std::string ending = fmt::format("%%{:016X}{}", Fingerprint(text), KeptExtension(name));
    return name.substr(0, WholeEnd(name, kLongestSafeName - ending.size())) + ending;
}

FileFaults::FileFaults(Rule shouldFail) : shouldFail_(std::move(shouldFail)) {
    injectedFaults = &shouldFail_;
}

FileFaults::FileFaults(std::function<bool()> shouldFail)
    : FileFaults([shouldFail = std::move(shouldFail)](FileOperation, const fs::path&) { return shouldFail(); }) {}

FileFaults::~FileFaults() {
    injectedFaults = nullptr;
}

}  // namespace mosaria
