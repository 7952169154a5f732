// Printing the tree: the walk from node to node over collapsed and expanded nodes, the page
// arithmetic, the printed pages (read back from a PDF) and the routing of Print Preview to
// the tree while the tree pane is active.
#include <QPrinter>
#include <cstdio>

#include "editor/document/widgets/print_preview.h"
#include "editor/document/widgets/print_resolution.h"
#include "editor/satellites/widgets/tree_printer.h"
#include "tests/support/editor_window_test.h"
#include "tests/support/run_command.h"

namespace {

using editortest::Text;
using veltrin::CLeftView;
using veltrin::NextPrintedNode;
using veltrin::TreePrinter;

class TreePrinting : public editortest::WindowTest {
 protected:
  std::vector<std::string> Walk(QModelIndex from) {
    std::vector<std::string> texts;
    for (QModelIndex node = from; node.isValid() && texts.size() < 10000; node = NextPrintedNode(Tree(), node))
      texts.push_back(Text(node));
    return texts;
  }
  std::string PdfText(QPrinter& printer) {
    const std::string path = printer.outputFileName().toStdString();
    CommandResult run = RunCommand("pdftotext -layout '" + path + "' -");
    EXPECT_EQ(run.status, 0) << run.out;
    return run.out;
  }
  void PdfPrinter(QPrinter& printer, const char* name) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QString::fromLatin1(name)));
  }
};

TEST(TreePrintLayout, RowsPerPageAndPageCount) {
  EXPECT_EQ(veltrin::TreeRowsPerPage(14031, 20), (14031 / 20) / 4 - 9);
  EXPECT_EQ(veltrin::TreeRowsPerPage(3508, 18), 39);
  EXPECT_EQ(veltrin::TreeRowsPerPage(100, 20), 1);  // a tiny page still advances
  EXPECT_EQ(veltrin::TreeRowsPerPage(1000, 0), 1);
  EXPECT_EQ(veltrin::TreePrintPageCount(0, 39), 0);
  EXPECT_EQ(veltrin::TreePrintPageCount(39, 39), 1);
  EXPECT_EQ(veltrin::TreePrintPageCount(40, 39), 2);
}

TEST_F(TreePrinting, TheWalkFollowsTheExpansionAndEndsAfterTheLastSatellitesLastChild) {
  // Closed database: the six nodes.
  EXPECT_EQ(Walk(Tree().model()->index(0, 0)).size(), 6u);

  OpenDemo();
  const int satellites = Db().satelliteCount;
  // "Antenna" expanded, satellites collapsed.
  std::vector<std::string> expected = {"All Services", "Antenna"};
  for (int s = 0; s < satellites; ++s) expected.push_back(Text(Sat(s)));
  for (const char* root : {"Channel List", "FAV List", "Parental Control", "Other Setting"}) expected.push_back(root);
  EXPECT_EQ(Walk(Tree().model()->index(0, 0)), expected);

  // A collapsed "Antenna" hides its satellites; an expanded "FAV List" shows its groups.
  Tree().setExpanded(Root(CLeftView::kAntenna), false);
  Tree().setExpanded(Root(CLeftView::kFavList), true);
  std::vector<std::string> walked = Walk(Tree().model()->index(0, 0));
  EXPECT_EQ(walked.size(), 6u + chdb::kFavGroupCount);
  EXPECT_EQ(walked[4], "Movie");
  EXPECT_EQ(walked.back(), "Other Setting");

  // An expanded satellite in the middle goes on with the next satellite after its last child.
  Tree().setExpanded(Root(CLeftView::kAntenna), true);
  Tree().setExpanded(Sat(1), true);
  walked = Walk(Sat(1));
  EXPECT_EQ(walked[1], Text(Tp(1, 0)));
  EXPECT_EQ(walked[Children(Sat(1))], Text(Tp(1, Children(Sat(1)) - 1)));
  EXPECT_EQ(walked[Children(Sat(1)) + 1], Text(Sat(2)));

  // After the last child of the expanded last satellite the printout ends.
  QModelIndex last = Sat(satellites - 1);
  Tree().setExpanded(last, true);
  walked = Walk(Tree().model()->index(0, 0));
  EXPECT_EQ(walked.back(), Text(Tp(satellites - 1, Children(last) - 1)));
  EXPECT_EQ(std::count(walked.begin(), walked.end(), "Channel List"), 0);
}

