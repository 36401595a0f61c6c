#include "platform/PathPolicy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/PathRefused.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

[[noreturn]] void refuseKind(const fs::path& path, mode_t mode) {
    throw PathRefused(path.string() + " is " + kindOf(mode) + ", not a regular file");
}

[[noreturn]] void refuseErrno(const fs::path& path, int number) {
    if (number == ELOOP) throw PathRefused(path.string() + " is a loop of symbolic links");
    if (number == ENOENT) throw PathRefused(path.string() + " does not exist");
    throw PathRefused(path.string() + ": " + std::generic_category().message(number));
}

// What stands at the path, links followed; nothing when nothing does. Errors other than a missing
// file or folder are refusals.
std::optional<struct stat> statusOf(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return status;
    if (errno == ENOENT) {
        // A dangling link would have the game replace the link itself, which is not the game's.
        struct stat link {};
        if (::lstat(path.c_str(), &link) == 0)
            throw PathRefused(path.string() + " is a symbolic link to a file that does not exist");
        return std::nullopt;
    }
    if (errno == ENOTDIR) return std::nullopt;
    refuseErrno(path, errno);
}

fs::path resolved(const fs::path& path) {
    std::error_code error;
    fs::path real = fs::weakly_canonical(path, error);
    if (error) refuseErrno(path, error.value());
    return real;
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return _fd; }

  private:
    int _fd;
};

}  // namespace

std::optional<FileIdentity> PathPolicy::identityOf(const fs::path& file) {
    const std::optional<struct stat> status = statusOf(file);
    if (!status) return std::nullopt;
    return FileIdentity{status->st_dev, status->st_ino};
}

fs::path PathPolicy::fileOrNewName(const fs::path& given) {
    const std::optional<struct stat> status = statusOf(given);
    if (status && !S_ISREG(status->st_mode)) refuseKind(given, status->st_mode);
    return resolved(given);
}

fs::path PathPolicy::inputFile(const fs::path& given) {
    const std::optional<struct stat> status = statusOf(given);
    if (!status) throw PathRefused(given.string() + " does not exist");
    if (!S_ISREG(status->st_mode)) refuseKind(given, status->st_mode);
    return resolved(given);
}

std::string PathPolicy::readBounded(const fs::path& given, std::size_t limit, const char* what) {
    // Non-blocking, so that opening a FIFO nobody writes to returns at once instead of waiting forever.
    Descriptor file(::open(given.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        // A socket cannot be opened at all; say what it is rather than the system's puzzle.
        const int number = errno;
        if (const std::optional<struct stat> status = statusOf(given); status && !S_ISREG(status->st_mode))
            refuseKind(given, status->st_mode);
        refuseErrno(given, number);
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) refuseErrno(given, errno);
    if (!S_ISREG(status.st_mode)) refuseKind(given, status.st_mode);
    const auto tooLarge = [&] {
        return PathRefused(given.string() + " is larger than " + std::to_string(limit / 1024) +
                           " KB, too large for " + what);
    };
    if (static_cast<std::size_t>(status.st_size) > limit) throw tooLarge();
    // The size may be wrong (a file still growing, or one of the kernel's), so the read stops one byte
    // past the limit whatever it says.
    std::string text(limit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(file.get(), text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) refuseErrno(given, errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > limit) throw tooLarge();
    text.resize(got);
    return text;
}

void PathPolicy::requireOwnName(const fs::path& name) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0) {
        if (errno == ENOENT) return;
        refuseErrno(name, errno);
    }
    if (!S_ISREG(status.st_mode)) refuseKind(name, status.st_mode);
}

void PathPolicy::requireNoneOf(const fs::path& file, const std::vector<fs::path>& others,
                               const std::string& why) {
    const std::optional<FileIdentity> identity = identityOf(file);
    const fs::path place = resolved(file);
    for (const fs::path& other : others) {
        std::optional<FileIdentity> otherIdentity;
        try {
            otherIdentity = identityOf(other);
        } catch (const PathRefused&) {
            // Whatever stands there is no file of the save that could be hit.
        }
        const bool same = identity && otherIdentity ? *identity == *otherIdentity : place == resolved(other);
        if (same) throw PathRefused(file.string() + " " + why + ": " + other.string());
    }
}

}  // namespace gf
