/*
 * StartUp takes a StartupEnvironment and returns a Started. The environment holds the program
 * folder, the resources, a notifier, a cursor callback and a copy-stamp callback, and may also
 * hold a per-user folder and an installed flag. The Started holds the home window, the picture
 * installer, the end requests, the practice window set, the asker and the chosen app folder. Each
 * test runs StartUp over a fresh temporary folder and checks three things: the files on disk, the
 * home window, and what FakeNotifier received, where each message may carry a details line beside
 * it. Several tests start twice, changing files in between, to check how a second start treats
 * what the first one left.
 */
#include "gui/app/Startup.h"

#include "CompiledPack.h"
#include "FakeNotifier.h"
#include "ResultsTemplates.h"
#include "TempFolder.h"
#include "core/formats/Records.h"
#include "core/io/FileIO.h"
#include "core/product/ResourceIds.h"
#include "core/product/SkinTable.h"
#include "core/results/ResultsStore.h"
#include "core/setup/FolderSetup.h"
#include "gui/app/EndRequests.h"
#include "gui/app/PictureInstaller.h"
#include "gui/app/SingleInstance.h"
#include "gui/chrome/ImageButton.h"
#include "gui/chrome/QtText.h"
#include "gui/chrome/SkinPictures.h"
#include "gui/chrome/SkinnedFrame.h"
#include "gui/home/HomeWindow.h"
#include "gui/home/TopicButton.h"
#include "gui/practice/AnswerBox.h"
#include "gui/practice/AnswerSheetPanel.h"
#include "gui/practice/PracticeWindow.h"
#include "gui/practice/PracticeWindowSet.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <map>

namespace orbisk::gui {
namespace {

using orbisk::testing::ReadBytes;
using orbisk::testing::TempFolder;
using orbisk::testing::WriteBytes;
namespace fs = std::filesystem;

class Startup : public ::testing::Test {
protected:
    /// What the program passes, with its files in @p programFolder.
    StartupEnvironment Environment(const fs::path& programFolder,
                                   const ResourceSource& resources = orbisk::testing::TestBank().pack()) {
        StartupEnvironment environment;
        environment.programFolder = programFolder;
        environment.resources = &resources;
        environment.notifier = &m_notifier;
        // The cursor and copy-stamp callbacks return fixed values so that each run behaves the
        // same; the stamp reappears in the name of a marks file that is set aside.
        environment.cursor = [] { return QPoint(-100, -100); };
        environment.copyStamp = [] { return std::string("20261208-101500"); };
        return environment;
    }
    Started Start(const ResourceSource& resources) {
        Started started = StartUp(Environment(m_folder.path(), resources));
        // StartUp may return no installer. Start runs Install at once, as the first paint would,
        // so that tests find the pictures on disk.
        if (started.pictureInstaller) {
            started.pictureInstaller->Install(); // what the first paint brings about
        }
        return started;
    }
    Started Start() { return Start(orbisk::testing::TestBank().pack()); }
    // Path of one results file in the test folder, for section 2 unless told otherwise, with code
    // "TST"; for example, the marks file of section 2 is marks2TST.txt.
    fs::path Results(results::ResultsFile file, int section = 2) const {
        return results::FilePath(m_folder.path(), file, section, "TST");
    }
    // Maps every path under the folder to its last write time, so that a test can prove that a
    // second start rewrote nothing.
    std::map<fs::path, fs::file_time_type> Times() const {
        std::map<fs::path, fs::file_time_type> times;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder.path())) {
            times[entry.path()] = entry.last_write_time();
        }
        return times;
    }

    TempFolder m_folder;
    orbisk::testing::FakeNotifier m_notifier;
};

TEST_F(Startup, AFreshFolderGetsEverythingAndTheHomeWindow) {
    const Started started = Start();
    ASSERT_TRUE(started.home) << m_notifier.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(m_notifier.messages.isEmpty());
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder / "Graphics"), {}), 89);
    for (const skin::SkinPicture& picture : skin::SkinPictures()) {
        const QImage image(QString::fromStdString((m_folder / "Graphics" / picture.name).string()));
        ASSERT_FALSE(image.isNull()) << picture.name << " cannot be decoded";
        EXPECT_EQ(image.width(), picture.width) << picture.name;
        EXPECT_EQ(image.height(), picture.height) << picture.name;
    }
    // On a fresh folder, each results file is byte for byte its section-2 template from the pack.
    for (const results::ResultsFile file : results::kResultsFiles) {
        EXPECT_EQ(ReadBytes(Results(file)),
                  *orbisk::testing::TestBank().pack().Find(results::TemplateId(file, 2)));
    }
}