TEST_F(TreePrinting, PagesCarryTitleNumberAndTheNodesAsShown) {
  OpenDemo();
  // Every satellite but the last expanded: several pages, and the walk reaches the groups.
  Tree().setExpanded(Root(CLeftView::kFavList), true);
  const int satellites = Db().satelliteCount;
  int transponders = 0;
  for (int s = 0; s + 1 < satellites; ++s) {
    Tree().setExpanded(Sat(s), true);
    transponders += Children(Sat(s));
  }
  QApplication::processEvents();

  QPrinter printer;
  PdfPrinter(printer, "tree.pdf");
  veltrin::UsePrintResolution(printer);
  TreePrinter job(Tree());
  job.Begin(printer);
  const int rowHeight = Tree().visualRect(Tree().model()->index(0, 0)).height();
  EXPECT_EQ(job.RowHeight(), rowHeight);
  EXPECT_EQ(job.RowsPerPage(), (printer.height() / rowHeight) / 4 - 9);
  const int rows = 6 + satellites + transponders + chdb::kFavGroupCount;
  EXPECT_EQ(job.RowCount(), rows);
  EXPECT_EQ(job.PageCount(), (rows + job.RowsPerPage() - 1) / job.RowsPerPage());
  ASSERT_GE(job.PageCount(), 2);
  ASSERT_EQ(job.PageStarts().size(), static_cast<std::size_t>(job.PageCount()));
  EXPECT_EQ(job.PageStarts()[0], Tree().model()->index(0, 0));
  // Page 2 starts where the walk is after a full page.
  QModelIndex node = Tree().model()->index(0, 0);
  for (int i = 0; i < job.RowsPerPage(); ++i) node = NextPrintedNode(Tree(), node);
  EXPECT_EQ(job.PageStarts()[1], node);
  EXPECT_TRUE(job.NodeFont().bold());

  ASSERT_TRUE(job.Print(printer));
  const std::string text = PdfText(printer);
  EXPECT_NE(text.find("Satellite Tree"), std::string::npos);
  for (int page = 1; page <= job.PageCount(); ++page)
    EXPECT_NE(text.find("PAGE " + std::to_string(page)), std::string::npos) << page;
  for (const std::string& expected : {Text(Sat(0)), Text(Tp(0, 0)), Text(Tp(0, Children(Sat(0)) - 1)),
                                      std::string("Kids"), std::string("Other Setting")})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // The collapsed last satellite's transponders are not printed.
  EXPECT_NE(text.find(Text(Sat(satellites - 1))), std::string::npos);
  EXPECT_EQ(text.find(Text(Tp(satellites - 1, 0)).substr(3)), std::string::npos);
}

TEST_F(TreePrinting, PrintPreviewPrintsTheTreeWhileTheTreePaneIsActive) {
  OpenDemo();
  Tree().setExpanded(Sat(0), true);
  Tree().setExpanded(Sat(1), true);
  QApplication::processEvents();
  Tree().setFocus();
  QApplication::processEvents();
  ASSERT_FALSE(frame->ListIsActive());

  // A printer at screen resolution: the tree prints at the editor's print resolution.
  QPrinter printer;
  PdfPrinter(printer, "preview.pdf");
  Tree().SetPrinter(&printer);
  TreePrinter job(Tree());
  QPrinter laidOut;
  veltrin::UsePrintResolution(laidOut);
  job.Begin(laidOut);
  ASSERT_GE(job.PageCount(), 2);

  int previewPages = -1;
  editortest::WhenModal<veltrin::PrintPreviewDialog>([&](veltrin::PrintPreviewDialog* preview) {
    previewPages = preview->PageCount();
    preview->reject();
  });
  ASSERT_TRUE(frame->Action(veltrin::MainAction::PrintPreview)->isEnabled());
  frame->Action(veltrin::MainAction::PrintPreview)->trigger();
  EXPECT_EQ(previewPages, job.PageCount());

  // Print without the dialog: the same pages in the file.
  Tree().OnPrint(false);
  CommandResult info = RunCommand("pdfinfo '" + printer.outputFileName().toStdString() + "'");
  const std::size_t pages = info.out.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info.out;
  EXPECT_EQ(std::stoi(info.out.substr(pages + 6)), job.PageCount());
  EXPECT_EQ(printer.resolution(), veltrin::kPrintDpi);
  EXPECT_NE(PdfText(printer).find(Text(Tp(1, 0))), std::string::npos);
}

}  // namespace
