// The Qt prompts: file filters in Qt's form, the answers of each kind of box, each program's style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/document/chanvel_doc.h"
#include <QFileDialog>

#include "editor/document/widgets/qt_prompts.h"
#include "tests/support/editor_window_test.h"
#include "upgrade/shell/widgets/qt_prompts.h"
#include "tests/support/fake_prompts.h"

namespace veltrin {
namespace {

TEST(QtPrompts, FiltersConvertToQtForm) {
  // The source form is label and pattern in turn, split by "|" and ended by "||", while Qt wants
  // whole entries joined by ";;". Patterns split by ";" become split by a space, and "*.*" becomes
  // "*", which also matches names without a dot.
  const std::pair<std::string, const char*> cases[] = {
      {kSdxOpenFilter, "SDX Files (*.sdx);;All Files (*)"},
      {kNewFileFilter, "SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*)"},
      {"A (*.a)|*.a|All Files (*.*)|*.*||", "A (*.a);;All Files (*)"},
      {"Pages (*.htm;*.html)|*.htm;*.html||", "Pages (*.htm *.html)"},
      {"", ""},
  };
  // The second argument says whether each pattern is offered in both cases. The editor's style
  // leaves it off, so "*.sdx" stays alone here.
  for (const auto& [filter, expected] : cases) EXPECT_EQ(common::ConvertFileFilter(filter, kPromptStyle.filtersInBothCases).toStdString(), expected) << filter;
}

// The save question is answered only by Yes or No: Escape and the window's close button,
// which answer No in an ordinary box, do nothing there.
TEST(QtPrompts, YesOrNoOnlyIgnoresEscapeAndTheCloseButton) {
  // Qt needs its application object before the first widget is made.
  editortest::App();
  // Both answers are tried, so a box that gives the same result every time would fail one round.
  for (bool answer : {false, true}) {
    QtPrompts prompts;
    bool stillOpen = false;
    // The ask call below blocks in its own event loop, so the handler is set first and fires from
    // inside that loop.
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QTest::keyClick(box, Qt::Key_Escape);
      // close() takes the same path through the close event as the button in the title bar.
      box->close();
      QApplication::processEvents();
      // Read before the click, as only that click may end the box. The flag starts as false, so a
      // handler that never got this far fails the test too.
      stillOpen = box->isVisible();
      QTest::mouseClick(box->button(answer ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    });
    EXPECT_EQ(prompts.askYesOrNoOnly("Do you want to save changed data ?", "", PromptIcon::Question), answer);
    EXPECT_TRUE(stillOpen);
  }
  // An ordinary question still takes Escape as No.
  QtPrompts prompts;
  QTimer::singleShot(50, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
  EXPECT_FALSE(prompts.askYesNo("Are you sure?", "", PromptIcon::Question));
}

// Yes, No and Cancel each answer as themselves; Escape cancels.
TEST(QtPrompts, YesNoCancelAnswersYesNoOrNothing) {
  editortest::App();
  struct Case {
    QMessageBox::StandardButton button;  // NoButton: Escape
    // An empty value means that the user backed out, which is kept apart from false for No.
    std::optional<bool> answer;
  } cases[] = {{QMessageBox::Yes, true},
               {QMessageBox::No, false},
               {QMessageBox::Cancel, std::nullopt},
               {QMessageBox::NoButton, std::nullopt}};
  for (const Case& c : cases) {
    QtPrompts prompts;
    QString text;
    // The text is captured by reference, which is sound because the ask call returns only after
    // the box is done and the variable is still alive.
    editortest::WhenModal<QMessageBox>([&text, c](QMessageBox* box) {
      text = box->text();
      if (c.button == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        QTest::mouseClick(box->button(c.button), Qt::LeftButton);
    });
    EXPECT_EQ(prompts.askYesNoCancel("Save first?", "", PromptIcon::Question), c.answer) << int(c.button);
    EXPECT_EQ(text, "Save first?");
  }
}

// Yes, No and the third button each answer as themselves, the third one carrying the caller's
// name; Escape answers No.
TEST(QtPrompts, YesNoOtherAnswersByTheButtonClicked) {
  editortest::App();
  // The third button has no standard button value and Escape is no button at all, so the clicks
  // need names of their own.
  enum class Click { Yes, No, Other, Escape };
  struct Case {
    Click click;
    PromptAnswer answer;
  } cases[] = {{Click::Yes, PromptAnswer::Yes},
               {Click::No, PromptAnswer::No},
               {Click::Other, PromptAnswer::Other},
               {Click::Escape, PromptAnswer::No}};
  for (const Case& c : cases) {
    QtPrompts prompts;
    QString text, other;
    editortest::WhenModal<QMessageBox>([&text, &other, c](QMessageBox* box) {
      text = box->text();
      // Found by its object name, because box->button() only knows the standard buttons.
      auto* otherButton = box->findChild<QPushButton*>(QStringLiteral("otherButton"));
      // A missing button gives an empty text, which fails the comparison at the end of the round
      // instead of crashing here.
      other = otherButton ? otherButton->text() : QString();
      switch (c.click) {
        case Click::Yes:
          QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
          break;
        case Click::No:
          QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
          break;
        case Click::Other:
          if (otherButton) QTest::mouseClick(otherButton, Qt::LeftButton);
          break;
        case Click::Escape:
          QTest::keyClick(box, Qt::Key_Escape);
          break;
      }
    });
    // The second argument names the third button; the same text is read back from it below.
    EXPECT_EQ(prompts.askYesNoOther("Replace it?", "Save As...", "", PromptIcon::Exclamation), c.answer)
        << int(c.click);
    EXPECT_EQ(text, "Replace it?");
    EXPECT_EQ(other, "Save As...");
  }
}

// One implementation, two programs' styles: the caption of a box without one, what the open
// dialog accepts, whether the save dialog asks before replacing, and the filters offered.
TEST(QtPrompts, EachProgramKeepsItsCaptionDialogsAndFilters) {
  editortest::App();
  struct Seen {
    QString caption, filters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool confirmsOverwrite = false;
  };
  // Sets a handler for the next message box. The record passed in must live until that box has
  // closed, as it is held by reference.
  auto watchBox = [](Seen& seen) {
    editortest::WhenModal<QMessageBox>([&seen](QMessageBox* box) {
      seen.caption = box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    });
  };
  auto watchFileDialog = [](Seen& seen) {
    editortest::WhenModal<QFileDialog>([&seen](QFileDialog* dialog) {
      seen.mode = dialog->fileMode();
      seen.filters = dialog->nameFilters().join(QLatin1String(";;"));
      // Qt's option is worded the other way round, so the value is inverted to say whether the
      // dialog asks before replacing.
      seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      // Rejecting the dialog ends the ask call, which must then return no path.
      dialog->reject();
    });
  };
  struct Program {
    // Both programs' prompts are reached through the common base, so one loop runs the same steps
    // for each and only the expected values differ.
    common::QtPrompts* prompts;
    const char* caption;
    QFileDialog::FileMode openMode;
    bool confirmsOverwrite;
    const char* sdxFilters;
  };
  QtPrompts editor;
  upgrade::QtPrompts upgrader;
  const Program programs[] = {
      {&editor, "Chanvel", QFileDialog::AnyFile, false, "SDX Files (*.sdx);;All Files (*)"},
      {&upgrader, "Upgrade", QFileDialog::ExistingFile, true, "SDX Files (*.sdx *.SDX);;All Files (*)"},
  };
  for (const Program& p : programs) {
    // Fresh records for each round, so nothing seen with the first program can satisfy a check on
    // the second.
    Seen box, open, save;
    watchBox(box);
    p.prompts->message("text", "", PromptIcon::Information);
    EXPECT_EQ(box.caption.toStdString(), p.caption);

    watchFileDialog(open);
    EXPECT_EQ(p.prompts->askOpenPath("Select File", kSdxOpenFilter), std::nullopt);
    // AnyFile lets the user enter a name that does not exist, while ExistingFile makes the dialog
    // itself insist on a real one.
    EXPECT_EQ(open.mode, p.openMode) << p.caption;
    // The upgrade program offers the pattern in both cases, "*.sdx *.SDX", from the same source
    // filter that gives the editor only "*.sdx".
    EXPECT_EQ(open.filters.toStdString(), p.sdxFilters);

    watchFileDialog(save);
    EXPECT_EQ(p.prompts->askSavePath("Save As", kSdxOpenFilter), std::nullopt);
    EXPECT_EQ(save.confirmsOverwrite, p.confirmsOverwrite) << p.caption;
  }
}

}  // namespace
}  // namespace veltrin
