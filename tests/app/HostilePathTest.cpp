// The real game given paths that are not plain files of its own to read or write: each run ends at
// once with one line naming the path and what stands there, exit code 2, and leaves every file as it was.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/GameProcess.h"
#include "core/SD.h"
#include "platform/SaveFiles.h"
#include "platform/SqliteSaveStore.h"
#include "platform/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every run here ends long before this; only a hang reaches it.
constexpr auto patience = 20s;

// The store ends with this function, before any game is started on the file.
void writeGoldSave(const fs::path& file, int gold) {
    SqliteSaveStore store(file, SD::keyTypes());
    store.put(SD::KEY_GOLD.text(), gold);
    store.commit();
}

// Stand-ins for the machine's devices, made in the scratch folder: never the real nodes.
void makeDevice(const fs::path& node, unsigned minor) {
    // Major 1 holds Linux's memory devices: minor 3 is the null device, minor 5 the zero device,
    // which can be read without end. Making such a node takes root. A failed assertion here
    // returns only from this helper, so the tests ask HasFatalFailure afterwards.
    ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, minor)), 0) << node;
}
// Nobody opens the other end, so a game that simply opened this for reading or for writing would
// block, and the test would see a hang.
void makeFifo(const fs::path& fifo) {
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0) << fifo;
}
// Binding is what creates the socket's file, and the file stays after the descriptor is closed.
void makeSocket(const fs::path& socketFile) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than the field, not just fit it: the zeroed address then still ends
    // the copied name with a zero byte.
    ASSERT_LT(socketFile.string().size(), sizeof address.sun_path);
    std::copy_n(socketFile.c_str(), socketFile.string().size(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << socketFile;
    ::close(fd);
}
// Far more than any read limit, and costing no disk.
void makeHugeSparseFile(const fs::path& file) {
    // The file begins like a real card list, so its first bytes give no reason to refuse it.
    writeFile(file, "<CardDatabase>");
    // Growing the file to 64 GiB leaves a hole, which takes up no blocks on file systems that
    // support sparse files.
    fs::resize_file(file, std::uintmax_t{64} << 30);
}

// What stands in the folder, without following links: kinds, sizes, contents, device numbers.
void describe(const fs::path& folder, const fs::path& top, std::map<std::string, std::string>& seen) {
    // Calls itself for each subfolder. `top` stays the same all the way down, so the keys are
    // paths relative to the folder where the snapshot began.
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        // The inode number gives away a file that was replaced by another with the same size and
        // content.
        std::string what = std::to_string(status.st_mode) + " " + std::to_string(status.st_rdev) + " " +
                           std::to_string(status.st_size) + " " + std::to_string(status.st_ino);
        if (S_ISLNK(status.st_mode)) what += " -> " + fs::read_symlink(entry.path()).string();
        // Only regular files are opened, since reading a FIFO here would block the test itself.
        // From 1 MiB up the content is left out, so the 64 GiB file is compared by its numbers
        // alone.
        if (S_ISREG(status.st_mode) && status.st_size < (1 << 20)) what += " " + readFile(entry.path());
        seen[entry.path().lexically_relative(top).string()] = what;
        // The status comes from lstat, so a link to a folder counts as a link and is not entered;
        // a loop of links cannot trap the walk.
        if (S_ISDIR(status.st_mode)) describe(entry.path(), top, seen);
    }
}
// Two snapshots are equal when the same names stand for the same things. An added file, such as a
// lock or a journal, makes them differ, while times are not recorded, so merely reading a file
// does not.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> seen;
    describe(folder, folder, seen);
    return seen;
}

struct Folder {
    fs::path path;
    fs::path operator/(const std::string& name) const { return path / name; }
};

// One hostile path and the refusal expected for it. `make` runs after the save is written, because
// some cases link to the save or copy it. `args` builds the command line from the paths of the
// save and of "x", and `says` is a piece of the error line, not the whole of it.
struct Case {
    const char* name;
    std::function<void(const Folder&)> make;  // what stands at the path "x" (and beside it)
    std::function<std::vector<std::string>(const std::string& save, const std::string& x)> args;
    const char* says;
    bool needsRoot = false;  // device nodes
};