// A first start does not wait for the pictures' files: they follow the window's first paint.
TEST_F(Startup, ThePicturesAreWrittenOnceTheHomeWindowHasPainted) {
    // Calls StartUp directly rather than Start, so the installer is not run by hand and the
    // pictures must come from showing and repainting the window.
    const Started started = StartUp(Environment(m_folder.path()));
    ASSERT_TRUE(started.home);
    EXPECT_FALSE(fs::exists(m_folder / "Graphics" / "home_off.bmp"));
    started.home->show();
    started.home->repaint();
    QElapsedTimer waited; // well short of the second after which they are written anyway
    waited.start();
    // Processes events in slices of 20 ms for at most 400 ms while waiting for one known picture
    // to appear.
    while (!fs::exists(m_folder / "Graphics" / "home_off.bmp") && waited.elapsed() < 400) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(fs::exists(m_folder / "Graphics"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder / "Graphics"), {}), 89);
}

TEST_F(Startup, TheHomeWindowIsSkinnedPlacedAndLabelled) {
    const Started started = Start();
    ASSERT_TRUE(started.home);
    HomeWindow& home = *started.home;
    EXPECT_TRUE(home.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(home.geometry(), QRect(4, 4, 405, 492));
    EXPECT_EQ(home.windowTitle(), QStringLiteral("Orbisk Test Practice"));
    EXPECT_EQ(home.frame().title()->text(), QStringLiteral("Orbisk Test Practice"));
    EXPECT_FALSE(home.mask().isEmpty());
    // The mask leaves out the top-left corner but keeps the bottom-left pixel at row 491, the last
    // row of the 492-pixel height.
    EXPECT_FALSE(home.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(home.mask().contains(QPoint(0, 491)));

    // Sections 2 and 3 exist: tab 1 is out of sight, Help follows tab 3.
    EXPECT_FALSE(home.tab(1)->isVisibleTo(&home));
    EXPECT_EQ(home.tab(2)->caption(), QStringLiteral("Practice"));
    EXPECT_EQ(home.tab(2)->toolTip(), QStringLiteral("Load Practice Module"));
    EXPECT_EQ(home.tab(3)->caption(), QStringLiteral("Extra"));
    EXPECT_EQ(home.tab(3)->toolTip(), QStringLiteral("Load Extra Module"));
    EXPECT_EQ(home.tab(4)->caption(), QStringLiteral("Help"));
    EXPECT_EQ(home.tab(4)->toolTip(), QStringLiteral("Help"));
    EXPECT_LT(home.tab(2)->x(), home.tab(3)->x());
    EXPECT_LT(home.tab(3)->x(), home.tab(4)->x());
    EXPECT_LT(home.tab(2)->y(), home.tab(3)->y()) << "the chosen tab stands higher";

    // The first section is chosen with its ten topics; topic 1 is selected.
    EXPECT_EQ(home.state().LChose, 2);
    EXPECT_EQ(home.state().txtTabPos, 2);
    EXPECT_EQ(home.state().TopicCount, 1);
    EXPECT_EQ(home.state().TtPapersCon, 50);
    EXPECT_EQ(home.topicLabel(1)->text(), QStringLiteral("Grammar (1)"));
    EXPECT_EQ(home.topicLabel(10)->text(), QStringLiteral("Comprehension MCQ"));
    EXPECT_TRUE(home.topicLabel(10)->isVisibleTo(&home));
    EXPECT_EQ(home.marks().FST, std::vector<std::string>(50, "0"));

    // Switching to section 3 relabels topic 1 and hides topic 2.
    home.TabClick(3);
    EXPECT_EQ(home.state().LChose, 3);
    EXPECT_EQ(home.topicLabel(1)->text(), QStringLiteral("Rare Kinds"));
    EXPECT_FALSE(home.topicLabel(2)->isVisibleTo(&home));
}

TEST_F(Startup, ASecondStartRewritesNoResultsFile) {
    Start();
    const auto before = Times();
    const Started again = Start();
    ASSERT_TRUE(again.home);
    for (const auto& [path, time] : Times()) {
        // Only .txt files directly in the folder are compared, so the Graphics entries are
        // ignored.
        if (path.parent_path() == m_folder.path() && path.extension() == ".txt") {
            EXPECT_EQ(time, before.at(path)) << path;
        }
    }
    EXPECT_TRUE(m_notifier.messages.isEmpty());
}

TEST_F(Startup, ADeletedTrendFileIsRecreatedAloneAndScoresStay) {
    Start();
    results::Marks marks = results::ReadMarks(Results(results::ResultsFile::Marks), 50);
    marks.FSE[0] = "86.7";
    marks.FST[0] = "1";
    results::WriteMarks(Results(results::ResultsFile::Marks), marks, 50);
    // Removes the trend file after a score has been stored, to show that only that file is
    // recreated, holding "#TRD#", and that the marks are read back unchanged.
    fs::remove(Results(results::ResultsFile::Trend));
    const Started again = Start();
    ASSERT_TRUE(again.home);
    EXPECT_EQ(ReadBytes(Results(results::ResultsFile::Trend)), "#TRD#");
    EXPECT_EQ(again.home->marks().FSE[0], "86.7");
    EXPECT_TRUE(m_notifier.messages.isEmpty());
}

TEST_F(Startup, ADamagedPaperRecordIsNamedByItsPaperAndTheOtherAnswersStay) {
    Start();
    const fs::path answers = Results(results::ResultsFile::First);
    std::vector<std::string> lines = records::ReadPaperRecords(answers, 50);
    // "#101#>" is six characters long, so "was" becomes the start of the first answer; this edit
    // is valid and must survive, as the last check shows.
    lines[0].insert(6, "was"); // "#101#>was>>>..."
    lines[42] = "#143#>w1>w2"; // paper 3 of the ninth topic, short of its answers
    // Of the two edits, only the shortened record is damaged, and the single message names its
    // paper by topic and paper number.
    records::WriteLines(lines, answers);
    const Started again = Start();
    ASSERT_TRUE(again.home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    const QString message = m_notifier.messages[0];
    EXPECT_TRUE(message.contains(QStringLiteral("Word Order - Paper 3"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("your other results are as they were")));
    EXPECT_EQ(records::ReadPaperRecords(answers, 50)[0].rfind("#101#>was>", 0), 0U);
}

TEST_F(Startup, AShortMarksRecordIsKeptAsideRecreatedAndNamed) {
    Start();
    // A marks file holding only two records; the next start copies it aside under a stamped name,
    // writes the template back and reports it.
    const std::string damaged = "#FSE#>>>\r\n#SSE#>>>\r\n";
    WriteBytes(Results(results::ResultsFile::Marks), damaged);
    const Started again = Start();
    ASSERT_TRUE(again.home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    const QString message = m_notifier.messages[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("Orbisk Test Practice: Your results for Practice in ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromStdString(Results(results::ResultsFile::Marks).string())))
        << "the file's full path";
    EXPECT_TRUE(message.contains(QStringLiteral("set aside as marks2TST-damaged-20261208-101500.txt")));
    // The message names the file and where it was set aside; the missing key, here LTM, appears
    // only on the details line.
    EXPECT_FALSE(message.contains(QStringLiteral("record"))) << "keys belong on the details line";
    EXPECT_TRUE(m_notifier.details[0].contains(QStringLiteral("record LTM is missing")))
        << m_notifier.details[0].toStdString();
    EXPECT_EQ(ReadBytes(m_folder / "marks2TST-damaged-20261208-101500.txt"), damaged);
    EXPECT_EQ(ReadBytes(Results(results::ResultsFile::Marks)),
              *orbisk::testing::TestBank().pack().Find(results::TemplateId(results::ResultsFile::Marks, 2)));
}

// What a full disk does to a first start: one message saying the files could
// not be made, not one saying they were left as they are.
TEST_F(Startup, ResultsFilesThatCannotBeMadeAreToldOfOnceAsNotMade) {
    for (const results::ResultsFile file : results::kResultsFiles) {
        // A directory at each temporary path makes every results write fail before it starts,
        // which should give one "could not be made" message whose details list every file.
        fs::create_directory(files::TemporaryPathFor(Results(file))); // the write cannot begin
    }
    const Started started = Start();
    ASSERT_TRUE(started.home);
    ASSERT_EQ(m_notifier.messages.size(), 1) << m_notifier.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        m_notifier.messages[0].contains(QStringLiteral("could not be made in ") + PathText(m_folder.path())))
        << m_notifier.messages[0].toStdString();
    for (const results::ResultsFile file : results::kResultsFiles) {
        EXPECT_TRUE(m_notifier.details[0].contains(PathText(Results(file))))
            << m_notifier.details[0].toStdString();
    }
}

TEST_F(Startup, ResultsWrittenForFewerPapersAreExtended) {
    // An earlier version of section 3 had two papers.
    Start();
    // Marks for section 3 stored with fewer fields than its five papers. Read back with five, FSE
    // is padded with "" and FST with "0", giving "75","","","","" and "1","0","0","0","0", and the
    // start is silent.
    WriteBytes(Results(results::ResultsFile::Marks, 3),
               "#FSE#>75>\r\n#SSE#>>\r\n#LTM#>0:5:1>\r\n#CDD#>01/12/2026>\r\n#FST#>1>0\r\n#SST#>0>0\r\n");
    const Started again = Start();
    ASSERT_TRUE(again.home);
    const results::Marks marks = results::ReadMarks(Results(results::ResultsFile::Marks, 3), 5);
    EXPECT_EQ(marks.FSE, (std::vector<std::string>{"75", "", "", "", ""}));
    EXPECT_EQ(marks.FST, (std::vector<std::string>{"1", "0", "0", "0", "0"}));
    EXPECT_TRUE(m_notifier.messages.isEmpty());
}

TEST_F(Startup, ASecondCopyOnTheSameFolderIsRefusedBeforeItWritesAnything) {
    SingleInstance first;
    // The lock held by this SingleInstance makes the later Start act as a second copy.
    ASSERT_EQ(first.Lock(m_folder.path()).outcome, files::LockOutcome::Acquired);
    // The first copy is in the middle of saving.
    const fs::path saving = files::TemporaryPathFor(m_folder / "marks2TST.txt");
    // A temporary file from the first copy's save; a refused start must leave it, write no
    // Graphics folder and create no results file.
    WriteBytes(saving, "the first copy's save in progress");
    const Started second = Start();
    EXPECT_FALSE(second.home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("already running")));
    EXPECT_FALSE(fs::exists(m_folder / "Graphics"));
    EXPECT_FALSE(fs::exists(Results(results::ResultsFile::Marks)));
    EXPECT_TRUE(fs::exists(saving)) << "the second copy must not remove the first copy's file";
}

TEST_F(Startup, ALockFileLeftByACopyThatCrashedHoldsNoLock) {
    // A lock file with content but no live holder does not stop a start.
    WriteBytes(m_folder / SingleInstance::LockFileName().toStdString(), "4242\norbisk-practice\nhost\n");
    const Started started = Start();
    EXPECT_TRUE(started.home) << m_notifier.messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Startup, ALockFileLeftInAFolderNobodyMayWriteToHoldsNoLock) {
    const fs::path lock = m_folder / SingleInstance::LockFileName().toStdString();
    WriteBytes(lock, "");
    const orbisk::testing::ReadOnlyFolder readOnly(m_folder.path());
    // Some users can write into read-only folders, and then this case cannot be shown.
    if (!readOnly.KeepsOut()) {
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    SingleInstance instance;
    const files::LockAttempt attempt = instance.Lock(m_folder.path());
    EXPECT_EQ(attempt.outcome, files::LockOutcome::CannotCreate);
}

TEST_F(Startup, ResultsBesideAProgramThatMayNotWriteThereAreNamedNotHidden) {
    Start();
    // A folder where the lock file goes: this start cannot use the program's folder.
    fs::create_directory(m_folder / SingleInstance::LockFileName().toStdString());
    StartupEnvironment environment = Environment(m_folder.path());
    environment.perUserFolder = m_folder / "per-user";
    const Started started = StartUp(environment);
    ASSERT_TRUE(started.home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(
        QStringLiteral("may not write in %1, where your results are").arg(PathText(m_folder.path()))));
    EXPECT_TRUE(m_notifier.messages[0].contains(PathText(m_folder / "per-user")));
}

struct ElsewhereCase {
    const char* name;
    bool installed; // the copy that finds the other folder's results
};

class ResultsElsewhere : public Startup, public ::testing::WithParamInterface<ElsewhereCase> {};

// A copy installed over one that kept its results beside itself, or one run
// from a folder of its own after an installed copy: it starts a set afresh.
TEST_P(ResultsElsewhere, AreNamedByTheStartThatBeginsAFreshSetAndNotAgain) {
    const fs::path program = m_folder / "bin";
    const fs::path perUser = m_folder / "per-user";
    fs::create_directories(program);
    StartupEnvironment before = Environment(program);
    before.perUserFolder = perUser;
    // The first start uses the opposite installed flag, so its results land in the folder that the
    // second start will not use.
    before.installed = !GetParam().installed;
    ASSERT_TRUE(StartUp(before).home);
    ASSERT_TRUE(m_notifier.messages.empty());

    StartupEnvironment now = before;
    now.installed = GetParam().installed;
    // When installed, the old results are beside the program and the new set is per user; when not
    // installed, it is the other way round.
    const fs::path kept = GetParam().installed ? program : perUser;
    const fs::path fresh = GetParam().installed ? perUser : program;
    // A score is stored in the old folder, because results elsewhere are only reported when they
    // hold a score, as the next test shows.
    results::Marks scored = results::ReadMarks(kept / "marks2TST.txt", 50);
    scored.FSE[0] = "86.7";
    results::WriteMarks(kept / "marks2TST.txt", scored, 50);
    const std::string marks = ReadBytes(kept / "marks2TST.txt");
    ASSERT_TRUE(StartUp(now).home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(
        m_notifier.messages[0].contains(QStringLiteral("keeps your results in %1").arg(PathText(fresh))));
    EXPECT_TRUE(
        m_notifier.messages[0].contains(QStringLiteral("Results kept before are in %1").arg(PathText(kept))));
    EXPECT_EQ(ReadBytes(kept / "marks2TST.txt"), marks);
    // A third start adds no message, so the notice is given once.
    ASSERT_TRUE(StartUp(now).home);
    EXPECT_EQ(m_notifier.messages.size(), 1) << "once";
}

// The same move between folders as above, but with no score stored, gives no message.
TEST_F(Startup, ResultsFilesElsewhereWithoutAScoreAreNotToldOf) {
    StartupEnvironment installed = Environment(m_folder / "bin");
    installed.perUserFolder = m_folder / "per-user";
    installed.installed = true;
    fs::create_directories(m_folder / "bin");
    ASSERT_TRUE(StartUp(installed).home);
    StartupEnvironment plain = installed;
    plain.installed = false;
    ASSERT_TRUE(StartUp(plain).home);
    EXPECT_TRUE(m_notifier.messages.empty()) << m_notifier.messages.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Startup, ResultsElsewhere,
                         ::testing::Values(ElsewhereCase{"installed_over_a_copy_in_its_folder", true},
                                           ElsewhereCase{"run_from_a_folder_after_an_installed_copy", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Startup, TheSystemEndingTheProgramStoresTheAnswersOnShowFirst) {
    Started started = Start();
    // endRequests must be present and holding, or SIGTERM would not reach the practice window.
    ASSERT_TRUE(started.endRequests && started.endRequests->holds());
    started.home->OpenPaper(0, 1);
    PracticeWindow* window = started.practice->first();
    ASSERT_NE(window, nullptr);
    window->sheet()->answerBox(1)->SetText(QStringLiteral("2"));
    // SIGTERM reaches the program through endRequests, and QTRY_VERIFY keeps processing events
    // until the window has gone. By then the typed answer must be the first of the record's 30
    // fields.
    ASSERT_EQ(::raise(SIGTERM), 0);
    QTRY_VERIFY(started.practice->first() == nullptr);
    const std::string record = records::ReadPaperRecords(Results(results::ResultsFile::First), 50).at(0);
    EXPECT_EQ(records::SplitRecord(record, 30).at(0), "2");
}

// As at a logout while the learner is asked whether to close: the box goes
// without an answer, the window outlives the handler that asked, and then
// the answers are stored as on any other end.
TEST_F(Startup, TheSystemEndingTheProgramWhileABoxIsOpenStoresTheAnswersAfterTheBox) {
    Started started = Start();
    started.home->OpenPaper(0, 1);
    PracticeWindow* window = started.practice->first();
    ASSERT_NE(window, nullptr);
    window->sheet()->answerBox(1)->SetText(QStringLiteral("2"));
    bool boxOpen = false;
    // The timer fires while ClosePaper's question box runs its own event loop. It records that a
    // modal box was open and raises SIGTERM from inside that loop.
    QTimer::singleShot(100, [&] {
        boxOpen = QApplication::activeModalWidget() != nullptr;
        ::raise(SIGTERM);
    });
    window->ClosePaper();
    EXPECT_TRUE(boxOpen);
    QTRY_VERIFY(started.practice->first() == nullptr);
    const std::string record = records::ReadPaperRecords(Results(results::ResultsFile::First), 50).at(0);
    EXPECT_EQ(records::SplitRecord(record, 30).at(0), "2");
}

TEST_F(Startup, APageFileLeftByAProgramThatDidNotCloseGoesAndNothingElse) {
    // Of the three entries, only the regular file whose name is "temppaper", digits and ".mht" is
    // removed; the other name and the directory stay.
    WriteBytes(m_folder / "temppaper15003.mht", "page");
    WriteBytes(m_folder / "temppaper-notes.mht", "the learner's own");
    fs::create_directory(m_folder / "temppaper7.mht");
    Start();
    EXPECT_FALSE(fs::exists(m_folder / "temppaper15003.mht"));
    EXPECT_TRUE(fs::exists(m_folder / "temppaper-notes.mht"));
    EXPECT_TRUE(fs::is_directory(m_folder / "temppaper7.mht"));
}

TEST_F(Startup, ASaveCutShortLeavesNoTemporaryFileAfterTheNextStart) {
    Start();
    // A temporary file left by a save that was cut short is removed by the next start, which says
    // nothing about it.
    WriteBytes(files::TemporaryPathFor(Results(results::ResultsFile::First)), "cut short");
    const Started again = Start();
    ASSERT_TRUE(again.home);
    EXPECT_FALSE(fs::exists(files::TemporaryPathFor(Results(results::ResultsFile::First))));
    EXPECT_TRUE(m_notifier.messages.isEmpty());
}

TEST_F(Startup, ScoresInAMarksFileOfAnotherLetterCaseAreShown) {
    Start();
    results::Marks marks = results::ReadMarks(Results(results::ResultsFile::Marks), 50);
    marks.FSE[0] = "86.7";
    results::WriteMarks(Results(results::ResultsFile::Marks), marks, 50);
    // The marks file is renamed to a capital M; the next start must read the scores from it and
    // not create a second, lowercase file.
    fs::rename(m_folder / "marks2TST.txt", m_folder / "Marks2TST.txt");
    const Started again = Start();
    ASSERT_TRUE(again.home);
    EXPECT_EQ(again.home->marks().FSE[0], "86.7");
    EXPECT_FALSE(fs::exists(m_folder / "marks2TST.txt")) << "no second, empty marks file";
    EXPECT_TRUE(m_notifier.messages.isEmpty());
}

TEST_F(Startup, AnswersOfALargerInstallAndATrendWithoutItsRecordAreLeftAloneSilently) {
    Start();
    std::string answers = ReadBytes(Results(results::ResultsFile::First));
    // An extra '>' after "#101#>" gives paper 101 one more field than this install expects; that
    // file and an empty trend file are kept byte for byte, with no message.
    answers.insert(answers.find("#101#>") + 6, ">");
    WriteBytes(Results(results::ResultsFile::First), answers);
    WriteBytes(Results(results::ResultsFile::Trend), "");
    const Started again = Start();
    ASSERT_TRUE(again.home);
    EXPECT_TRUE(m_notifier.messages.isEmpty()) << m_notifier.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadBytes(Results(results::ResultsFile::First)), answers);
    EXPECT_EQ(ReadBytes(Results(results::ResultsFile::Trend)), "");
}

TEST_F(Startup, AFolderThatCannotHoldTheLockIsToldApartFromARunningCopy) {
    WriteBytes(m_folder / "not-a-folder", "x");
    // With no per-user folder, a program folder that is a regular file ends start-up with a
    // message that must not be mistaken for the one about a running copy.
    const Started started = StartUp(Environment(m_folder / "not-a-folder"));
    EXPECT_FALSE(started.home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("cannot keep your results in")));
    EXPECT_FALSE(m_notifier.messages[0].contains(QStringLiteral("already running")));
}

TEST_F(Startup, AProgramFolderThatCannotHoldTheLockFallsBackToThePerUserFolder) {
    WriteBytes(m_folder / "not-a-folder", "x");
    StartupEnvironment environment = Environment(m_folder / "not-a-folder");
    environment.perUserFolder = m_folder / "per-user";
    // With a per-user folder given, the same kind of program folder sends the results there, and
    // appFolder reports which folder was used.
    const Started started = StartUp(environment);
    ASSERT_TRUE(started.home);
    EXPECT_EQ(started.appFolder, m_folder / "per-user");
    EXPECT_TRUE(fs::exists(m_folder / "per-user" / "marks2TST.txt"));
}

TEST_F(Startup, AReadOnlyGraphicsFolderHoldingThePicturesStillStarts) {
    Start();
    const fs::path graphics = m_folder / "Graphics";
    const auto before = Times();
    // Pictures that already hold the program's bytes are not written again, so
    // a folder nobody may write to is no obstacle.
    fs::permissions(graphics, fs::perms::owner_read | fs::perms::owner_exec);
    const Started again = Start();
    // Write permission is restored before the asserts, so the folder can still be removed when a
    // check fails.
    fs::permissions(graphics, fs::perms::owner_all);
    ASSERT_TRUE(again.home);
    EXPECT_TRUE(m_notifier.messages.isEmpty()) << m_notifier.messages.join(QLatin1Char('\n')).toStdString();
    for (const auto& [path, time] : Times()) {
        if (path.parent_path() == graphics) {
            EXPECT_EQ(time, before.at(path)) << path;
        }
    }
}

TEST_F(Startup, APictureChangedOnDiskIsWrittenBackOnTheNextStart) {
    Start();
    const fs::path picture = m_folder / "Graphics" / "home_off.bmp";
    const std::string original = ReadBytes(picture);
    // Wrong bytes in a picture file are replaced with the program's bytes on the next start.
    WriteBytes(picture, "not a picture");
    const Started again = Start();
    ASSERT_TRUE(again.home);
    EXPECT_EQ(ReadBytes(picture), original);
    EXPECT_TRUE(m_notifier.messages.isEmpty());
}

TEST_F(Startup, TheTitleBarButtonsAreNamedForAssistiveTechnology) {
    const Started started = Start();
    ASSERT_TRUE(started.home);
    EXPECT_EQ(started.home->frame().minimiseButton()->accessibleName(), QStringLiteral("Minimize"));
    EXPECT_EQ(started.home->frame().closeButton()->accessibleName(), QStringLiteral("Close"));
    EXPECT_EQ(started.home->frame().closeButton()->toolTip(), QStringLiteral("Close"));
    EXPECT_EQ(started.home->frame().minimiseButton()->focusPolicy(), Qt::TabFocus);
    // The asker shows the program's own pop-up boxes, as the existing message says.
    EXPECT_TRUE(started.asker) << "the program's own pop-up boxes";
}

TEST_F(Startup, PicturesThatCannotBeInstalledAreNamedAndTheWindowStillStarts) {
    // A regular file named Graphics stops every picture; the one message names the folder, and the
    // details begin with the first picture's name.
    WriteBytes(m_folder / "Graphics", "a file where the folder should be");
    const Started started = Start();
    ASSERT_TRUE(started.home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("pictures could not be put in")))
        << m_notifier.messages[0].toStdString();
    EXPECT_TRUE(m_notifier.details[0].contains(QStringLiteral("QZicon.ico: ")));
}

TEST_F(Startup, PicturesThatCannotBeInstalledWaitForAnOpenMessageToClose) {
    WriteBytes(m_folder / "Graphics", "a file where the folder should be");
    Started started = StartUp(Environment(m_folder.path()));
    ASSERT_TRUE(started.home);
    // An open application-modal widget should hold the installer's message back until that widget
    // closes.
    QWidget message; // what a message box from start-up is while it waits for the learner
    message.setWindowModality(Qt::ApplicationModal);
    message.show();
    started.pictureInstaller->Install();
    QTest::qWait(300);
    EXPECT_TRUE(m_notifier.messages.isEmpty());
    message.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_notifier.messages.isEmpty(); }, 2000));
}

TEST_F(Startup, APackWithoutPicturesIsReportedNotSilent) {
    MapResourceSource noSkin;
    for (const int id : orbisk::testing::TestBank().pack().Ids()) {
        // Copies only resources with ids above 100 into the new pack, leaving the pictures out.
        if (id > 100) {
            noSkin.Set(id, std::string(*orbisk::testing::TestBank().pack().Find(id)));
        }
    }
    const Started started = Start(noSkin);
    ASSERT_TRUE(started.home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.details[0].contains(QStringLiteral("the program holds no such picture")));
}

TEST_F(Startup, AConfigurationThatCannotBeReadEndsStartUpWithAMessage) {
    MapResourceSource broken;
    // A configuration whose TT2 record cannot be read ends start-up, and the details name that
    // key.
    broken.Set(30000, "#NME#>x\r\n#COD#>X\r\n#LBH#>Practice\r\n#TT2#>x\r\n");
    const Started started = Start(broken);
    EXPECT_FALSE(started.home);
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("settings could not be read")));
    EXPECT_TRUE(m_notifier.details[0].contains(QStringLiteral("TT2"))) << m_notifier.details[0].toStdString();
}

TEST(SkinPictures, FindsAPictureAskedForInAnotherLetterCase) {
    TempFolder folder;
    setup::InstallGraphics(folder.path(), orbisk::testing::TestBank().pack());
    SkinPictures pictures(folder / "Graphics");
    // A lookup finds a name in any letter case, and a name that is not there gives a null picture.
    EXPECT_EQ(pictures.Get(QStringLiteral("Pencil.ico")).size(), QSize(16, 16));
    EXPECT_EQ(pictures.Get(QStringLiteral("LOGO.GIF")).size(), QSize(204, 23));
    EXPECT_TRUE(pictures.Get(QStringLiteral("absent.bmp")).isNull());
}

// Given the resources, the pictures are the folder's, decoded without the folder.
TEST(SkinPictures, FromTheResourcesAreThePicturesTheFolderHolds) {
    TempFolder folder;
    const ResourcePack& pack = orbisk::testing::TestBank().pack();
    setup::InstallGraphics(folder.path(), pack);
    SkinPictures fromFolder(folder / "Graphics");
    std::map<std::string, QImage> written;
    for (const skin::SkinPicture& picture : skin::SkinPictures()) {
        written[std::string(picture.name)] = fromFolder.Get(QLatin1String(picture.name)).toImage();
    }
    // The folder is removed, so fromPack must decode every picture from the resources alone and
    // match what was read from disk.
    fs::remove_all(folder / "Graphics");
    SkinPictures fromPack(folder / "Graphics", &pack);
    for (const auto& [name, image] : written) {
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(fromPack.Get(QString::fromStdString(name)).toImage(), image) << name;
    }
}

// The program reads the skin's GIF and icon files itself: every picture and
// twin it carries comes out as Qt's own image reader reads it.
TEST(SkinPictures, EveryPictureAndTwinDecodesAsQtReadsIt) {
    const ResourcePack& pack = orbisk::testing::TestBank().pack();
    int compared = 0;
    for (const skin::SkinPicture& picture : skin::SkinPictures()) {
        const std::string_view name = picture.name;
        // The format is the name's extension in lower case; for example, "LOGO.GIF" gives "gif".
        const QByteArray format =
            QByteArray::fromStdString(std::string(name.substr(name.rfind('.') + 1))).toLower();
        // Each picture is checked both under its own id and under its twin id, where the pack
        // holds one.
        for (const int id : {picture.id, ids::SkinTwinId(picture.id)}) {
            if (const auto bytes = pack.Find(id)) {
                const QImage expected =
                    QImage::fromData(QByteArray::fromRawData(bytes->data(), bytes->size()));
                ASSERT_FALSE(expected.isNull()) << picture.name;
                EXPECT_EQ(DecodePicture(*bytes, format), expected)
                    << picture.name << " (resource " << id << ")";
                ++compared;
            }
        }
    }
    // More than 100 comparisons show that the loop did not pass by finding nothing.
    EXPECT_GT(compared, 100);
}

// A picture is decoded by the format its name says; bytes in another format still show.
TEST(SkinPictures, APictureInAnotherFormatThanItsNameSaysStillShows) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // PNG bytes are stored under a .bmp name, and pixel (5,3), the bottom-right corner of the 6 by
    // 4 image, must still read red.
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    MapResourceSource resources;
    resources.Set(skin::FindSkinPicture("border_left.bmp")->id, png.toStdString());
    TempFolder folder;
    SkinPictures pictures(folder / "Graphics", &resources);
    EXPECT_EQ(pictures.Get(QStringLiteral("border_left.bmp")).toImage().pixelColor(5, 3), QColor(Qt::red));
}

} // namespace
} // namespace orbisk::gui
