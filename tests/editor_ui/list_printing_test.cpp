// Printing the channel list: the page code on a PDF printer read back with pdftotext, the
// CLI's print command, and the window's screenshot for the README.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QProcess>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "database/sdx_file.h"
#include "editor/channels/widgets/channel_list_printer.h"
#include "editor/document/widgets/print_preview.h"
#include "editor/document/widgets/print_resolution.h"
#include "tests/support/editor_window_test.h"

namespace editortest {
namespace {

QString PdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(30000));
  return QString::fromLatin1(process.readAllStandardOutput());
}

// Blanks collapsed, as pdftotext spaces words by position.
QString Squeezed(QString text) { return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")); }

int CountMatches(const QString& text, const QString& needle) { return static_cast<int>(text.count(needle)); }

// The printed rows: lines that start with their Index number, in page order.
std::vector<QString> PrintedRows(const QString& layoutText) {
  std::vector<QString> rows;
  static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+(\\S.*)$"));
  for (const QString& line : layoutText.split(QLatin1Char('\n'))) {
    const QRegularExpressionMatch m = row.match(line);
    if (m.hasMatch()) rows.push_back(m.captured(1) + QLatin1Char(' ') + m.captured(2));
  }
  return rows;
}

// Row k reads "k NAME ..." for every radio channel, in table order, and nothing else.
void ExpectRadioRows(const QString& text, const chdb::ChannelDatabase& db) {
  const std::vector<QString> rows = PrintedRows(text);
  ASSERT_EQ(static_cast<int>(rows.size()), db.radioCount);
  for (int k = 0; k < db.radioCount; ++k) {
    const std::string name = chdb::FieldText(db.radioChannels[k].name, sizeof db.radioChannels[k].name);
    EXPECT_TRUE(rows[k].startsWith(QString::number(k + 1) + QLatin1Char(' ') + QString::fromLatin1(name.c_str())))
        << rows[k].toStdString();
  }
}

TEST_F(WindowTest, PrintedListShowsTheHeaderLineAndTheRowsOfTheList) {
  OpenDemo();
  frame->Action(MainAction::Radio)->trigger();
  ShowAllChannels();
  ClickIntoList();
  const QString pdf = dir.filePath("radio.pdf");
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  List().SetPrinter(&printer);
  List().OnPrint(false);

  const QString text = Squeezed(PdfText(pdf));
  EXPECT_TRUE(text.contains(QStringLiteral("Channel List")));
  EXPECT_TRUE(text.contains(QStringLiteral("PAGE 1")));
  EXPECT_TRUE(text.contains(QStringLiteral("|FTA/CAS| Lock |Video PID|Audio PID|PCR PID|TXT PID|FAV1|"))) << text.left(400).toStdString();
  // Every radio row once, under its number, and no TV channel.
  ExpectRadioRows(text, Db());
  EXPECT_FALSE(text.contains(QString::fromStdString(NameAt(chdb::ServiceKind::Tv, 0))));
}

TEST_F(WindowTest, PageCountFollowsTheLinesThatFitOnAPage) {
  OpenDemo();
  ShowAllChannels();
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("tv.pdf"));
  veltrin::UsePrintResolution(printer);
  veltrin::ChannelListPrinter job(Db(), List().Listing(), List().TableModel()->ShownColumnList());
  job.Begin(printer);
  EXPECT_EQ(job.LinesPerPage(), (printer.height() - 200) / job.LineHeight() - 1);
  EXPECT_EQ(job.PageCount(), (Db().tvCount + job.LinesPerPage() - 1) / job.LinesPerPage());
  EXPECT_TRUE(job.BodyFont().fixedPitch() || QFontInfo(job.BodyFont()).fixedPitch());
  ASSERT_TRUE(job.Print(printer));
  const QString text = PdfText(dir.filePath("tv.pdf"));
  EXPECT_EQ(CountMatches(text, QStringLiteral("PAGE ")), job.PageCount());
}

TEST_F(WindowTest, CommandLinePrintWritesTheWholeListOfTheChosenKind) {
  const QString cli = QStringLiteral(PROJECT_BIN_DIR "/veltrin-cli");
  if (!QFile::exists(cli)) GTEST_SKIP() << "veltrin-cli not built";
  const std::string demo = CopyDemo();
  const QString pdf = dir.filePath("cli.pdf");
  QProcess process;
  process.start(cli, {QStringLiteral("print"), QString::fromStdString(demo), pdf, QStringLiteral("--radio")});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QString text = Squeezed(PdfText(pdf));
  EXPECT_TRUE(text.contains(QStringLiteral("|FAV5|FAV6|FAV7|FAV8|")));
  auto dbHeld = std::make_unique<chdb::ChannelDatabase>();  // too large for the stack
  chdb::ChannelDatabase& db = *dbHeld;
  ASSERT_TRUE(chdb::ReadSdxFile(demo, db));
  ExpectRadioRows(text, db);

  // A file that is not a database leaves no PDF behind.
  QProcess refused;
  refused.start(cli, {QStringLiteral("print"), pdf, dir.filePath("none.pdf")});
  ASSERT_TRUE(refused.waitForFinished(60000));
  EXPECT_NE(refused.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(dir.filePath("none.pdf")));
}

