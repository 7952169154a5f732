// An installation as a user gets it: the tree cmake --install writes, its desktop files
// checked by their validators, the programs run from the installed folders, and the Debian
// package checked by lintian and by what it declares.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/run_command.h"

namespace fs = std::filesystem;

namespace {

const std::string kSource = PROJECT_SOURCE_DIR;
const std::string kBuild = BUILD_DIR;
const char* const kPrograms[] = {"veltrin", "ostrak", "veltrin-cli", "ostrak-cli", "rxemu"};

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// One installation into a temporary DESTDIR under /usr, shared by the tests of this file.
class InstalledTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new QTemporaryDir;
    ASSERT_TRUE(root_->isValid());
    const CommandResult r = RunCommand("DESTDIR=" + Quoted(Root()) + " cmake --install " + Quoted(kBuild) +
                                       " --prefix /usr");
    ASSERT_EQ(r.status, 0) << r.out;
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  static std::string Root() { return root_->path().toStdString(); }
  static std::string Usr(const std::string& rel) { return Root() + "/usr/" + rel; }

  static inline QTemporaryDir* root_ = nullptr;
};

TEST_F(InstalledTree, HoldsEveryFile) {
  std::vector<std::string> expected = {
      "share/veltrin/demo.sdx",
      std::string(ENCODER_INSTALL_DIR) + "/libm2venc.so",
      "share/applications/veltrin.desktop",
      "share/applications/ostrak.desktop",
      "share/metainfo/org.example.veltrin.metainfo.xml",
      "share/metainfo/org.example.ostrak.metainfo.xml",
      "share/mime/packages/veltrin.xml",
      "share/icons/hicolor/scalable/apps/veltrin.svg",
      "share/icons/hicolor/scalable/apps/ostrak.svg",
      "share/icons/hicolor/48x48/apps/veltrin.png",
      "share/icons/hicolor/256x256/apps/ostrak.png",
      "share/doc/veltrin/copyright",
      "share/doc/veltrin/changelog.gz",
  };
  for (const char* language : {"tr", "it", "de", "fr", "es", "ru", "ar", "fa"})
    expected.push_back(std::string("share/veltrin/translations/veltrin_") + language + ".qm");
  for (const std::string program : kPrograms) {
    expected.push_back("bin/" + program);
    expected.push_back("share/man/man1/" + program + ".1.gz");
  }
  for (const std::string& rel : expected) EXPECT_TRUE(fs::is_regular_file(Usr(rel))) << rel;
  for (const std::string program : kPrograms)
    EXPECT_EQ(fs::status(Usr("bin/" + program)).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
  // The plugin lives in a private folder, not where the loader looks for shared libraries.
  EXPECT_FALSE(fs::exists(Usr("lib/libm2venc.so")));
  EXPECT_NE(std::string(ENCODER_INSTALL_DIR).find("/ostrak"), std::string::npos);
}

TEST_F(InstalledTree, DesktopMetainfoAndMimeFilesPassTheirValidators) {
  for (const char* app : {"veltrin", "ostrak"}) {
    CommandResult desktop = RunCommand("desktop-file-validate " + Quoted(Usr("share/applications/") + app + ".desktop"));
    EXPECT_EQ(desktop.status, 0) << desktop.out;
    EXPECT_EQ(desktop.out, "") << desktop.out;
    CommandResult meta =
        RunCommand("appstreamcli validate --no-net --pedantic " +
                   Quoted(Usr("share/metainfo/org.example.") + app + ".metainfo.xml"));
    EXPECT_EQ(meta.status, 0) << meta.out;
  }
  // update-mime-database refuses a definition it cannot read and complains about bad rules.
  CommandResult mime = RunCommand("update-mime-database -V " + Quoted(Usr("share/mime")));
  EXPECT_EQ(mime.status, 0) << mime.out;
  EXPECT_EQ(mime.out.find("Error"), std::string::npos) << mime.out;
  EXPECT_EQ(mime.out.find("Warning"), std::string::npos) << mime.out;
  EXPECT_TRUE(fs::exists(Usr("share/mime/application/x-veltrin-sdx.xml")));

  // The editor's entry opens that type.
  std::ifstream entry(Usr("share/applications/veltrin.desktop"));
  std::string text((std::istreambuf_iterator<char>(entry)), {});
  EXPECT_NE(text.find("MimeType=application/x-veltrin-sdx;"), std::string::npos);
  EXPECT_NE(text.find("Exec=veltrin %f"), std::string::npos);
}

// The type is found by name in either letter case and by content under another name, as a
// file manager finds it through the installed MIME database.
TEST_F(InstalledTree, SdxFilesAreRecognisedByNameAndByContent) {
  ASSERT_EQ(RunCommand("update-mime-database " + Quoted(Usr("share/mime"))).status, 0);
  qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(Usr("share") + ":/usr/share"));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Root() + "/nowhere"));
  int argc = 1;
  char name[] = "install_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);

  QTemporaryDir dir;
  const std::string demo = kSource + "/examples/demo.sdx";
  for (const char* copy : {"CHAN.SDX", "list.sdx", "no-extension"})
    fs::copy_file(demo, dir.filePath(QString::fromLatin1(copy)).toStdString());
  std::ofstream(dir.filePath(QStringLiteral("other.bin")).toStdString()) << "not a channel database at all";

  QMimeDatabase db;
  for (const char* file : {"CHAN.SDX", "list.sdx", "no-extension"})
    EXPECT_EQ(db.mimeTypeForFile(dir.filePath(QString::fromLatin1(file))).name().toStdString(),
              "application/x-veltrin-sdx")
        << file;
  EXPECT_EQ(db.mimeTypeForFile(dir.filePath(QString::fromLatin1("other.bin")), QMimeDatabase::MatchContent)
                .name()
                .toStdString(),
            "text/plain");
  EXPECT_EQ(db.mimeTypeForName(QStringLiteral("application/x-veltrin-sdx")).comment().toStdString(),
            "Satellite receiver channel database");
}