std::vector<std::string> withSave(const std::string& save, std::vector<std::string> rest) {
    rest.insert(rest.begin(), {"--save", save});
    return rest;
}

// Each case gets a fresh folder with a real save in it, puts its obstacle there, takes a snapshot,
// runs the game and compares. The builders below come in two groups, what stands at "x" and which
// option is given that path, and the table pairs them.
TEST(HostilePathTest, EveryPathOptionRefusesWhatIsNoPlainFileOfItsOwnAtOnceAndTouchesNothing) {
    // The link names itself, so following it can only end in the system's error for too many
    // links.
    const auto loop = [](const Folder& f) { fs::create_symlink("x", f / "x"); };
    const auto directory = [](const Folder& f) { fs::create_directory(f / "x"); };
    const auto device = [](const Folder& f) { makeDevice(f / "x", 3); };
    // The link's target is relative and resolves beside the link, to the device made here and not
    // to the machine's own.
    const auto linkToDevice = [](const Folder& f) {
        makeDevice(f / "zero", 5);
        fs::create_symlink("zero", f / "x");
    };
    const auto fifo = [](const Folder& f) { makeFifo(f / "x"); };
    const auto socket = [](const Folder& f) { makeSocket(f / "x"); };
    const auto nothing = [](const Folder&) {};
    const auto huge = [](const Folder& f) { makeHugeSparseFile(f / "x"); };
    // A hard link is the same inode under a second name. Neither comparing path texts nor
    // resolving links shows that it is the save; only the file's identity does.
    const auto hardLinkToSave = [](const Folder& f) { fs::create_hard_link(f / "save.db", f / "x"); };
    const auto linkToSave = [](const Folder& f) { fs::create_symlink("save.db", f / "x"); };
    const auto backup = [](const Folder& f) { fs::copy_file(f / "save.db", f / "save.db.backup-1"); };
    // The target does not exist, so opening this for writing with permission to create would make
    // a new file called "nowhere".
    const auto linkToNothing = [](const Folder& f) { fs::create_symlink("nowhere", f / "x"); };

    using Args = std::function<std::vector<std::string>(const std::string&, const std::string&)>;
    const Args cards = [](const std::string& s, const std::string& x) {
        return withSave(s, {"--headless", "--seconds", "1", "--cards", x});
    };
    const Args import = [](const std::string& s, const std::string& x) {
        return withSave(s, {"--import", x});
    };
    const Args exportTo = [](const std::string& s, const std::string& x) {
        return withSave(s, {"--export", x});
    };
    const Args report = [](const std::string& s, const std::string& x) {
        return withSave(s, {"--headless", "--autoplay", "--seconds", "60", "--report", x});
    };
    const Args screenshot = [](const std::string& s, const std::string& x) {
        return withSave(s, {"--seconds", "1", "--screenshot", x});
    };
    const Args timeline = [](const std::string& s, const std::string& x) {
        return withSave(s, {"--headless", "--seconds", "60", "--timeline", x});
    };
    // Here "x" takes the place of the save itself, so the good save in the folder is left out of
    // the command line.
    const Args saveAt = [](const std::string&, const std::string& x) {
        return std::vector<std::string>{"--headless", "--seconds", "1", "--save", x};
    };
    // The export has a free path to go to, so only the save can be the reason for refusal. Were
    // out.db written after all, the second snapshot would show it.
    const Args exportFrom = [](const std::string&, const std::string& x) {
        return std::vector<std::string>{"--save", x, "--export",
                                        (fs::path(x).parent_path() / "out.db").string()};
    };
    // For export targets with a fixed name beside the save instead of "x". With "save.db.lock" the
    // game is told to export to that name in the save's own folder, where the file need not exist
    // yet.
    const auto at = [](const char* name) {
        return [name](const std::string& s, const std::string&) {
            return withSave(s, {"--export", (fs::path(s).parent_path() / name).string()});
        };
    };

    const std::vector<Case> cases = {
        {"--cards: a loop of links", loop, cards, "loop of symbolic links"},
        {"--cards: a directory", directory, cards, "is a directory"},
        {"--cards: a device", device, cards, "is a character device", true},
        {"--cards: a link to an endless device", linkToDevice, cards, "is a character device", true},
        {"--cards: a FIFO", fifo, cards, "is a FIFO"},
        {"--cards: a socket", socket, cards, "is a socket"},
        {"--cards: a huge file", huge, cards, "too large for a card list"},
        {"--cards: nothing", nothing, cards, "does not exist"},
        {"--import: a loop of links", loop, import, "loop of symbolic links"},
        {"--import: a directory", directory, import, "is a directory"},
        {"--import: a device", device, import, "is a character device", true},
        {"--import: a FIFO", fifo, import, "is a FIFO"},
        {"--import: a socket", socket, import, "is a socket"},
        {"--import: nothing", nothing, import, "does not exist"},
        {"--import: a hard link to the save", hardLinkToSave, import, "is the save itself"},
        {"--import: a link to the save", linkToSave, import, "is the save itself"},
        {"--export: a loop of links", loop, exportTo, "loop of symbolic links"},
        {"--export: a directory", directory, exportTo, "is a directory"},
        {"--export: a device", device, exportTo, "is a character device", true},
        {"--export: a FIFO", fifo, exportTo, "is a FIFO"},
        {"--export: a socket", socket, exportTo, "is a socket"},
        {"--export: a link to nothing", linkToNothing, exportTo, "link to a file that does not exist"},
        {"--export: a hard link to the save", hardLinkToSave, exportTo, "the save's own files"},
        {"--export: a link to the save", linkToSave, exportTo, "the save's own files"},
        {"--export: the save's journal, not there yet", nothing, at("save.db-wal"), "the save's own files"},
        {"--export: the save's lock", nothing, at("save.db.lock"), "the save's own files"},
        {"--export: a backup", backup, at("save.db.backup-1"), "the save's own files"},
        {"--report: a device", device, report, "is a character device", true},
        {"--report: a FIFO", fifo, report, "is a FIFO"},
        {"--report: the save", nothing,
         [&report](const std::string& s, const std::string&) { return report(s, s); },
         "the save's own files"},
        {"--report: a hard link to the save", hardLinkToSave, report, "the save's own files"},
        {"--screenshot: the save", nothing,
         [&screenshot](const std::string& s, const std::string&) { return screenshot(s, s); },
         "the save's own files"},
        {"--screenshot: a directory", directory, screenshot, "is a directory"},
        {"--timeline: a FIFO", fifo, timeline, "is a FIFO"},
        {"--timeline: a hard link to the save", hardLinkToSave, timeline, "the save's own files"},
        {"--save: a loop of links", loop, saveAt, "loop of symbolic links"},
        {"--save: a directory", directory, saveAt, "is a directory"},
        {"--save: a device", device, saveAt, "is a character device", true},
        {"--save: a FIFO", fifo, saveAt, "is a FIFO"},
        {"--save: a loop, exporting", loop, exportFrom, "loop of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without root the device cases are passed over and the rest still run.
        if (c.needsRoot && ::geteuid() != 0) continue;
        TempFolder top;
        const Folder folder{top.path()};
        const fs::path save = folder / "save.db", x = folder / "x";
        writeGoldSave(save, 41);
        c.make(folder);
        // A failed assertion inside `make` has only left the helper, so the test has to stop here
        // itself.
        if (HasFatalFailure()) return;
        // Taken after the obstacle is in place, so that what `make` added counts as the state to
        // keep.
        const auto before = snapshot(folder.path);
        GameProcess game({c.args(save.string(), x.string())});
        const GameExit run = game.waitAtMost(patience);

        EXPECT_FALSE(run.hung);
        EXPECT_TRUE(run.exited) << "signal " << run.signal;
        EXPECT_EQ(run.code, 2) << run.err;
        // One line break means one line of error, with no second message following the refusal.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(folder.path.string()), std::string::npos) << run.err;
        EXPECT_EQ(snapshot(folder.path), before);
    }
}

// renderer.txt beside the save is the game's own note, so a window opens whatever stands there: a
// warning names it, and what stood there stays unless it was a plain file.
TEST(HostilePathTest, AWindowOpensWhateverStandsAtItsRendererNote) {
    // Each maker is handed the path of the note itself, so the helpers above fit in directly.
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> cases = {
        {"a FIFO", makeFifo},
        {"a directory", [](const fs::path& note) { fs::create_directory(note); }},
        {"a huge file", makeHugeSparseFile},
        {"a link to an endless device",
         [](const fs::path& note) {
             makeDevice(note.parent_path() / "zero", 5);
             fs::create_symlink("zero", note);
         }},
    };
    // With no renderer named, the window reads the note to choose one.
    const char* named = std::getenv("SDL_RENDER_DRIVER");
    // The value is copied before the variable is removed, because the pointer from getenv may not
    // outlive that.
    const std::optional<std::string> driver = named ? std::optional<std::string>(named) : std::nullopt;
    ::unsetenv("SDL_RENDER_DRIVER");
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // The case's name decides: only the one that mentions a device needs root.
        if (std::string(name).find("device") != std::string::npos && ::geteuid() != 0) continue;
        TempFolder top;
        const fs::path save = top / "save.db", note = top / "renderer.txt";
        make(note);
        if (HasFatalFailure()) return;
        struct stat before {};
        ::lstat(note.c_str(), &before);
        // Unlike the refusals above, this run has to go through: a new game in a window for two
        // seconds, ending with code 0.
        GameProcess game({{"--save", save.string(), "--seconds", "2"}});
        const GameExit run = game.waitAtMost(patience);

        EXPECT_FALSE(run.hung);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.err.find(note.string()), std::string::npos) << run.err;
        struct stat after {};
        ::lstat(note.c_str(), &after);
        // A regular file there is the game's own to rewrite, once the renderer probe has its answer.
        if (S_ISREG(before.st_mode)) {
            // The inode is not compared here, since the game may put a new file in place of the
            // old one.
            EXPECT_TRUE(S_ISREG(after.st_mode));
        } else {
            // The same mode and inode mean that the very same node still stands there, neither
            // removed nor replaced.
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
        // The dot that ends the prefix leaves renderer.txt itself out, so this finds only files
        // named after it with something added.
        for (const auto& entry : fs::directory_iterator(top.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("renderer.txt."))
                << entry.path() << " left behind";
    }
    // Later tests in this process, and the games they start, inherit the environment, so the
    // variable goes back to what it was.
    if (driver) ::setenv("SDL_RENDER_DRIVER", driver->c_str(), 1);
}

// One game plays a save; every other name for the same file finds it in use, whether it comes to play,
// export or import.
TEST(HostilePathTest, EveryNameOfASaveInPlayFindsItInUse) {
    TempFolder top;
    const fs::path save = top / "save.db";
    writeGoldSave(save, 5);
    writeGoldSave(top / "other.db", 6);
    fs::create_symlink("save.db", top / "sym.db");
    // The run is long enough to outlast the checks. Nothing waits for it: the destructor kills it,
    // and does so before the folder goes, because `playing` is declared after `top`.
    GameProcess playing({{"--headless", "--seconds", "100000", "--save", save.string()}});
    while (!lockHeld(withSuffix(save, ".lock"))) std::this_thread::sleep_for(5ms);
    // This name appears only while the game is already playing, so the game could not have taken
    // it into account when it started. The symbolic link was there before.
    fs::create_hard_link(save, top / "hard.db");

    for (const char* name : {"sym.db", "hard.db"}) {
        const std::string path = (top / name).string();
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--headless", "--seconds", "1", "--save", path},
              {"--save", path, "--export", (top / "out.db").string()},
              {"--save", path, "--import", (top / "other.db").string()}}) {
            // The last option but its value tells the three apart: --save, --export or --import.
            SCOPED_TRACE(path + " " + args[args.size() - 2]);
            GameProcess second({args});
            const GameExit run = second.waitAtMost(patience);
            // A save in use ends with code 1, unlike the 2 for a path that is refused for what it
            // is.
            EXPECT_EQ(run.code, 1) << run.err;
            EXPECT_NE(run.err.find("in use by another goldforge"), std::string::npos) << run.err;
        }
    }
    // A refused export must not leave even an empty file behind.
    EXPECT_FALSE(fs::exists(top / "out.db"));
}

}  // namespace
}  // namespace gf
