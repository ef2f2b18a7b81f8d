/*
 * Tests how the program prepares its application folder at startup and how it chooses which folder
 * to use. The startup tests run PrepareApplicationFolder or InstallGraphics on a TempFolder with
 * the test bank's pack. They then check what is on disk: the pictures in the graphics folder, the
 * results files copied from pack templates for sections 2 and 3, leftover temporary files removed,
 * and configuration problems reported. The folder-choice tests drive ChooseApplicationFolder with
 * LockRecorder, which scripts each lock outcome and records every folder tried, so no real lock is
 * taken. The parameterised cases pin down the per-user path that PerUserDataFolder builds from its
 * data-home, home and account-home inputs.
 */
#include "core/setup/FolderSetup.h"

#include "CompiledPack.h"
#include "TempFolder.h"
#include "core/formats/PictureHeader.h"
#include "core/io/FileIO.h"
#include "core/io/Folders.h"
#include "core/practice/QuestionPageFile.h"
#include "core/product/SkinTable.h"
#include "core/results/ResultsStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace orbisk::setup {
namespace {

using orbisk::testing::ReadBytes;
using orbisk::testing::TempFolder;
using orbisk::testing::WriteBytes;

// After preparing an empty folder, the root should hold 13 entries: the 12 created results files
// plus the graphics folder.
TEST(StartupFiles, AnEmptyFolderGetsThePicturesAndTheResultsFiles) {
    TempFolder folder;
    const StartupFiles files =
        PrepareApplicationFolder(folder.path(), orbisk::testing::TestBank().pack(), "stamp");
    ASSERT_TRUE(files.config.has_value()) << files.configProblem;
    // The 89 written must equal the 89 directory entries counted below, so each picture in
    // skin::SkinPictures() becomes its own file and nothing extra is left beside them.
    EXPECT_EQ(files.graphics.written, 89);
    EXPECT_TRUE(files.graphics.failed.empty());
    for (const skin::SkinPicture& picture : skin::SkinPictures()) {
        const auto path = GraphicsFolder(folder.path()) / picture.name;
        ASSERT_TRUE(std::filesystem::exists(path)) << picture.name;
        // MatchesTable checks the bytes read back against the picture's table entry, so a short or
        // wrong write fails here even though the file exists.
        EXPECT_TRUE(skin::MatchesTable(ReadBytes(path), picture)) << picture.name;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(GraphicsFolder(folder.path())), {}), 89);
    for (const int section : {2, 3}) {
        for (const results::ResultsFile file : results::kResultsFiles) {
            // Each results file must equal, byte for byte, the template the pack holds under
            // TemplateId(file, section); "TST" is the code passed to build the file's path.
            EXPECT_EQ(ReadBytes(results::FilePath(folder.path(), file, section, "TST")),
                      *orbisk::testing::TestBank().pack().Find(results::TemplateId(file, section)));
        }
    }
    EXPECT_EQ(files.results.created.size(), 12U);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 13) << "nothing else";
}

// A second run over a prepared folder deletes the temporary siblings that TemporaryPathFor names,
// keeps a learner's file that only looks like one, and leaves the results files untouched.
TEST(StartupFiles, TemporaryFilesOfWritesCutShortAreRemovedAndTheirFilesKept) {
    TempFolder folder;
    // The first run builds the folder, so the second run finds every results file already present
    // and has nothing to create or repair.
    PrepareApplicationFolder(folder.path(), orbisk::testing::TestBank().pack(), "stamp");
    const auto marks = results::FilePath(folder.path(), results::ResultsFile::Marks, 2, "TST");
    const std::string scores = ReadBytes(marks);
    const std::vector<std::filesystem::path> stale{
        files::TemporaryPathFor(marks), files::TemporaryPathFor(GraphicsFolder(folder.path()) / "bar.bmp")};
    for (const auto& path : stale) {
        WriteBytes(path, "half");
    }
    WriteBytes(folder / "notes.saving", "the learner's own");
    const StartupFiles files =
        PrepareApplicationFolder(folder.path(), orbisk::testing::TestBank().pack(), "stamp");
    EXPECT_EQ(files.staleRemoved.size(), 2U);
    for (const auto& path : stale) {
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.saving"));
    // The marks keep their first-run contents: the half-written temporary copy is deleted, not
    // moved over the real file.
    EXPECT_EQ(ReadBytes(marks), scores);
    EXPECT_TRUE(files.results.repaired.empty() && files.results.created.empty());
}

// The name is matched without regard to letter case, but the extension must still match:
// "Pencil.ico" finds the installed "pencil.ico", while "pencil.png" finds nothing.
TEST(StartupFiles, PicturesAreFoundInAnyLetterCase) {
    TempFolder folder;
    InstallGraphics(folder.path(), orbisk::testing::TestBank().pack());
    const auto found = files::FindFileIgnoringCase(GraphicsFolder(folder.path()), "Pencil.ico");
    ASSERT_TRUE(found.has_value());
    // The path returned carries the name as it is spelled on disk, not as it was asked for.
    EXPECT_EQ(found->filename(), "pencil.ico");
    EXPECT_FALSE(files::FindFileIgnoringCase(GraphicsFolder(folder.path()), "pencil.png").has_value());
}

// A lower-case "graphics" folder made beforehand is filled in place. The root holds one entry
// afterwards, so no second folder in another letter case is created beside it.
TEST(StartupFiles, APicturesFolderInAnotherLetterCaseIsFilledNotDoubled) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "graphics");
    const GraphicsReport report = InstallGraphics(folder.path(), orbisk::testing::TestBank().pack());
    EXPECT_EQ(report.written, 89);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "graphics"), {}), 89);
}