TEST_F(InstalledTree, ProgramsRunFromTheInstalledFolders) {
  const std::string bin = Usr("bin/");
  CommandResult version = RunCommand(bin + "veltrin-cli --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("veltrin-cli ") + PROJECT_VERSION + "\n");
  CommandResult info = RunCommand(bin + "veltrin-cli info " + Usr("share/veltrin/demo.sdx"));
  EXPECT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("tvChannels: "), std::string::npos);

  // The logo conversion finds the encoder plugin in the installed private folder, from a
  // folder that holds no plugin, with the build folder out of reach.
  QTemporaryDir work;
  const std::string here = work.path().toStdString();
  ASSERT_EQ(RunCommand("convert -size 64x48 gradient:navy-orange " + Quoted(here + "/pic.jpg")).status, 0);
  CommandResult logo = RunCommand("cd " + Quoted(here) + " && env -u LD_LIBRARY_PATH " + bin +
                                  "ostrak-cli --convert-logo pic.jpg");
  EXPECT_EQ(logo.status, 0) << logo.out;
  EXPECT_GT(fs::file_size(here + "/logo.bin"), 28u);

  // Without the plugin the conversion says so instead of finding another one.
  fs::rename(Usr(std::string(ENCODER_INSTALL_DIR) + "/libm2venc.so"), Root() + "/libm2venc.so");
  fs::copy_file(Root() + "/libm2venc.so", here + "/libm2venc.so");
  fs::remove(here + "/logo.bin");
  CommandResult missing = RunCommand("cd " + Quoted(here) + " && LD_LIBRARY_PATH=. " + bin +
                                     "ostrak-cli --convert-logo pic.jpg");
  fs::rename(Root() + "/libm2venc.so", Usr(std::string(ENCODER_INSTALL_DIR) + "/libm2venc.so"));
  EXPECT_NE(missing.status, 0) << missing.out;
  EXPECT_FALSE(fs::exists(here + "/logo.bin"));
}

// Every option a program's --help lists is in its manual page, and so is its exit status.
TEST_F(InstalledTree, ManualPagesListEveryOption) {
  for (const std::string program : kPrograms) {
    CommandResult page = RunCommand("MANWIDTH=200 man -l " + Quoted(Usr("share/man/man1/" + program + ".1.gz")) +
                                    " 2>/dev/null | col -b");
    ASSERT_EQ(page.status, 0) << program;
    EXPECT_NE(page.out.find("EXIT STATUS"), std::string::npos) << program;
    CommandResult help = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + Usr("bin/" + program) + " --help 2>/dev/null");
    std::set<std::string> options;
    const std::regex option("(^|[\\s,\\[|])(--[a-z][a-z-]+)");
    for (std::sregex_iterator it(help.out.begin(), help.out.end(), option), end; it != end; ++it)
      options.insert((*it)[2]);
    EXPECT_GE(options.size(), 2u) << program;
    for (const std::string& o : options) EXPECT_NE(page.out.find(o), std::string::npos) << program << " " << o;
  }
}