// The window's Print, through the window's own printer, gives the pages of "veltrin-cli print".
TEST_F(WindowTest, WindowPrintGivesThePagesOfTheCommandLinePrint) {
  const QString cli = QStringLiteral(PROJECT_BIN_DIR "/veltrin-cli");
  if (!QFile::exists(cli)) GTEST_SKIP() << "veltrin-cli not built";
  const QString cliPdf = dir.filePath("cli-tv.pdf");
  QProcess process;
  process.start(cli, {QStringLiteral("print"), QString::fromStdString(CopyDemo("cli.sdx")), cliPdf});
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  const QString windowPdf = dir.filePath("window-tv.pdf");
  frame->Printer().setOutputFormat(QPrinter::PdfFormat);
  frame->Printer().setOutputFileName(windowPdf);
  WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
  frame->Action(MainAction::Print)->trigger();

  // pdftotext ends each page with a form feed.
  const QStringList windowPages = PdfText(windowPdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  const QStringList cliPages = PdfText(cliPdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(cliPages.size(), 2);
  ASSERT_EQ(windowPages.size(), cliPages.size());
  for (int page = 0; page < cliPages.size(); ++page) {
    EXPECT_TRUE(windowPages[page].contains(QStringLiteral("PAGE %1").arg(page + 1))) << page + 1;
    EXPECT_EQ(PrintedRows(Squeezed(windowPages[page])), PrintedRows(Squeezed(cliPages[page]))) << page + 1;
  }
}

// The window's Print into a PDF file on a disk that fills up (a file-size limit, as a full disk
// fails the writes) keeps the earlier file and says why; the PDF it writes otherwise carries the
// document's title.
TEST_F(WindowTest, WindowPrintToAPdfThatCannotBeWrittenKeepsTheEarlierFile) {
  const std::string path = OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  const QString pdf = dir.filePath("list.pdf");
  {
    QFile earlier(pdf);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
  }
  frame->Printer().setOutputFormat(QPrinter::PdfFormat);
  frame->Printer().setOutputFileName(pdf);

  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  small.rlim_cur = 8192;
  const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
  frame->Action(MainAction::Print)->trigger();
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  {
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
  }
  EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("list.pdf*")}, QDir::Files), QStringList{QStringLiteral("list.pdf")});
  ASSERT_FALSE(fake.seen.empty());
  EXPECT_EQ(fake.seen.back().text.rfind("The PDF file " + pdf.toStdString() + " was not written: ", 0), 0u)
      << fake.seen.back().text;
  EXPECT_EQ(fake.seen.back().icon, PromptIcon::Exclamation);

  // With room on the disk the same print replaces the file, titled as the window.
  WhenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
  const std::size_t messages = fake.seen.size();
  frame->Action(MainAction::Print)->trigger();
  EXPECT_EQ(fake.seen.size(), messages) << fake.seen.back().text;
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {pdf});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(infoText
                  .contains(QRegularExpression(QStringLiteral("Title: +") +
                                               QRegularExpression::escape(QString::fromStdString(doc->Title())) +
                                               QStringLiteral("\n"))))
      << infoText.toStdString() << info.readAllStandardError().toStdString();
  EXPECT_EQ(doc->Title(), "Channel Editor v1.6 " + path);
}

// Print Preview opens on pages 1 and 2 side by side, "Two Pages" checked; one page, once
// chosen, is what the next preview shows.
TEST_F(WindowTest, PrintPreviewShowsPagesOneAndTwoSideBySide) {
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  std::vector<std::pair<int, QRectF>> shown;
  bool twoChecked = false;
  WhenModal<veltrin::PrintPreviewDialog>([&](veltrin::PrintPreviewDialog* preview) {
    shown = preview->ShownPages();
    twoChecked = preview->PagesSideBySide() == 2 && preview->Action("twoPages")->isChecked();
    preview->Action("onePage")->trigger();
    preview->reject();
  });
  frame->Action(MainAction::PrintPreview)->trigger();
  EXPECT_TRUE(twoChecked);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].first, 1);
  EXPECT_EQ(shown[1].first, 2);
  EXPECT_EQ(shown[0].second.top(), shown[1].second.top());
  EXPECT_GT(shown[1].second.left(), shown[0].second.right());

  WhenModal<veltrin::PrintPreviewDialog>([&](veltrin::PrintPreviewDialog* preview) {
    shown = preview->ShownPages();
    twoChecked = preview->Action("twoPages")->isChecked();
    preview->reject();
  });
  frame->Action(MainAction::PrintPreview)->trigger();
  EXPECT_FALSE(twoChecked);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, 1);
}

// Writes the window with the sample database to VELTRIN_SCREENSHOT when that is set (run under
// Xvfb with QT_QPA_PLATFORM=xcb for real fonts).
TEST_F(WindowTest, Screenshot) {
  const QByteArray target = qgetenv("VELTRIN_SCREENSHOT");
  if (target.isEmpty()) GTEST_SKIP() << "VELTRIN_SCREENSHOT not set";
  OpenDemo();
  ShowAllChannels();
  ClickIntoList();
  SelectRows({2});
  frame->resize(1100, 620);
  QTest::qWait(200);
  EXPECT_TRUE(frame->grab().save(QString::fromLocal8Bit(target)));

  // And with the first satellite chosen in the tree, when VELTRIN_TREE_SCREENSHOT is set too.
  const QByteArray treeTarget = qgetenv("VELTRIN_TREE_SCREENSHOT");
  if (treeTarget.isEmpty()) return;
  Tree().setCurrentIndex(Tree().SatelliteIndex(0));
  Tree().expand(Tree().SatelliteIndex(0));
  SelectRows({0});
  QTest::qWait(200);
  EXPECT_TRUE(frame->grab().save(QString::fromLocal8Bit(treeTarget)));
}

}  // namespace
}  // namespace editortest
