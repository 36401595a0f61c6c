/*
 * Holds an exclusive flock on a file beside the save from construction to destruction. The lock
 * belongs to the open descriptor, so the kernel drops it even when the process is killed, and a
 * leftover lock file blocks nobody.
 */
#include "platform/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/SaveStoreError.h"

namespace gf {

std::filesystem::path SaveLock::lockPath(const std::filesystem::path& save) {
    std::filesystem::path lock = save;
    lock += ".lock";
    return lock;
}

SaveLock::SaveLock(const std::filesystem::path& save) {
    const std::filesystem::path lock = lockPath(save);
    _fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0)
        throw SaveStoreError("cannot lock save " + save.string() + ": cannot open " + lock.string() + ": " +
                             std::generic_category().message(errno));
    // LOCK_NB makes a held lock fail at once instead of waiting for the other game to end.
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
    // Kept before close, which may overwrite errno.
    const int reason = errno;
    ::close(_fd);
    if (reason == EWOULDBLOCK)
        throw SaveStoreError("save " + save.string() + " is in use by another goldforge (it holds " +
                             lock.string() + "); close that game first");
    throw SaveStoreError("cannot lock save " + save.string() + ": " +
                         std::generic_category().message(reason));
}

SaveLock::~SaveLock() {
    ::close(_fd);
}

}  // namespace gf