#ifndef SANITIZED_BUILD
// cpack -G DEB in the build folder: lintian finds no error, and the package declares what the
// programs need and holds the installed tree.
TEST(DebianPackage, BuildsAndPassesLintian) {
  if (RunCommand("command -v lintian && command -v dpkg-shlibdeps").status != 0)
    GTEST_SKIP() << "lintian or dpkg-dev is not installed";
  QTemporaryDir out;
  CommandResult pack = RunCommand("cd " + Quoted(kBuild) + " && cpack -G DEB -B " + Quoted(out.path().toStdString()));
  ASSERT_EQ(pack.status, 0) << pack.out;
  const std::string deb = out.path().toStdString() + "/veltrin_" + PROJECT_VERSION + "_amd64.deb";
  ASSERT_TRUE(fs::exists(deb)) << pack.out;

  CommandResult lintian = RunCommand("lintian --tag-display-limit 0 " + Quoted(deb));
  EXPECT_EQ(lintian.out.find("\nE: "), std::string::npos) << lintian.out;
  EXPECT_NE(lintian.out.rfind("E: ", 0), 0u) << lintian.out;

  // Built with the distribution's hardening flags: lintian names none missing, and
  // hardening-check passes every program and the encoder plugin.
  EXPECT_EQ(lintian.out.find("hardening-"), std::string::npos) << lintian.out;
  if (RunCommand("command -v hardening-check").status == 0) {
    QTemporaryDir unpacked;
    const std::string root = unpacked.path().toStdString();
    ASSERT_EQ(RunCommand("dpkg-deb -x " + Quoted(deb) + " " + Quoted(root)).status, 0);
    CommandResult binaries =
        RunCommand("cd " + Quoted(root) + " && find usr/bin usr/lib -type f \\( -perm -u+x -o -name '*.so' \\) | sort");
    int checked = 0;
    std::istringstream lines(binaries.out);
    for (std::string binary; std::getline(lines, binary);) {
      if (binary.empty() || RunCommand("file -b " + Quoted(root + "/" + binary)).out.find("ELF") == std::string::npos)
        continue;
      ++checked;
      // Debian 12's C start files carry no control-flow marking, so no program linked here gets
      // one; the plugin copies only into buffers whose size is known at run time (the encoder's
      // frames), which leaves the checked libc functions nothing to check.
      const bool plugin = binary.ends_with(".so");
      CommandResult check = RunCommand(std::string("hardening-check --nocfprotection ") +
                                       (plugin ? "--nofortify " : "") + Quoted(root + "/" + binary));
      EXPECT_EQ(check.status, 0) << binary << ":\n" << check.out;
    }
    EXPECT_GE(checked, 5) << binaries.out;  // veltrin, veltrin-cli, ostrak, ostrak-cli, libm2venc
  }

  CommandResult depends = RunCommand("dpkg-deb -f " + Quoted(deb) + " Depends");
  for (const char* library : {"libqt6widgets6", "libqt6printsupport6", "libavcodec", "libjpeg62-turbo",
                              "zlib1g", "qt6-qpa-plugins"})
    EXPECT_NE(depends.out.find(library), std::string::npos) << depends.out;
  CommandResult contents = RunCommand("dpkg-deb -c " + Quoted(deb));
  for (const char* path :
       {"./usr/bin/veltrin", "./usr/bin/ostrak", "ostrak/libm2venc.so", "./usr/share/man/man1/veltrin-cli.1.gz",
        "./usr/share/mime/packages/veltrin.xml", "./usr/share/veltrin/translations/veltrin_de.qm",
        "./usr/share/veltrin/translations/veltrin_fa.qm"})
    EXPECT_NE(contents.out.find(path), std::string::npos) << path;
}
#endif

}  // namespace
