#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

bool writeAll(int fd, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void holdWhileWriting(int fd) {
    // A file system without locks leaves only the process id to go by.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
}

// "<path>.tmp.<process>.<count>": unique among writers of this process and others, so
// no random name is needed; O_EXCL and O_NOFOLLOW never open what is already there, and
// the file gets its mode when it is made.
int createTemp(const std::string& path, std::string& temp) {
    static std::atomic<std::uint64_t> s_count{0};
    char suffix[48];
    const long pid = static_cast<long>(::getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto n = static_cast<unsigned long long>(s_count.fetch_add(1, std::memory_order_relaxed));
        const int len = std::snprintf(suffix, sizeof suffix, ".tmp.%ld.%llu", pid, n);
        temp.assign(path).append(suffix, static_cast<std::size_t>(len));
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Held until the file is renamed or dropped: the sweep at launch tells a live writer's
        // file by its lock, which a killed writer no longer holds, whatever its process id.
        if (fd >= 0) holdWhileWriting(fd);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool writeFileAtomically(const std::string& path, const void* bytes, std::size_t size, const char* who,
                         AtomicWriteStop stopAfter) {
    if (path.empty() || path.back() == '/') {
        log(LogLevel::Error, "%s: cannot write to \"%s\": not a file path", who, path.c_str());
        return false;
    }
    std::string temp;
    const int fd = createTemp(path, temp);
    if (fd < 0) {
        log(LogLevel::Error, "%s: cannot create a temporary file for %s: %s", who, path.c_str(),
            std::strerror(errno));
        return false;
    }
    if (!writeAll(fd, static_cast<const char*>(bytes), size)) {
        log(LogLevel::Error, "%s: cannot write %s: %s", who, path.c_str(), std::strerror(errno));
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (stopAfter == AtomicWriteStop::TempWritten) {
        ::close(fd);
        return false;
    }
    if (::fsync(fd) != 0) {
        log(LogLevel::Error, "%s: cannot sync %s: %s", who, path.c_str(), std::strerror(errno));
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (stopAfter == AtomicWriteStop::TempSynced) {
        ::close(fd);
        return false;
    }
    // Closed only once renamed: until then the lock says the temporary file is in use.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        log(LogLevel::Error, "%s: cannot replace %s: %s", who, path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        ::close(fd);
        return false;
    }
    ::close(fd);
    FileUtils::noteFileChanged(path);
    if (stopAfter == AtomicWriteStop::Renamed) return false;
    const int dirFd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

namespace {

// The process of "<name>.tmp.<process>.<count>", or 0 when the name is not of that form.
long writerOf(const std::string& name) {
    const std::size_t mark = name.rfind(".tmp.");
    if (mark == std::string::npos || mark == 0) return 0;
    const char* p = name.c_str() + mark + 5;
    long pid = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9' && digits < 10; ++p, ++digits)
        pid = pid * 10 + (*p - '0');
    if (digits == 0 || *p != '.' || !p[1]) return 0;
    for (++p; *p; ++p)
        if (*p < '0' || *p > '9') return 0;
    return pid;
}

bool isRunning(long pid) {
    if (pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A download cut short: the transfer's own temporary file of a ".part" file.
bool isCutTransfer(const std::string& name) {
    static const std::string kEnd = ".part.part";
    return name.size() > kEnd.size() && name.compare(name.size() - kEnd.size(), kEnd.size(), kEnd) == 0;
}

enum class Lock { Held, Free, Unknown };

// Whether a live writer holds the file's lock. A killed writer holds none: nor does one whose
// process has not been reaped yet, or whose process id a later process has taken.
Lock lockOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Lock::Unknown;
    Lock state = Lock::Unknown;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        state = Lock::Free;
    else if (errno == EWOULDBLOCK)
        state = Lock::Held;
    ::close(fd);
    return state;
}

bool isAbandoned(const std::string& path, const std::string& name) {
    const long pid = writerOf(name);
    if (pid <= 0 && !isCutTransfer(name)) return false;
    switch (lockOf(path)) {
    case Lock::Held:
        return false;
    case Lock::Free:
        return true;
    case Lock::Unknown:
        break;
    }
    return pid > 0 ? !isRunning(pid) : true;
}

} // namespace

int removeAbandonedTemporaryFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return 0;
    int removed = 0;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (!isAbandoned(it->path().string(), it->path().filename().string())) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0)
        log(LogLevel::Info, "removed %d temporary file(s) of writes cut short under %s", removed,
            folder.c_str());
    return removed;
}

} // namespace engine
