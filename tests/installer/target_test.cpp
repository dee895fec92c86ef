// The destination: the DOS split of the directory field, the drive letters, and where the path
// lands below the drive's directory or why it is refused.
#include <string>

#include "installer/install_target.h"
#include "installer_fixture.h"

namespace fs = std::filesystem;

namespace {

// The four parts joined in order give the text back unchanged; the split drops nothing, not even
// trailing blanks.
struct SplitCase {
    const char* text;
    const char *drive, *dir, *name, *ext;
};

// The directory runs through the last backslash and the extension starts at the last dot of what
// follows: C:\A\B.C gives C:, \A\, B and .C, and A.B.C keeps A.B as its name.
constexpr SplitCase SPLIT_CASES[] = {
    {"\\TORVA", "", "\\", "TORVA", ""},
    {"\\TORVA.DIR   ", "", "\\", "TORVA", ".DIR   "},
    {"C:\\A\\B.C", "C:", "\\A\\", "B", ".C"},
    {"TORVA", "", "", "TORVA", ""},
    {"TORVA\\SUB", "", "TORVA\\", "SUB", ""},
    {"A.B.C", "", "", "A.B", ".C"},
    {"\\A\\..", "", "\\A\\", "..", ""},  // dots alone are a name, not an extension
    {"\\.", "", "\\", ".", ""},
    {"\\", "", "\\", "", ""},
    {"", "", "", "", ""},
    {"X:", "X:", "", "", ""},
};

TEST(InstallTarget, SplitsAsDos) {
    for (const SplitCase& c : SPLIT_CASES) {
        DosPath split = dos_path_split(c.text);
        EXPECT_EQ(split.drive, c.drive) << c.text;
        EXPECT_EQ(split.dir, c.dir) << c.text;
        EXPECT_EQ(split.name, c.name) << c.text;
        EXPECT_EQ(split.ext, c.ext) << c.text;
    }
}

TEST(InstallTarget, DriveVariables) {
    // The letter's case does not matter, and a character that is no letter gives an empty name,
    // which target_find has to tell from a drive without a directory.
    EXPECT_EQ(drive_variable('A'), "TORVA_DRIVE_A");
    EXPECT_EQ(drive_variable('a'), "TORVA_DRIVE_A");
    EXPECT_EQ(drive_variable('z'), "TORVA_DRIVE_Z");
    EXPECT_EQ(drive_variable('1'), "");
    EXPECT_EQ(drive_variable(' '), "");
    EXPECT_EQ(drive_variable('*'), "");
}

constexpr const char* NO_HOST = nullptr;

// path is the DOS form shown to the user and is filled in for refusals too; host is the real
// directory and stays empty when the target is refused for its name or drive.
struct FindCase {
    const char* drive;
    const char* dir;
    TargetStatus status;
    const char* path;
    const char* host;  // below the drive's directory ("" the directory itself), NO_HOST for none
};

// The drive A: directory holds EXISTS/, AFILE, OUT (a link out of it) and IN (a link to EXISTS).
const FindCase FIND_CASES[] = {
    {"A:", "\\TORVA", TargetStatus::ABSENT, "A:\\TORVA", "TORVA"},
    {"A:", "\\TORVA.DIR", TargetStatus::ABSENT, "A:\\TORVA", "TORVA"},
    {"a:", "\\TORVA", TargetStatus::ABSENT, "a:\\TORVA", "TORVA"},
    {"A:", "C:\\TORVA", TargetStatus::ABSENT, "A:\\TORVA", "TORVA"},
    {"A:", "\\SUB\\TORVA", TargetStatus::ABSENT, "A:\\SUB\\TORVA", "SUB/TORVA"},
    {"A:", "TORVA\\SUB", TargetStatus::ABSENT, "A:TORVA\\SUB", "TORVA/SUB"},
    {"A:", "\\MY DIR\\X", TargetStatus::ABSENT, "A:\\MY", "MY"},
    {"A:", "\\X;touch PWNED", TargetStatus::ABSENT, "A:\\X;touch", "X;touch"},
    {"A:", "\\$(touch PWNED)", TargetStatus::ABSENT, "A:\\$(touch", "$(touch"},
    {"A:", "\\SUB\\..\\TORVA", TargetStatus::ABSENT, "A:\\SUB\\..\\TORVA", "TORVA"},
    {"A:", "\\.\\TORVA", TargetStatus::ABSENT, "A:\\.\\TORVA", "TORVA"},
    {"A:", "\\\\TORVA", TargetStatus::ABSENT, "A:\\\\TORVA", "TORVA"},
    {"A:", "\\IN\\TORVA", TargetStatus::ABSENT, "A:\\IN\\TORVA", "EXISTS/TORVA"},
    {"A:", "\\EXISTS", TargetStatus::EXISTS, "A:\\EXISTS", "EXISTS"},
    {"A:", "\\IN", TargetStatus::EXISTS, "A:\\IN", "EXISTS"},
    {"A:", "\\", TargetStatus::EXISTS, "A:\\", ""},
    {"A:", "\\TORVA\\..", TargetStatus::EXISTS, "A:\\TORVA\\..", ""},
    {"A:", "\\AFILE", TargetStatus::NOT_DIR, "A:\\AFILE", "AFILE"},
    {"A:", "TORVA", TargetStatus::BAD_NAME, "A:TORVA", NO_HOST},
    {"A:", "", TargetStatus::BAD_NAME, "A:", NO_HOST},
    {"A:", "TORVA.DIR", TargetStatus::BAD_NAME, "A:TORVA", NO_HOST},
    {"A:", "\\..", TargetStatus::BAD_NAME, "A:\\..", NO_HOST},
    {"A:", "\\..\\TORVA", TargetStatus::BAD_NAME, "A:\\..\\TORVA", NO_HOST},
    {"A:", "\\SUB\\..\\..\\TORVA", TargetStatus::BAD_NAME, "A:\\SUB\\..\\..\\TORVA", NO_HOST},
    {"A:", "\\a/b", TargetStatus::BAD_NAME, "A:\\a/b", NO_HOST},
    {"A:", "\\..\\..\\etc", TargetStatus::BAD_NAME, "A:\\..\\..\\etc", NO_HOST},
    {"A:", "\\OUT", TargetStatus::BAD_NAME, "A:\\OUT", NO_HOST},
    {"A:", "\\OUT\\TORVA", TargetStatus::BAD_NAME, "A:\\OUT\\TORVA", NO_HOST},
    {"B:", "\\TORVA", TargetStatus::NO_DRIVE, "B:\\TORVA", NO_HOST},
    {"E:", "\\TORVA", TargetStatus::NO_DRIVE, "E:\\TORVA", NO_HOST},
    {"D:", "\\TORVA", TargetStatus::DRIVE_MISSING, "D:\\TORVA", NO_HOST},
    {"G:", "\\TORVA", TargetStatus::DRIVE_MISSING, "G:\\TORVA", NO_HOST},
    {"1:", "\\TORVA", TargetStatus::BAD_DRIVE, "1:\\TORVA", NO_HOST},
    {"1:", "TORVA", TargetStatus::BAD_NAME, "1:TORVA", NO_HOST},
};

// The path is the drive field plus directory and name, cut at the first blank and without
// extension: \MY DIR\X gives A:\MY. A drive typed in the directory field is ignored, and a bare
// name without a backslash is refused. Parent steps are followed from the drive's directory:
// \SUB\..\TORVA lands on TORVA, while \SUB\..\..\TORVA climbs out and is refused. A bad name is
// reported before a bad drive, as "1:" with TORVA shows.
TEST(InstallTarget, FindsBelowTheDrive) {
    ScratchDir scratch;
    const fs::path drive = scratch.path() / "drive";
    const fs::path outside = scratch.path() / "outside";
    fs::create_directories(drive / "EXISTS");
    fs::create_directories(outside);
    file_write(drive / "AFILE", "x");
    // A link leading out of the drive is refused, both as the target itself and as a step on the
    // way to it.
    fs::create_directory_symlink(outside, drive / "OUT");
    // The link's text is relative, so it is resolved from drive, where the link lies. It stays
    // inside and is accepted, with EXISTS in the resulting host path.
    fs::create_directory_symlink("EXISTS", drive / "IN");
    file_write(scratch.path() / "plain", "x");
    ScopedEnv a("TORVA_DRIVE_A", drive.string());
    // Unset explicitly, so that a value in the tester's own environment cannot change the result.
    ScopedEnv b("TORVA_DRIVE_B", std::nullopt);
    // A drive whose variable names a plain file gets the same status as G:, whose directory does
    // not exist.
    ScopedEnv d("TORVA_DRIVE_D", (scratch.path() / "plain").string());
    ScopedEnv e("TORVA_DRIVE_E", "");
    ScopedEnv g("TORVA_DRIVE_G", (scratch.path() / "missing").string());
    // Hosts come back with links resolved, so the expected paths are built on the canonical
    // directory.
    const fs::path root = fs::canonical(drive);

    for (const FindCase& c : FIND_CASES) {
        // Padded to 53 characters as the form passes it, so each case also checks that the
        // trailing blanks are cut off.
        const std::string field = dir_field(c.dir);
        Target target = target_find(c.drive, field);
        EXPECT_EQ(target.status, c.status) << c.drive << c.dir;
        EXPECT_EQ(target.path, c.path) << c.drive << c.dir;
        // Compared as a pointer: null means no host is expected. For the drive's directory itself
        // root is used alone, because appending an empty path would add a trailing separator and
        // make the two unequal.
        if (c.host == NO_HOST)
            EXPECT_TRUE(target.host.empty()) << c.drive << c.dir << ": " << target.host;
        else
            EXPECT_EQ(target.host, *c.host ? root / c.host : root) << c.drive << c.dir;
    }
    // target_find only looks; it must not create anything, not even for the cases that go through
    // OUT.
    EXPECT_TRUE(fs::is_empty(outside)) << "nothing made outside the drive";
}

TEST(InstallTarget, RelativeDriveDirectory) {
    ScratchDir scratch;
    fs::create_directory(scratch.path() / "stick");
    // The current directory belongs to the whole process, so it is kept and put back straight
    // after the call. The scratch directory is then also removed from outside it.
    const fs::path cwd = fs::current_path();
    fs::current_path(scratch.path());
    ScopedEnv a("TORVA_DRIVE_A", "stick");
    Target target = target_find("A:", dir_field("\\TORVA"));
    fs::current_path(cwd);
    EXPECT_EQ(target.status, TargetStatus::ABSENT);
    // The relative "stick" is resolved during the call. The host has to be absolute, or it would
    // point elsewhere once the current directory changes.
    EXPECT_EQ(target.host, fs::canonical(scratch.path() / "stick") / "TORVA");
}

}  // namespace
