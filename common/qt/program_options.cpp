/*
 * Sorts out the command line in two stages around the creation of QApplication. AnswerCommandLine
 * first scans the raw arguments, and an ordinary start passes without any Qt object; everything
 * else goes to a full parser under a temporary QCoreApplication, which prints help, version or a
 * refusal. FileArguments runs after QApplication has removed its own options and parses what is
 * left. Both build the same Parser, so they agree on what counts as an option.
 */
#include "common/qt/program_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace common {
namespace {

// Options that QGuiApplication and QApplication take out of the arguments themselves.
constexpr const char* kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "display",         "style",    "stylesheet",
    "name",     "qmljsdebugger",      "fontengine",    "dialogs"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

bool IsOneOf(std::string_view name, const auto& list) {
  for (const char* entry : list)
    if (name == entry) return true;
  return false;
}

// Whether the arguments hold only Qt's options and at most the allowed number of files, so
// that QApplication can be started without asking the parser.
bool OnlyQtOptionsAndFiles(int argc, char** argv, int maxFiles) {
  int files = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // What follows "--" is no option whatever its form, which is left to the parser.
    if (arg == "--") return false;
    // A lone "-" and an empty argument count as files, as they do for the parser.
    if (arg.size() < 2 || arg[0] != '-') {
      ++files;
      continue;
    }
    // One or two dashes are taken off, so "-style" and "--style" both give "style".
    std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
    const size_t equals = name.find('=');
    const bool hasValue = equals != std::string_view::npos;
    // Without '=' equals is npos, and substr keeps the whole name.
    name = name.substr(0, equals);
    if (IsOneOf(name, kQtOptionsWithValue)) {
      // Steps over a value given as the next argument, so "-style fusion list.sdx" counts one
      // file, not two. With '=' the value is in the same argument.
      if (!hasValue) ++i;
    } else if (!IsOneOf(name, kQtFlags)) {
      // Help, version and unknown options all end here and go to the parser.
      return false;
    }
  }
  return files <= maxFiles;
}

// QCoreApplication leaves these options in the arguments, so the parser has to know them or it
// would refuse them. The value name is what makes an option of the first list expect a value. They
// are hidden because the description in Parser mentions them in one sentence.
void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The options are members so that the caller can ask isSet with the same objects. They are
// initialised before the constructor's body, which adds them to the parser.
struct Parser {
  QCommandLineParser parser;
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Show the version and exit.")};

  explicit Parser(const ProgramInfo& info) {
    // Qt's options are single-dash words ("-platform"), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(info.summary) +
                                     QStringLiteral("\n\nQt's standard options (-platform, -style, -reverse, "
                                                    "-qwindowgeometry and others) are accepted as well."));
    parser.addOption(help);
    parser.addOption(version);
    AddQtOptions(parser);
    if (info.fileArgument)
      parser.addPositionalArgument(QString::fromUtf8(info.fileArgument), QString::fromUtf8(info.fileDescription),
                                   QStringLiteral("[%1]").arg(QString::fromUtf8(info.fileArgument)));
  }
};

// Returns the exit status, so that a caller can print and return in one statement.
int Refuse(const ProgramInfo& info, const QString& what) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", info.name, what.toLocal8Bit().constData(),
               info.name);
  return 1;
}

// The parser names an unknown option without its dashes ("bogus"); the message names it as
// it was typed ("--bogus", "-bogus"), without a value given with '='.
QString ParseError(const QCommandLineParser& parser, int argc, char** argv) {
  const QStringList unknown = parser.unknownOptionNames();
  // Other errors, such as a missing value, have no unknown name and keep Qt's own text.
  if (unknown.isEmpty()) return parser.errorText();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg.size() < 2 || arg[0] != '-') continue;
    // For "--bogus=3" typed is "--bogus" and name is "bogus"; name is compared and typed is shown.
    const std::string_view typed = arg.substr(0, arg.find('='));
    const std::string_view name = typed.substr(typed[1] == '-' ? 2 : 1);
    if (QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size())) == unknown.first())
      return QStringLiteral("Unknown option '%1'.")
          .arg(QString::fromLocal8Bit(typed.data(), static_cast<qsizetype>(typed.size())));
  }
  return parser.errorText();
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv, const ProgramInfo& info) {
  const int maxFiles = info.fileArgument ? 1 : 0;
  if (OnlyQtOptionsAndFiles(argc, argv, maxFiles)) return std::nullopt;

  // A core application only: enough for the parser, no window system needed.
  QCoreApplication core(argc, argv);
  Parser p(info);
  // parse only reports its result, where process would print and exit by itself.
  if (!p.parser.parse(QCoreApplication::arguments())) return Refuse(info, ParseError(p.parser, argc, argv));
  // Help comes before version, and both before the count of files, so "--help a b" still shows the
  // help.
  if (p.parser.isSet(p.help)) {
    QString text = p.parser.helpText();
    // The usage line names the program as it is installed, not the path it was started by.
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    text.replace(0, end, QStringLiteral("Usage: %1 [options]%2")
                             .arg(QString::fromUtf8(info.name),
                                  info.fileArgument ? QStringLiteral(" [%1]").arg(QString::fromUtf8(info.fileArgument))
                                                    : QString()));
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (p.parser.isSet(p.version)) {
    std::printf("%s %s\n", info.name, PROJECT_VERSION);
    return 0;
  }
  const QStringList files = p.parser.positionalArguments();
  // The message names the first argument too many: with one file allowed, that is files.at(1), the
  // second.
  if (files.size() > maxFiles)
    return Refuse(info, maxFiles == 0 ? QStringLiteral("unexpected argument '%1'; %2 takes no file")
                                            .arg(files.first(), QString::fromUtf8(info.name))
                                      : QStringLiteral("unexpected argument '%1'; give one file to open")
                                            .arg(files.at(maxFiles)));
  return std::nullopt;
}

QStringList FileArguments(const ProgramInfo& info) {
  Parser p(info);
  // The result is not looked at, since AnswerCommandLine has refused bad arguments before this
  // point.
  p.parser.parse(QCoreApplication::arguments());
  return p.parser.positionalArguments();
}

}  // namespace common
