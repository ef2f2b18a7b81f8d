/*
 * Finds files without regard to letter case, lists folders, and decides at start-up where the
 * program keeps its files. FindFileIgnoringCase and PathIgnoringCase search the folder on each
 * call, while FolderListing reads the names once and answers many lookups from them.
 * ChooseApplicationFolder tries the program's folder, then the per-user folder, through a lock
 * callback from the caller. RunningProgramFolder, PerUserDataFolder, AccountHomeFolder and
 * IsInstalledLayout supply its inputs from bytes the system gives, with no round trip through text
 * conversion.
 */
#include "core/io/Folders.h"

#include "core/product/SkinTable.h"
#include "core/text/TextForms.h"

#include <system_error>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
// Selects the readdir-based ListFolder and the account-database lookup on Unix-like systems.
#define ORBISK_POSIX_FILES 1
#endif

namespace orbisk::files {

std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name) {
    std::error_code ec;
    const std::filesystem::path exact = folder / name;
    // The exact name wins even when other-case names exist; an error from exists counts as not
    // found and the scan follows.
    if (std::filesystem::exists(exact, ec)) {
        return exact;
    }
    // increment(ec) ends the loop on a read error instead of throwing, and a folder that cannot be
    // opened gives nullopt.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (skin::SameFileName(it->path().filename().string(), name)) {
            return it->path();
        }
    }
    return std::nullopt;
}

std::filesystem::path PathIgnoringCase(const std::filesystem::path& folder, std::string_view name) {
    // When nothing matches, the name is used as given, for creating it.
    return FindFileIgnoringCase(folder, name).value_or(folder / name);
}

#ifdef ORBISK_POSIX_FILES
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries;
    // An empty path lists the current folder.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) {
        return entries;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        // A link counts whatever it points to.
        bool fileOrLink = entry->d_type == DT_REG || entry->d_type == DT_LNK;
        if (entry->d_type == DT_UNKNOWN) { // some file systems do not say
            struct stat status {};
            // AT_SYMLINK_NOFOLLOW classifies the link itself; a failed fstatat marks the entry as
            // not a file but still lists it.
            fileOrLink = ::fstatat(::dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                         (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode));
        }
        entries.push_back({std::string(name), fileOrLink});
    }
    ::closedir(dir);
    return entries;
}
#else
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // An error here marks the entry as not a file; it is still listed.
        const std::filesystem::file_status status = it->symlink_status(ec);
        entries.push_back({it->path().filename().string(), !ec && (std::filesystem::is_regular_file(status) ||
                                                                   std::filesystem::is_symlink(status))});
    }
    return entries;
}
#endif

namespace {

// The name as SameFileName compares it.
std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        c = text::LowerAscii(c);
    }
    return out;
}

} // namespace

FolderListing::FolderListing(std::filesystem::path folder) : m_folder(std::move(folder)) {
    for (FolderEntry& entry : ListFolder(m_folder)) {
        // try_emplace keeps the first name of each folding in ListFolder's order: "A.png" then
        // "a.PNG" both fold to "a.png", and the map keeps "A.png".
        m_namesByFolded.try_emplace(folded(entry.name), entry.name);
        m_names.insert(std::move(entry.name));
    }
}

std::filesystem::path FolderListing::PathFor(std::string_view name) const {
    // An exact name wins, then the first other-case name, then the name as given.
    if (m_names.count(std::string(name)) != 0) {
        return m_folder / name;
    }
    const auto other = m_namesByFolded.find(folded(name));
    return m_folder / (other != m_namesByFolded.end() ? std::string_view(other->second) : name);
}

FolderChoice
ChooseApplicationFolder(const std::filesystem::path& programFolder,
                        const std::filesystem::path& perUserFolder, bool installed,
                        const std::function<LockAttempt(const std::filesystem::path&)>& tryLock) {
    FolderChoice choice;
    std::string passedOver;
    for (const std::filesystem::path& folder : {programFolder, perUserFolder}) {
        // An installed copy never uses its program folder, and an empty path is never tried.
        if (folder.empty() || (installed && folder == programFolder)) {
            continue;
        }
        choice = {folder, tryLock(folder), passedOver};
        // Acquired or HeldByAnother ends the search, so a folder held by another copy is not
        // passed over.
        if (choice.lock.outcome != LockOutcome::CannotCreate) {
            break;
        }
        if (folder == programFolder) {
            // passedOver is captured before the per-user attempt, so that attempt's choice carries
            // the program folder's problem; when both folders are skipped, the default choice with
            // CannotCreate and an empty folder is returned.
            passedOver = choice.lock.problem;
        }
    }
    return choice;
}

std::optional<std::filesystem::path> RunningProgramFolder() {
#if defined(__linux__)
    std::error_code ec;
    // Only on Linux; other systems give nullopt and the caller asks the toolkit.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && program.is_absolute()) {
        return program.parent_path();
    }
#endif
    return std::nullopt;
}

std::filesystem::path PerUserDataFolder(const char* dataHome, const char* home,
                                        const std::function<std::filesystem::path()>& accountHome,
                                        std::string_view organisation, std::string_view application) {
    // A null or relative value is not used.
    const auto absolute = [](const char* value) {
        return value != nullptr && std::filesystem::path(value).is_absolute();
    };
    std::filesystem::path data;
    if (absolute(dataHome)) {
        data = dataHome;
    } else if (absolute(home)) {
        data = std::filesystem::path(home) / ".local" / "share";
    } else if (const std::filesystem::path account = accountHome(); account.is_absolute()) {
        data = account / ".local" / "share";
    } else {
        return {};
    }
    return data / organisation / application;
}

std::filesystem::path AccountHomeFolder() {
#ifdef ORBISK_POSIX_FILES
    // A fixed 16384-byte buffer: any failure of getpwuid_r, a buffer too small included, gives an
    // empty path.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
        return found->pw_dir;
    }
#endif
    return {};
}

bool IsInstalledLayout(const std::filesystem::path& programFolder) {
    // Both conditions must hold; an error from is_regular_file counts as false.
    std::error_code ec;
    return programFolder.filename() == "bin" &&
           std::filesystem::is_regular_file(
               programFolder.parent_path() / "share" / "applications" / "orbisk-practice.desktop", ec);
}

} // namespace orbisk::files
