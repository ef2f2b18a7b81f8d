// Printing the question page from the practice window: through the print
// dialog when there is a printer, as a PDF file in the application folder
// when there is none.
#include "FakePrinterAccess.h"
#include "PracticeFixture.h"
#include "TempFolder.h"
#include "gui/chrome/ImageButton.h"
#include "gui/practice/PracticeToolbar.h"
#include "gui/practice/QtPagePrinter.h"
#include "gui/print/PdfFile.h"

#include <QPageRanges>
#include <QPdfWriter>
#include <QTest>
#include <QTextDocument>
#include <filesystem>

namespace orbisk::gui {
namespace {

using orbisk::testing::PracticeFixture;
using practice::ToolbarButton;

// Converts a std::filesystem path to QString through its native string, so the expected paths
// compare in the same form as the paths the fake access and the notifier record.
QString path(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

// Each test gets a practice window whose Print goes through a QtPagePrinter built over
// FakePrinterAccess; the test then reads which dialogs were shown and which files were proposed
// from m_access, and what the learner was told from m_notifier.
class PagePrint : public PracticeFixture {
protected:
    PagePrint() {
        // Hands this test's printer to the fixture before any window is opened, so that Print in a
        // window opened later reaches m_pages.
        m_pagePrinter = &m_pages;
        // A topic whose name holds characters a file name cannot.
        m_config.Section(2).topicNames[0] = "Reading/Writing: Unit 1?";
    }

    /// Opens paper 101 on its second question and presses Print.
    PracticeWindow* PrintSecondQuestion() {
        PracticeWindow* window = OpenPaper(101);
        if (window != nullptr) {
            // Moves to the second question, which is why every expected file name and dialog title
            // ends in "Question 2".
            window->NextQuestion();
            QTest::mouseClick(window->toolbar()->button(ToolbarButton::Print), Qt::LeftButton);
        }
        return window;
    }

    // Expected proposal: the topic name with '/', ':' and '?' each turned into '_', for example
    // "Reading/Writing: Unit 1?" becomes "Reading_Writing_ Unit 1_", followed by the paper and
    // question.
    std::filesystem::path Proposed() const {
        return m_folder.path() / "Reading_Writing_ Unit 1_ - Paper 1 - Question 2.pdf";
    }

    // Declared before m_pages so that it is constructed first; m_pages is handed m_access when it
    // is built.
    orbisk::testing::FakePrinterAccess m_access;
    QtPagePrinter m_pages{m_access, m_notifier, m_folder.path()};
};

TEST_F(PagePrint, WithNoPrinterThePageIsSavedAsAPdfInTheApplicationFolderAndTheLearnerIsToldWhere) {
    // The fake answers the save dialog with this path; the cancelling test leaves saveAnswer
    // unset.
    m_access.saveAnswer = path(Proposed());
    ASSERT_NE(PrintSecondQuestion(), nullptr);
    EXPECT_TRUE(m_access.printDialogs.isEmpty()) << "no print dialog, whose file would land elsewhere";
    EXPECT_EQ(m_access.proposedFiles, QStringList{path(Proposed())});
    ASSERT_TRUE(std::filesystem::exists(Proposed()));
    // A written PDF begins with the four bytes "%PDF".
    EXPECT_EQ(orbisk::testing::ReadBytes(Proposed()).substr(0, 4), "%PDF");
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(path(Proposed()))) << m_notifier.messages[0].toStdString();
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("no printer")));
}

TEST_F(PagePrint, WithNoPrinterCancellingTheSaveWritesNothingAndSaysNothing) {
    ASSERT_NE(PrintSecondQuestion(), nullptr);
    EXPECT_EQ(m_access.proposedFiles.size(), 1);
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.path())) {
        EXPECT_NE(entry.path().extension(), ".pdf") << entry.path();
    }
    EXPECT_TRUE(m_notifier.messages.isEmpty());
}