// The picture is replaced by a symbolic link to a learner's file. Installing must remove the link
// itself and write a real picture in its place, never writing through the link to its target.
TEST(StartupFiles, APictureThatIsALinkIsReplacedAndWhatItLeadsToIsLeftAlone) {
    TempFolder folder;
    InstallGraphics(folder.path(), orbisk::testing::TestBank().pack());
    const auto picture = GraphicsFolder(folder.path()) / "bar.bmp";
    const std::string bytes = ReadBytes(picture);
    WriteBytes(folder / "essay.txt", "the learner's own");
    std::filesystem::remove(picture);
    std::filesystem::create_symlink(folder / "essay.txt", picture);
    // An empty failed list means the link was treated as replaceable, not as an error.
    EXPECT_TRUE(InstallGraphics(folder.path(), orbisk::testing::TestBank().pack()).failed.empty());
    EXPECT_EQ(ReadBytes(folder / "essay.txt"), "the learner's own");
    EXPECT_FALSE(std::filesystem::is_symlink(picture));
    EXPECT_EQ(ReadBytes(picture), bytes);
}

// With the graphics folder read-only, the link cannot be removed. The install must then list
// bar.bmp as failed and still leave the linked file's contents unchanged.
TEST(StartupFiles, APictureLinkThatCannotBeRemovedIsReportedAndWhatItLeadsToIsLeftAlone) {
    TempFolder folder;
    InstallGraphics(folder.path(), orbisk::testing::TestBank().pack());
    const auto graphics = GraphicsFolder(folder.path());
    WriteBytes(folder / "essay.txt", "the learner's own");
    std::filesystem::remove(graphics / "bar.bmp");
    std::filesystem::create_symlink(folder / "essay.txt", graphics / "bar.bmp");
    // ReadOnlyFolder keeps the folder read-only while it lives. KeepsOut reports whether writes
    // are really refused, which is not the case for a user whose rights override folder
    // permissions, so the test skips in that case.
    const orbisk::testing::ReadOnlyFolder readOnly(graphics);
    if (!readOnly.KeepsOut()) {
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    const GraphicsReport report = InstallGraphics(folder.path(), orbisk::testing::TestBank().pack());
    EXPECT_EQ(ReadBytes(folder / "essay.txt"), "the learner's own");
    ASSERT_EQ(report.failed.size(), 1U);
    EXPECT_EQ(report.failed[0].name, "bar.bmp");
}

// The three names with digits after the prefix are removed whatever their letter case.
// "TempPaperNotes.mht", with letters after the prefix, is kept, so only one entry remains.
TEST(StartupFiles, PageFilesLeftBehindAreRemovedInAnyLetterCase) {
    TempFolder folder;
    for (const char* name : {"temppaper15001.mht", "TEMPPAPER15002.MHT", "TempPaper15003.mht"}) {
        WriteBytes(folder / name, "page");
    }
    WriteBytes(folder / "TempPaperNotes.mht", "the learner's own");
    practice::RemoveLeftoverPageFiles(folder.path());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "TempPaperNotes.mht"));
}

