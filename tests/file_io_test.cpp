/*
 * Checks the file helpers the game loads and saves with: system error texts and their trimming,
 * turning the game's backslash Windows-1251 names into native paths, full paths against the
 * working folder, readWholeFile's size limit, and above all replaceFile. replaceFile must write
 * exactly the given bytes and follow symbolic links as far as a read does. A refusal must report
 * 'Cannot create file "…". <system text>' and change nothing, and a write that fails part way must
 * leave the old file whole. The save must also keep the file's owner, group, mode, links and
 * access list. Helpers here fake a full disk, drop root for one scope and build POSIX access
 * lists, and tests skip themselves where the system cannot set these up.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <optional>
#include <utility>

#include "error_text.h"
#include "platform/files/file_io.h"
#include "temp_folder.h"
#include "working_folder.h"

namespace lumera {
namespace {

using testing::TempFolder;

using testing::errorOf;

// Extended attribute names under which Linux keeps a file's POSIX access list and a folder's
// default list for new entries.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultAccessList = "system.posix_acl_default";

// Counts every entry in the folder, so any extra file a save left behind shows up as one more.
std::size_t filesIn(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Lets this process write at most `bytes` bytes into any one file, as a full
// disk would, for the life of the guard.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saves the current limit for the destructor and changes only the soft limit, leaving the
        // hard limit alone.
        getrlimit(RLIMIT_FSIZE, &previous_);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of raising a
        // signal that would end the test process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(SystemErrorText, IsTheSystemsOwn)
{
    // Compared with the C library's own texts for these two codes.
    EXPECT_EQ(systemErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(systemErrorText(EACCES), "Permission denied");
}

// Other systems end their texts with a period, a line break or blanks; the
// game's messages add their own period after the text.
TEST(SystemErrorText, LosesTrailingBlanksControlsAndPeriods)
{
    // Only the end of the text is trimmed. Trailing blanks, control characters including 0x7F, and
    // periods go for as long as they last, while a period inside the text stays. A text made only
    // of such characters becomes empty.
    const std::pair<std::string, std::string> cases[] = {
        {"Access is denied.\r\n", "Access is denied"},
        {"Disk full. ", "Disk full"},
        {"Not ready...\t", "Not ready"},
        {"Broken\x7F", "Broken"},
        {" . \n", ""},
        {"", ""},
        {"e.g. inside stays", "e.g. inside stays"},
        {"Ошибка.", "Ошибка"}, // bytes above the blank stay
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(trimmedSystemText(text), trimmed) << text;
}

TEST(GamePath, TurnsBackslashesAndWindows1251IntoThisPlatformsName)
{
    // Backslashes become the native separator, and the name's Windows-1251 bytes become the UTF-8
    // name.
    EXPECT_EQ(gamePath("img\\1\\0.bmp"), std::filesystem::path("img/1/0.bmp"));
    EXPECT_EQ(gamePath("map\\\xC7\xE2\xE5\xE7\xE4\xE0 .txt"), std::filesystem::path("map/Звезда .txt"));
}

TEST(FullPathText, CompletesANameAgainstTheWorkingFolder)
{
    // Skips rather than fails when run from elsewhere, because the expected paths are built from
    // LUMERA_TEST_WORKING_FOLDER.
    if (!testing::inTheTestsWorkingFolder()) GTEST_SKIP() << "run from " LUMERA_TEST_WORKING_FOLDER;
    const std::filesystem::path folder = LUMERA_TEST_WORKING_FOLDER;
    EXPECT_EQ(fullPathText("pic/1.bmp"), (folder / "pic/1.bmp").string());
    // The '.' and 'a/..' steps must be gone from the result.
    EXPECT_EQ(fullPathText("./a/../data.ini"), (folder / "data.ini").string());
}

TEST(ReplaceFile, WritesExactlyTheBytesAndKeepsTheFilesPermissions)
{
    const TempFolder folder;
    const auto file = folder.write("data.ini", "old content that is longer");
    // An unusual mode, so a save that made a fresh file with default permissions would be caught.
    std::filesystem::permissions(file, std::filesystem::perms(0640));
    // The bytes hold CR LF, a NUL and 0xFF, and they are shorter than the old content. Text-mode
    // translation, stopping at the NUL or a leftover tail would each fail the comparison.
    replaceFile(file, std::string("1\r\n\0\xFF", 5));
    EXPECT_EQ(testing::readBytes(file), std::string("1\r\n\0\xFF", 5));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
    // Exactly one entry, so nothing the save wrote on the way may remain beside data.ini.
    EXPECT_EQ(filesIn(folder.path()), 1u);
}

TEST(ReplaceFile, CreatesAMissingFile)
{
    const TempFolder folder;
    replaceFile(folder / "data.ini", "0\r\n");
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), "0\r\n");
}

// A data.ini that is a symbolic link is written through: the file it names
// gets the bytes, made if it is missing, as opening the name for writing
// makes it, and the link stays.
struct LinkedSave {
    const char* name;
    void (*prepare)(const TempFolder&); // makes data.ini a link
    const char* target;                  // where the bytes must land
};

void PrintTo(const LinkedSave& c, std::ostream* os) { *os << c.name; }

class ReplaceFileThroughLinks : public ::testing::TestWithParam<LinkedSave> {};

TEST_P(ReplaceFileThroughLinks, WritesTheFileTheLinkNamesAndKeepsTheLink)
{
    const TempFolder folder;
    GetParam().prepare(folder);
    // errorOf gives "(no error)" when the call throws nothing, so a failure shows its message in
    // the comparison.
    EXPECT_EQ(errorOf([&] { replaceFile(folder / "data.ini", "new"); }), "(no error)");
    // The link itself must survive; renaming a new file over data.ini would have replaced the link
    // with a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "data.ini"));
    EXPECT_EQ(testing::readBytes(folder / GetParam().target), "new");
    EXPECT_EQ(testing::readBytes(folder / "data.ini"), "new");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileThroughLinks,
    ::testing::Values(
        LinkedSave{"ToAFile",
                   [](const TempFolder& f) { std::filesystem::create_symlink(f.write("real.ini", "old"), f / "data.ini"); },
                   "real.ini"},
        LinkedSave{"ToAMissingFile",
                   [](const TempFolder& f) { std::filesystem::create_symlink(f / "missing.ini", f / "data.ini"); },
                   "missing.ini"},
        LinkedSave{"RelativeIntoAnotherFolder",
                   [](const TempFolder& f) {
                       std::filesystem::create_directory(f / "saves");
                       // A relative link is resolved from the link's own folder, so the bytes must
                       // land in saves/data.ini.
                       std::filesystem::create_symlink("saves/data.ini", f / "data.ini");
                   },
                   "saves/data.ini"},
        LinkedSave{"ToALinkToAMissingFile",
                   [](const TempFolder& f) {
                       // The first link names middle.ini before it exists; a dangling link can be
                       // created.
                       std::filesystem::create_symlink("middle.ini", f / "data.ini");
                       std::filesystem::create_symlink(f / "end.ini", f / "middle.ini");
                   },
                   "end.ini"}),
    [](const auto& row) { return std::string(row.param.name); });

struct RefusedSave {
    const char* name;
    void (*prepare)(const TempFolder&);
    const char* target;
    const char* systemText;
};

void PrintTo(const RefusedSave& c, std::ostream* os) { *os << c.name; }

class ReplaceFileRefused : public ::testing::TestWithParam<RefusedSave> {};

TEST_P(ReplaceFileRefused, FailsWithCannotCreateAndChangesNothing)
{
    const TempFolder folder;
    GetParam().prepare(folder);
    const auto target = folder / GetParam().target;
    // Lets exists() report a loop of links through the error code instead of throwing, so the loop
    // row can run.
    std::error_code unreadable; // a loop of links
    const bool existed = std::filesystem::exists(target, unreadable);
    // The old content is kept only where there is a file to read; a folder, a missing target or a
    // loop has none.
    const std::string before = existed && !std::filesystem::is_directory(target) ? testing::readBytes(target) : "";
    const std::size_t files = filesIn(folder.path());

    EXPECT_EQ(errorOf([&] { replaceFile(target, "1\r\n"); }),
              "Cannot create file \"" + target.string() + "\". " + GetParam().systemText);
    if (existed && !std::filesystem::is_directory(target)) {
        EXPECT_EQ(testing::readBytes(target), before);
    }
    // The folder keeps its count of entries, so a refused save left no new file behind.
    EXPECT_EQ(filesIn(folder.path()), files);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileRefused,
    ::testing::Values(
        RefusedSave{"ReadOnlyFile",
                    [](const TempFolder& f) {
                        std::filesystem::permissions(f.write("data.ini", "0\r\n"), std::filesystem::perms(0444));
                    },
                    "data.ini", "Permission denied"},
        RefusedSave{"MissingFolder", [](const TempFolder&) {}, "gone/data.ini", "No such file or directory"},
        RefusedSave{"FolderInTheWay",
                    [](const TempFolder& f) { std::filesystem::create_directory(f / "data.ini"); }, "data.ini",
                    "Is a directory"},
        RefusedSave{"LinkIntoAMissingFolder",
                    [](const TempFolder& f) { std::filesystem::create_symlink("gone/data.ini", f / "data.ini"); },
                    "data.ini", "No such file or directory"},
        RefusedSave{"LinksInALoop",
                    [](const TempFolder& f) {
                        // Two links naming each other, so resolving either never ends and the
                        // system reports too many levels.
                        std::filesystem::create_symlink("other.ini", f / "data.ini");
                        std::filesystem::create_symlink("data.ini", f / "other.ini");
                    },
                    "data.ini", "Too many levels of symbolic links"}),
    [](const auto& row) { return std::string(row.param.name); });

// A chain of `links` symbolic links from data.ini to end.ini, each to the next.
void linkChain(const TempFolder& folder, int links)
{
    // Links run from data.ini through link1.ini up to link(links-1).ini. With 3, data.ini points
    // at link1.ini, which points at link2.ini, which points at end.ini; with 1, data.ini points
    // straight at end.ini.
    std::string from = "data.ini";
    for (int i = 1; i < links; ++i) {
        const std::string to = "link" + std::to_string(i) + ".ini";
        std::filesystem::create_symlink(to, folder / from);
        from = to;
    }
    // The last link names end.ini, which the caller creates afterwards.
    std::filesystem::create_symlink("end.ini", folder / from);
}

// What a save writes is what the next start reads: both follow a chain of
// links as far as the kernel does, and both refuse one link more.
TEST(ReplaceFile, FollowsAChainOfLinksExactlyAsFarAsAReadDoes)
{
    for (const int links : {39, 40, 41}) {
        SCOPED_TRACE(std::to_string(links) + " links");
        const TempFolder folder;
        linkChain(folder, links);
        folder.write("end.ini", "old");
        // Whether a read gets through is measured rather than assumed, and the save is held to
        // that same answer.
        const bool read = errorOf([&] { readWholeFile(folder / "data.ini", 100); }) == "(no error)";
        const std::string saved = errorOf([&] { replaceFile(folder / "data.ini", "new"); });
        // The read is expected to follow a chain of 40 links and refuse one of 41.
        EXPECT_EQ(read, links <= 40);
        EXPECT_EQ(saved, read ? "(no error)"
                              : "Cannot create file \"" + (folder / "data.ini").string() +
                                    "\". Too many levels of symbolic links");
        // A refused save must leave end.ini as it was.
        EXPECT_EQ(testing::readBytes(folder / "end.ini"), read ? "new" : "old");
    }
}

TEST(ReplaceFile, AWriteThatFailsHalfWayLeavesTheOldFileWhole)
{
    const TempFolder folder;
    const auto file = folder.write("data.ini", "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n2\r\n");
    {
        // While this block runs, writes may reach only 4 bytes into any file. The new content is
        // 21 bytes, so the save fails part way.
        const FileSizeLimit diskFull(4);
        EXPECT_EQ(errorOf([&] { replaceFile(file, "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"); }), "Stream write error");
    }
    // The old content has the same 21 bytes as the new. A save that overwrote in place would leave
    // its first 4 new bytes followed by the old rest, not this.
    EXPECT_EQ(testing::readBytes(file), "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n2\r\n");
    EXPECT_EQ(filesIn(folder.path()), 1u); // no half-written file left behind
}

constexpr uid_t kNobody = 65534;

// Runs the enclosing scope as an unprivileged user where the test runs as
// root; as anyone else the test already is one.
class AsUnprivilegedUser {
public:
    AsUnprivilegedUser()
    {
        // Does nothing unless running as root; switched_ then stays false, so the destructor
        // restores nothing.
        if (::geteuid() != 0) return;
        // The group goes first, because once the effective user is no longer root the group can no
        // longer be changed.
        if (::setegid(kNobody) != 0) {
            failed_ = true;
            return;
        }
        if (::seteuid(kNobody) != 0) {
            // Puts the group back to root so that a failed switch leaves the process as it was.
            [[maybe_unused]] const int group = ::setegid(0);
            failed_ = true;
            return;
        }
        switched_ = true;
    }
    ~AsUnprivilegedUser()
    {
        // The user is restored before the group, since only as root may the group be set back.
        if (::geteuid() != 0 && switched_) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;
    // True when the process was root but could not become nobody; the caller skips the test then.
    bool failed() const { return failed_; }

private:
    bool switched_ = false;
    bool failed_ = false;
};

// What a save must leave alone. The inode counts only for rows that must write in place.
struct FileIdentity {
    ino_t inode;
    uid_t owner;
    gid_t group;
    mode_t mode;
    nlink_t links;
    std::string accessList; // the POSIX access list's bytes, empty for none
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::string accessListOf(const std::filesystem::path& file)
{
    // A negative size, whether from no list or any other error, counts as an empty list.
    std::string bytes(1024, '\0');
    const ssize_t size = ::getxattr(file.c_str(), kAccessList, bytes.data(), bytes.size());
    bytes.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    return bytes;
}

FileIdentity identityOf(const std::filesystem::path& file)
{
    struct stat status {};
    // stat follows links. EXPECT_EQ records a failed call without stopping the test.
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return {status.st_ino, status.st_uid, status.st_gid, status.st_mode, status.st_nlink, accessListOf(file)};
}

void PrintTo(const FileIdentity& f, std::ostream* os)
{
    *os << "inode " << f.inode << ", owner " << f.owner << ":" << f.group << ", mode " << std::oct << f.mode << std::dec
        << ", links " << f.links << ", access list of " << f.accessList.size() << " bytes";
}

// A POSIX access list as the kernel stores it: the owner may read and
// write, the user nobody and the group read, others nothing.
std::string readableByNobody()
{
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        // Appends size bytes of value, least significant first.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const auto entry = [&](std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    };
    // The id field for entries that name no particular user or group.
    constexpr std::uint32_t kNoId = 0xFFFFFFFF;
    put(2, 4); // the format's version
    entry(0x01, 6, kNoId);   // the owner
    entry(0x02, 4, kNobody); // the user nobody
    entry(0x04, 4, kNoId);   // the group
    entry(0x10, 4, kNoId);   // the mask
    entry(0x20, 0, kNoId);   // others
    return bytes;
}

// Gives the file or folder the list as its own (access) or as the one new
// files in it take (default); skips the test where the file system has no
// access lists.
void setAccessList(const std::filesystem::path& path, const char* which)
{
    const std::string list = readableByNobody();
    // Flags of 0 let the call create the attribute or replace one already there.
    if (::setxattr(path.c_str(), which, list.data(), list.size(), 0) != 0) {
        // GTEST_SKIP and FAIL return only from this helper, so callers must check IsSkipped and
        // HasFatalFailure themselves.
        if (errno == ENOTSUP) GTEST_SKIP() << "the file system here has no access lists";
        FAIL() << "setxattr " << which << ": " << std::strerror(errno);
    }
}

// A save changes the content and nothing else about the player's file: not
// its owner, group, mode or links, whoever saves it and wherever it lies.
struct KeptSave {
    const char* name;
    bool needsRoot;      // sets up a file of another user
    bool unprivileged;   // saves as an unprivileged user
    bool sameInode;      // written in place rather than replaced
    void (*prepare)(const std::filesystem::path& folder, const std::filesystem::path& file);
};

void PrintTo(const KeptSave& c, std::ostream* os) { *os << c.name; }

class ReplaceFileKeeps : public ::testing::TestWithParam<KeptSave> {};

TEST_P(ReplaceFileKeeps, TheFilesOwnerModeAndLinks)
{
    const KeptSave& row = GetParam();
    // Skipped before any setup, since only root can give the file to another user.
    if (row.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const TempFolder temp;
    // The temporary folder is opened to all users so that nobody, when a row switches to it, can
    // reach player/data.ini.
    std::filesystem::permissions(temp.path(), std::filesystem::perms(0755));
    const auto folder = temp / "player";
    const auto file = folder / "data.ini";
    // The 21 bytes here are the same length as the 21 bytes saved below.
    temp.write("player/data.ini", "1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n2\r\n");
    row.prepare(folder, file);
    // prepare may have skipped inside setAccessList or failed an ASSERT, and either one ends only
    // the lambda, so the test stops here in both cases.
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    const FileIdentity before = identityOf(file);
    {
        // The switch lasts only for the save; leaving the block restores root before the checks
        // and the clean-up.
        std::optional<AsUnprivilegedUser> user;
        if (row.unprivileged) {
            user.emplace();
            // GTEST_SKIP returns from the test body, and the optional's destruction on the way out
            // restores root if the switch partly happened.
            if (user->failed()) GTEST_SKIP() << "cannot act as an unprivileged user here";
        }
        EXPECT_EQ(errorOf([&] { replaceFile(file, "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n"); }), "(no error)");
    }
    EXPECT_EQ(testing::readBytes(file), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
    FileIdentity after = identityOf(file);
    // For rows that may replace the file, the old inode is copied over, so only owner, group,
    // mode, link count and access list are compared.
    if (!row.sameInode) after.inode = before.inode;
    EXPECT_EQ(after, before);
    // The hard-link row keeps backup.ini beside data.ini; every other row must leave just the one
    // file.
    EXPECT_EQ(filesIn(folder), before.links == 2 ? 2u : 1u); // nothing left behind
    // Gives the folder back the write permission the read-only-folder row took away, before the
    // temporary folder goes.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileKeeps,
    ::testing::Values(
        KeptSave{"PlainFileIsReplaced", false, false, false,
                 [](const std::filesystem::path&, const std::filesystem::path& file) {
                     // The file may be replaced by a new one, but the new one must carry mode
                     // 0640.
                     std::filesystem::permissions(file, std::filesystem::perms(0640));
                 }},
        KeptSave{"ReadOnlyFolderWritableFile", false, true, true,
                 [](const std::filesystem::path& folder, const std::filesystem::path& file) {
                     // The folder allows no new entries, so a save as nobody can only write into
                     // the existing file.
                     std::filesystem::permissions(file, std::filesystem::perms(0666));
                     std::filesystem::permissions(folder, std::filesystem::perms(0555));
                 }},
        KeptSave{"FolderWithADefaultAccessList", false, false, false,
                 [](const std::filesystem::path& folder, const std::filesystem::path& file) {
                     // A file made in this folder would take the default list; the saved file must
                     // keep mode 0600 and no list of its own.
                     std::filesystem::permissions(file, std::filesystem::perms(0600));
                     setAccessList(folder, kDefaultAccessList);
                 }},
        KeptSave{"FileWithAnAccessList", false, false, true,
                 [](const std::filesystem::path&, const std::filesystem::path& file) {
                     // Replacing the file would lose its list, so this row requires the same
                     // inode.
                     setAccessList(file, kAccessList);
                 }},
        KeptSave{"HardLink", false, false, true,
                 [](const std::filesystem::path& folder, const std::filesystem::path& file) {
                     // A second name for the same inode; the save must keep the link count at 2,
                     // so the content reaches backup.ini too.
                     std::filesystem::create_hard_link(file, folder / "backup.ini");
                 }},
        KeptSave{"OwnedByAnotherUserSavedByRoot", true, false, false,
                 [](const std::filesystem::path& folder, const std::filesystem::path& file) {
                     // Folder and file both go to nobody, and root's save must not leave the file
                     // owned by root.
                     ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
                     ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
                     std::filesystem::permissions(file, std::filesystem::perms(0640));
                 }},
        KeptSave{"RootsFileSavedByAnotherUser", true, true, true,
                 [](const std::filesystem::path& folder, const std::filesystem::path& file) {
                     // Nobody may write both folder and file, but a file nobody created anew would
                     // be owned by nobody, so this row requires writing in place.
                     std::filesystem::permissions(folder, std::filesystem::perms(0777));
                     std::filesystem::permissions(file, std::filesystem::perms(0666));
                 }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReplaceFile, ANewFileGetsTheModeTheUmaskGives)
{
    const TempFolder folder;
    // Umask 027 removes group write and all of others' bits: 0666 without 027 gives 0640, the
    // expected mode. The old umask is restored right after.
    const mode_t previous = ::umask(027);
    replaceFile(folder / "data.ini", "0\r\n");
    ::umask(previous);
    EXPECT_EQ(std::filesystem::status(folder / "data.ini").permissions(), std::filesystem::perms(0640));
}

TEST(ReadWholeFile, StopsAtTheLimit)
{
    const TempFolder folder;
    const auto file = folder.write("f", "12345");
    // A limit equal to the file's size is still within it; one byte less sets tooLarge.
    EXPECT_FALSE(readWholeFile(file, 5).tooLarge);
    EXPECT_EQ(readWholeFile(file, 5).bytes, "12345");
    EXPECT_TRUE(readWholeFile(file, 4).tooLarge);
}

} // namespace
} // namespace lumera