TEST_F(PagePrint, APageThatCannotBeSavedIsReportedByItsFileNameWithTheSystemsReasonApart) {
    const std::filesystem::path folder = m_folder.path() / "pages";
    // A regular file named "pages" stands where the folder should be, so "pages/page.pdf" cannot
    // be created.
    orbisk::testing::WriteBytes(folder, "a file where the folder should be");
    const std::filesystem::path target = folder / "page.pdf";
    m_access.saveAnswer = path(target);
    ASSERT_NE(PrintSecondQuestion(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(target));
    ASSERT_EQ(m_notifier.messages.size(), 1);
    EXPECT_TRUE(m_notifier.messages[0].contains(path(target))) << m_notifier.messages[0].toStdString();
    EXPECT_TRUE(m_notifier.messages[0].contains(QStringLiteral("could not be saved")));
    // The details line is the file name, then ": ", then the system's reason; the size check below
    // proves that the reason is not empty.
    EXPECT_TRUE(m_notifier.details[0].startsWith(path(target) + QStringLiteral(": ")));
    EXPECT_GT(m_notifier.details[0].size(), path(target).size() + 2);
}

TEST_F(PagePrint, WithAPrinterThePageGoesThroughThePrintDialogAndNoFileIsOffered) {
    // One printer name is enough to take the print-dialog path instead of the file path.
    m_access.printers = {QStringLiteral("Hall")};
    PracticeWindow* window = PrintSecondQuestion();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_access.printDialogs, QStringList{window->windowTitle() + QStringLiteral(" - Question 2")});
    EXPECT_TRUE(m_access.proposedFiles.isEmpty());
    EXPECT_TRUE(m_notifier.messages.isEmpty());
}

// A page longer than the paper, as a reading passage can be.
class LongPage : public ::testing::Test {
protected:
    // Four hundred lines are enough to run over several pages.
    LongPage() { m_page.setPlainText(QStringLiteral("A line of the passage.\n").repeated(400)); }

    // An empty range string selects every page; the returned Painting reports how many pages were
    // painted and, on failure, why.
    Painting PrintPages(const QString& chosen) {
        QPdfWriter device(path(m_folder.path() / "page.pdf"));
        device.setPageRanges(QPageRanges::fromString(chosen));
        return PaintQuestionPage(device, m_page);
    }

    orbisk::testing::TempFolder m_folder;
    QTextDocument m_page;
};

TEST_F(LongPage, OnlyThePagesChosenInThePrintDialogArePrinted) {
    const Painting all = PrintPages({});
    // At least three pages are needed so that the range "2-3" lies wholly inside the document.
    ASSERT_GE(all.pages, 3);
    EXPECT_EQ(PrintPages(QStringLiteral("2-3")).pages, 2);
}

TEST_F(LongPage, PagesChosenPastItsEndPrintNothingAndSayWhy) {
    const Painting painting = PrintPages(QStringLiteral("90-99"));
    EXPECT_FALSE(painting.painted);
    EXPECT_EQ(painting.pages, 0);
    EXPECT_TRUE(painting.problem.contains(QStringLiteral("pages chosen")));
    // No file means painting never began on the writer.
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "page.pdf"));
}

// name becomes the test's suffix; given is the input to FileNameFrom and fileName is the expected
// result.
struct NameCase {
    const char* name;
    const char* given;
    const char* fileName;
};

class PdfFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PdfFileName, ReplacesWhatAFileNameCannotHold) {
    EXPECT_EQ(FileNameFrom(QString::fromUtf8(GetParam().given)), QString::fromUtf8(GetParam().fileName));
}

// The cases show that each forbidden or control character becomes '_', that dots and spaces at
// either end are trimmed, and that letters beyond ASCII are kept.
INSTANTIATE_TEST_SUITE_P(
    PagePrint, PdfFileName,
    ::testing::Values(NameCase{"plain", "Grammar (1) - Paper 2", "Grammar (1) - Paper 2"},
                      NameCase{"every_forbidden_character", "a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                      NameCase{"control_characters", "tab\there\nnew", "tab_here_new"},
                      NameCase{"dots_and_spaces_at_the_ends", " ..Notes.. ", "Notes"},
                      NameCase{"letters_beyond_ascii", "Caf\u00e9 \u2013 \u00fcben",
                               "Caf\u00e9 \u2013 \u00fcben"}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace orbisk::gui