// PathFor first looks for an exact-case entry, then for an entry differing only in case, and
// otherwise returns folder/name as asked even though no such file exists. With both "Bar.BMP" and
// "bar.bmp" present, the exact one wins.
TEST(StartupFiles, AListedFolderGivesTheExactNameFirstThenAnotherCaseThenTheNameAsked) {
    TempFolder folder;
    for (const char* name : {"Bar.BMP", "bar.bmp", "BAZ.bmp"}) {
        WriteBytes(folder / name, "x");
    }
    const files::FolderListing listing(folder.path());
    EXPECT_EQ(listing.PathFor("bar.bmp"), folder / "bar.bmp");
    EXPECT_EQ(listing.PathFor("baz.bmp"), folder / "BAZ.bmp");
    EXPECT_EQ(listing.PathFor("qux.bmp"), folder / "qux.bmp");
}

TEST(StartupFiles, AMissingConfigurationIsReportedAndNoResultsFileIsMade) {
    TempFolder folder;
    MapResourceSource empty;
    // An empty MapResourceSource has no configuration. The result carries no config but a problem
    // text, no results file is made, and the graphics folder is the only entry.
    const StartupFiles files = PrepareApplicationFolder(folder.path(), empty, "stamp");
    EXPECT_FALSE(files.config.has_value());
    EXPECT_FALSE(files.configProblem.empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "Graphics alone";
}

TEST(StartupFiles, AnUnreadableConfigurationIsReported) {
    TempFolder folder;
    MapResourceSource source;
    // The configuration text is lines of "#TAG#>value" separated by CRLF. The TT2 value "many"
    // makes it unreadable, and the problem text must name that tag.
    source.Set(30000, "#NME#>x\r\n#COD#>X\r\n#LBH#>P\r\n#TT2#>many\r\n");
    const StartupFiles files = PrepareApplicationFolder(folder.path(), source, "stamp");
    EXPECT_FALSE(files.config.has_value());
    EXPECT_NE(files.configProblem.find("TT2"), std::string::npos) << files.configProblem;
}

// Stands in for the lock function. Each call appends the folder to tried and returns its scripted
// outcome, or Acquired when none is scripted, always with the reason "reason". It is passed
// through std::ref so that the chooser calls this instance and tried can be read afterwards.
struct LockRecorder {
    std::map<std::filesystem::path, files::LockOutcome> outcomes;
    std::vector<std::filesystem::path> tried;

    files::LockAttempt operator()(const std::filesystem::path& folder) {
        tried.push_back(folder);
        const auto it = outcomes.find(folder);
        return {it == outcomes.end() ? files::LockOutcome::Acquired : it->second, "reason"};
    }
};

// These paths are only compared and used as map keys; nothing is created at them.
const std::filesystem::path kProgram = "/opt/orbisk";
const std::filesystem::path kPerUser = "/home/u/.local/share/Orbisk";

TEST(ApplicationFolder, IsTheProgramsFolderWhenItsLockCanBeTaken) {
    LockRecorder locks;
    // False here means the copy is not in an installed layout. The program's folder is tried
    // first, and a lock taken there ends the search.
    const auto choice = files::ChooseApplicationFolder(kProgram, kPerUser, false, std::ref(locks));
    EXPECT_EQ(choice.folder, kProgram);
    EXPECT_EQ(choice.lock.outcome, files::LockOutcome::Acquired);
    EXPECT_EQ(locks.tried, std::vector<std::filesystem::path>{kProgram}) << "nothing is tried elsewhere";
}

// CannotCreate on the program's folder moves the choice to the per-user folder, and the reason
// from the failed attempt is kept in passedOver.
TEST(ApplicationFolder, IsThePerUserFolderWhenTheProgramsCannotHoldALock) {
    LockRecorder locks;
    locks.outcomes[kProgram] = files::LockOutcome::CannotCreate;
    const auto choice = files::ChooseApplicationFolder(kProgram, kPerUser, false, std::ref(locks));
    EXPECT_EQ(choice.folder, kPerUser);
    EXPECT_EQ(choice.lock.outcome, files::LockOutcome::Acquired);
    EXPECT_EQ(choice.passedOver, "reason");
}

// HeldByAnother keeps the program's folder and returns that outcome, and the per-user folder is
// never tried.
TEST(ApplicationFolder, AFolderHeldByAnotherCopyIsNotPassedOver) {
    LockRecorder locks;
    locks.outcomes[kProgram] = files::LockOutcome::HeldByAnother;
    const auto choice = files::ChooseApplicationFolder(kProgram, kPerUser, false, std::ref(locks));
    EXPECT_EQ(choice.folder, kProgram);
    EXPECT_EQ(choice.lock.outcome, files::LockOutcome::HeldByAnother);
    EXPECT_EQ(locks.tried.size(), 1U);
}

TEST(ApplicationFolder, AnInstalledCopyUsesThePerUserFolderOnly) {
    LockRecorder locks;
    // True, meaning an installed copy, skips the program's folder entirely.
    const auto choice = files::ChooseApplicationFolder(kProgram, kPerUser, true, std::ref(locks));
    EXPECT_EQ(choice.folder, kPerUser);
    EXPECT_EQ(locks.tried, std::vector<std::filesystem::path>{kPerUser});
}

// When both folders fail, the choice ends on the per-user folder with its CannotCreate outcome, so
// the caller can see that no lock exists.
TEST(ApplicationFolder, NoFolderThatCanHoldALockSaysSo) {
    LockRecorder locks;
    locks.outcomes[kProgram] = files::LockOutcome::CannotCreate;
    locks.outcomes[kPerUser] = files::LockOutcome::CannotCreate;
    const auto choice = files::ChooseApplicationFolder(kProgram, kPerUser, false, std::ref(locks));
    EXPECT_EQ(choice.lock.outcome, files::LockOutcome::CannotCreate);
    EXPECT_EQ(choice.folder, kPerUser);
}

// IsInstalledLayout is given a folder and becomes true once
// share/applications/orbisk-practice.desktop exists beside it under the common prefix. Passing the
// prefix itself gives false, because that file then lies inside the folder rather than beside it.
TEST(ApplicationFolder, AnInstalledLayoutIsABinFolderBesideItsDesktopEntry) {
    TempFolder prefix;
    std::filesystem::create_directories(prefix / "bin");
    EXPECT_FALSE(files::IsInstalledLayout(prefix / "bin"));
    std::filesystem::create_directories(prefix / "share" / "applications");
    WriteBytes(prefix / "share" / "applications" / "orbisk-practice.desktop", "[Desktop Entry]\n");
    EXPECT_TRUE(files::IsInstalledLayout(prefix / "bin"));
    EXPECT_FALSE(files::IsInstalledLayout(prefix.path())) << "a portable copy beside a share folder";
}

struct PerUserCase {
    const char* name;
    // A null pointer and an empty string are different cases here; see relative_home_the_accounts,
    // whose data home is empty.
    const char* dataHome; // null: not set
    const char* home;
    const char* accountHome;
    const char* folder; // empty: none
};

class PerUserFolder : public ::testing::TestWithParam<PerUserCase> {};

TEST_P(PerUserFolder, FollowsTheDesktopsRulesByteForByte) {
    const PerUserCase& c = GetParam();
    const auto account = [&c] { return std::filesystem::path(c.accountHome); };
    // The result is compared by string(), so a home path that is not valid UTF-8 must come back
    // with its bytes unchanged.
    EXPECT_EQ(files::PerUserDataFolder(c.dataHome, c.home, account, "Orbisk", "orbisk-practice").string(),
              std::string(c.folder));
}

// An absolute data home wins. A null, empty or relative data home falls back to home/.local/share,
// and a null or relative home falls back to the account's home. With no usable home at all the
// result is empty. The "\xE9" literal is split so that the following "a" is not read into the hex
// escape.
INSTANTIATE_TEST_SUITE_P(
    ApplicationFolder, PerUserFolder,
    ::testing::Values(PerUserCase{"data_home_first", "/data", "/home/ann", "/home/acct",
                                  "/data/Orbisk/orbisk-practice"},
                      PerUserCase{"home_when_no_data_home", nullptr, "/home/ann", "/home/acct",
                                  "/home/ann/.local/share/Orbisk/orbisk-practice"},
                      PerUserCase{"relative_data_home_not_used", "data", "/home/ann", "/home/acct",
                                  "/home/ann/.local/share/Orbisk/orbisk-practice"},
                      PerUserCase{"home_not_utf8_kept", nullptr,
                                  "/home/l\xE9"
                                  "a",
                                  "/home/acct",
                                  "/home/l\xE9"
                                  "a/.local/share/Orbisk/orbisk-practice"},
                      PerUserCase{"no_home_the_accounts", nullptr, nullptr, "/home/acct",
                                  "/home/acct/.local/share/Orbisk/orbisk-practice"},
                      PerUserCase{"relative_home_the_accounts", "", "ann", "/home/acct",
                                  "/home/acct/.local/share/Orbisk/orbisk-practice"},
                      PerUserCase{"no_home_at_all", nullptr, nullptr, "", ""}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace orbisk::setup
