/*
 * Keeps a second game off a save with two flock locks that fail at once instead of waiting. The
 * constructor locks the lock file first and then calls holdFile for the save itself, which does
 * nothing while no save exists. Both descriptors stay open as long as the object lives, because
 * closing them gives the locks up.
 */
#include "platform/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/PathRefused.h"
#include "platform/SaveFiles.h"
#include "platform/SaveStoreError.h"

namespace gf {

namespace {
std::string reason(int number) {
    return std::generic_category().message(number);
}
}  // namespace

std::filesystem::path SaveLock::lockPath(const std::filesystem::path& save) {
    return withSuffix(save, lockSuffix);
}

// The destructor does not run when a constructor throws, so each failure after the open closes _fd
// itself.
SaveLock::SaveLock(const std::filesystem::path& save) : _save(save) {
    const std::filesystem::path lock = lockPath(save);
    // Not through a link, and not waiting on a FIFO: the lock must be the game's own plain file.
    _fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    // O_NOFOLLOW turns a symlink into ELOOP, and opening a directory for writing gives EISDIR.
    if (_fd < 0 && (errno == ELOOP || errno == EISDIR)) PathPolicy::requireOwnName(lock);
    if (_fd < 0)
        throw SaveStoreError("cannot lock save " + save.string() + ": cannot open " + lock.string() + ": " +
                             reason(errno));
    struct stat status {};
    // A FIFO can be opened without error, so the type is checked on the descriptor, which is
    // surely the file that was opened.
    if (::fstat(_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(_fd);
        PathPolicy::requireOwnName(lock);
        throw PathRefused(lock.string() + " is not a regular file");
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is kept because close may overwrite it.
        const int number = errno;
        ::close(_fd);
        if (number == EWOULDBLOCK)
            throw SaveStoreError("save " + save.string() + " is in use by another goldforge (it holds " +
                                 lock.string() + "); close that game first");
        throw SaveStoreError("cannot lock save " + save.string() + ": " + reason(number));
    }
    try {
        holdFile();
    } catch (...) {
        ::close(_fd);
        throw;
    }
}

SaveLock::~SaveLock() {
    // Closing this descriptor also drops the POSIX locks this process has on the save, so a
    // database connection to it should be closed first.
    if (_fileFd >= 0) ::close(_fileFd);
    ::close(_fd);
}

void SaveLock::holdFile() {
    const std::optional<FileIdentity> identity = PathPolicy::identityOf(_save);
    // flock treats a second open of the same file as a rival even within one process, so without
    // the identity test a repeated call would be refused by its own lock.
    if (!identity || (_fileFd >= 0 && *identity == _heldFile)) return;
    const int fd = ::open(_save.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw SaveStoreError("cannot lock save " + _save.string() + ": " + reason(errno));
    // The new file is locked before the old one is let go, so a failure leaves the previous lock
    // and its identity as they were.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int number = errno;
        ::close(fd);
        if (number == EWOULDBLOCK)
            throw SaveStoreError("save " + _save.string() +
                                 " is in use by another goldforge under another name (a hard link to the "
                                 "same file); close that game first");
        throw SaveStoreError("cannot lock save " + _save.string() + ": " + reason(number));
    }
    // The file given up is no longer the save, so SQLite holds nothing on it that closing could drop.
    if (_fileFd >= 0) ::close(_fileFd);
    _fileFd = fd;
    _heldFile = *identity;
}

}  // namespace gf
