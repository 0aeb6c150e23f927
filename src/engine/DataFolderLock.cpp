#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace airport::engine {
namespace {

// The process id the file records, or "" when it holds none (its owner has not written it yet).
std::string RecordedProcess(int fd) {
    char text[32] = {};
    const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
    std::string id = read > 0 ? std::string(text, static_cast<size_t>(read)) : std::string();
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos ? id : std::string();
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::string& folder, std::string& error) {
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // Never inherited: a program the game starts must not keep the folder locked after it. A lock
    // file left by another user's run locks as well read-only (it then records no id).
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    int openFailure = fd < 0 ? errno : 0;
    if (fd < 0 && openFailure == EACCES) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        // No lock file to read: the folder refused to have it made, which is the reason to give
        // (a read-only folder), not the read's "No such file or directory".
        if (fd < 0 && errno != ENOENT) openFailure = errno;
    }
    if (fd < 0) {
        error = "cannot open the lock file " + path + " of the data folder: " + std::strerror(openFailure);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        if (failure == EWOULDBLOCK) {
            const std::string owner = RecordedProcess(fd);
            error = "the data folder " + folder + " is in use by another run of the game (" +
                    (owner.empty() ? std::string("a process that has not yet written its id to ") + path : "process " + owner) +
                    "); one data folder serves one run at a time";
        } else {
            error = "cannot lock the data folder " + folder + " (" + path + "): " + std::strerror(failure);
        }
        ::close(fd);
        return nullptr;
    }
    const std::string id = std::to_string(::getpid()) + "\n";
    // Only the refused run's message needs the id: the lock holds without it.
    const bool recorded = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
    static_cast<void>(recorded);
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace airport::engine
