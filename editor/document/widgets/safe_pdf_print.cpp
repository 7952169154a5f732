#include "editor/document/widgets/safe_pdf_print.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <cerrno>
#include <cstring>
#include <memory>

#include "common/prompts.h"
#include "files/atomic_file.h"

namespace veltrin {
namespace {

off_t FileSize(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? st.st_size : -1;
}

bool DiskIsFull(int fd) {
  struct statvfs fs {};
  return ::fstatvfs(fd, &fs) == 0 && fs.f_bavail == 0;
}

// A PDF file that was written to its end closes with the "%%EOF" marker; one cut short by a full
// disk does not.
bool EndsLikeAPdf(int fd) {
  const off_t size = FileSize(fd);
  if (size < 8) return false;
  char tail[32] = {};
  const off_t length = std::min<off_t>(size, sizeof tail);
  if (::pread(fd, tail, static_cast<std::size_t>(length), size - length) != length) return false;
  return std::string(tail, static_cast<std::size_t>(length)).find("%%EOF") != std::string::npos;
}

std::string IncompleteReason(int fd) {
  if (DiskIsFull(fd)) return std::strerror(ENOSPC);
  return QT_TRANSLATE_NOOP("PrintRunner",
                           "the file was cut short while it was written (is the disk full or a size limit set?)");
}

// Qt's PDF engine stays broken after a write failed (later jobs on the same printer write
// nothing), so each PDF job runs on a printer of its own with the user's choices.
std::unique_ptr<QPrinter> PdfPrinterLike(const QPrinter& from, const QString& output) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(output);
  printer->setPageLayout(from.pageLayout());
  printer->setResolution(from.resolution());
  printer->setPrintRange(from.printRange());
  printer->setFromTo(from.fromPage(), from.toPage());
  printer->setColorMode(from.colorMode());
  printer->setFullPage(from.fullPage());
  printer->setCopyCount(from.copyCount());
  printer->setCollateCopies(from.collateCopies());
  printer->setPageOrder(from.pageOrder());
  printer->setPdfVersion(from.pdfVersion());
  printer->setDocName(from.docName());
  printer->setCreator(from.creator());
  return printer;
}

}  // namespace

PrintOutcome PrintSafely(QPrinter& printer, const std::function<bool(QPrinter&)>& print) {
  const QString target = printer.outputFileName();
  if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) {
    if (print(printer)) return {};
    return {false, QT_TRANSLATE_NOOP("PrintRunner", "the pages could not be printed")};
  }

  files::AtomicFile file(QFile::encodeName(target).toStdString());
  errno = 0;
  if (!file.Open()) return {false, std::strerror(errno ? errno : EIO)};
  const std::unique_ptr<QPrinter> pdf = PdfPrinterLike(printer, QString::fromStdString(file.WritablePath()));
  const bool printed = print(*pdf);
  // What the job set on its printer (the print resolution) is the user's printer's now, as if
  // it had printed there.
  printer.setResolution(pdf->resolution());
  if (!printed) return {false, QT_TRANSLATE_NOOP("PrintRunner", "the pages could not be drawn")};
  // A job without pages (an empty list, a page range past the end) opens no file: nothing to
  // replace the earlier file with.
  if (FileSize(file.Descriptor()) == 0 && !DiskIsFull(file.Descriptor())) return {};
  if (!EndsLikeAPdf(file.Descriptor())) return {false, IncompleteReason(file.Descriptor())};
  errno = 0;
  if (!file.Commit()) return {false, std::strerror(errno ? errno : EIO)};
  return {};
}

void ReportPrintOutcome(Prompts& prompts, const QPrinter& printer, const PrintOutcome& outcome) {
  if (outcome.ok) return;
  // The reasons of PrintSafely are looked up here; the system's own are shown as they are.
  const QString reason = QCoreApplication::translate("PrintRunner", outcome.reason.c_str());
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    prompts.messageWithDetail(QCoreApplication::translate("PrintRunner", "The PDF file %1 was not written: %2.")
                                  .arg(printer.outputFileName(), reason)
                                  .toStdString(),
                              QCoreApplication::translate("PrintRunner",
                                                          "An earlier file of that name is unchanged. Free some space "
                                                          "or choose another folder, then print again.")
                                  .toStdString(),
                              "", PromptIcon::Exclamation);
    return;
  }
  prompts.messageWithDetail(
      QCoreApplication::translate("PrintRunner", "Printing failed: %1.").arg(reason).toStdString(),
      QCoreApplication::translate("PrintRunner", "Check the printer, then print again.").toStdString(), "",
      PromptIcon::Exclamation);
}

}  // namespace veltrin
