/*
 * Replaces a file in one step. The constructor checks the target and its folder early, and each
 * write checks the target again. writeWith() makes a scratch file beside the target, lets `fill`
 * write it, then syncs it and renames it over the target; write() is the same path with a `fill`
 * that copies bytes. Once `fill` has begun, a throw removes the scratch file and goes on to the
 * caller.
 */
#include "platform/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/PathPolicy.h"
#include "platform/SaveFiles.h"

namespace gf {

namespace fs = std::filesystem;

namespace {

// Takes the reason from errno, so it must be called before anything else can overwrite it.
[[noreturn]] void failOn(const std::string& what) {
    throw std::system_error(std::error_code(errno, std::generic_category()), what);
}

}  // namespace

OutputFile::OutputFile(fs::path target, std::vector<fs::path> keepOut)
    : _target(std::move(target)), _keepOut(std::move(keepOut)) {
    const fs::path real = checkedTarget();
    // A bare name such as report.txt may have no parent path; its folder is then the current one.
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        failOn("cannot write " + _target.string() + ": its folder " + folder.string());
}

fs::path OutputFile::checkedTarget() const {
    const fs::path real = PathPolicy::fileOrNewName(_target);
    PathPolicy::requireNoneOf(_target, _keepOut, "is one of the save's own files");
    return real;
}

void OutputFile::writeWith(const std::function<void(const fs::path& scratch)>& fill) const {
    const fs::path real = checkedTarget();
    const fs::path folder = real.has_parent_path() ? real.parent_path() : fs::path(".");
    // A name of the game's own making, taken only when free: nothing that stood there is touched.
    std::string name = real.string() + ".XXXXXX";
    // mkostemp replaces the X's inside `name`, so the path is known only after this call. The file
    // lies beside the target because rename() cannot cross file systems.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) failOn("cannot write " + _target.string() + ": cannot make a file in " + folder.string());
    ::fchmod(fd, 0644);
    ::close(fd);
    const fs::path scratch = name;
    try {
        fill(scratch);
        const int written = ::open(scratch.c_str(), O_RDONLY | O_CLOEXEC);
        if (written < 0 || ::fsync(written) != 0) {
            // close() may change errno, which failOn() reports.
            const int reason = errno;
            if (written >= 0) ::close(written);
            errno = reason;
            failOn("cannot write " + _target.string() + ": cannot sync " + scratch.string());
        }
        ::close(written);
        // What stands at the target may have changed while the file was made.
        if (checkedTarget() != real)
            throw std::runtime_error(_target.string() + " moved while it was written");
        if (::rename(scratch.c_str(), real.c_str()) != 0) failOn("cannot write " + _target.string());
        syncFolder(folder);
    } catch (...) {
        removeWithCompanions(scratch);
        throw;
    }
}

void OutputFile::write(std::string_view bytes) const {
    writeWith([&](const fs::path& scratch) {
        const int fd = ::open(scratch.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) failOn("cannot write " + _target.string());
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                const int reason = errno;
                ::close(fd);
                errno = reason;
                failOn("cannot write " + _target.string());
            }
            // write() may take fewer bytes than asked: if 4096 of 10000 go out, the next round
            // starts at byte 4096 with 5904 left.
            done += static_cast<std::size_t>(n);
        }
        // Some file systems report a failed write only at close; throwing here prevents the
        // rename.
        if (::close(fd) != 0) failOn("cannot write " + _target.string());
    });
}

}  // namespace gf
