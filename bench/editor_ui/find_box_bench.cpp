// The window's work for one user action, offscreen, over a full database.
// One keystroke in the find box of the editor's window (offscreen) over a full table of 6100
// TV channels: the listing, the list model's reset, the column layout, the status bar's count
// and the events that follow, until the window is idle again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "bench/editor_ui/window_fixture.h"
#include "editor/channels/widgets/channel_find_box.h"
#include "editor/channels/widgets/chanvel_view.h"

using namespace veltrin;

namespace {

// One keystroke's change of the text, and everything it sets off.
struct WindowFixture : benchui::WindowFixture {
  void Type(const QString& text) {
    frame.FindBox()->setText(text);
    QApplication::processEvents();
  }
};

void TypeInTurn(benchmark::State& state, const QStringList& texts) {
  WindowFixture f;
  qsizetype next = 0;
  for (auto _ : state) {
    f.Type(texts[next]);
    next = (next + 1) % texts.size();
  }
  state.counters["rows"] = f.frame.ListView()->Listing().RowCount();
}

void BM_WindowFindKeystroke(benchmark::State& state) {
  TypeInTurn(state, {QStringLiteral("s"), QStringLiteral("sp"), QStringLiteral("spo"), QStringLiteral("sport"),
                     QStringLiteral("spor"), QStringLiteral("spo"), QStringLiteral("sp"), QStringLiteral("s"),
                     QString()});
}

// The heaviest keystroke: from one row back to all 6100 (the other change is not timed).
void BM_WindowFindClearedToAllRows(benchmark::State& state) {
  WindowFixture f;
  for (auto _ : state) {
    state.PauseTiming();
    f.Type(QStringLiteral("no such channel"));
    state.ResumeTiming();
    f.Type(QString());
  }
  state.counters["rows"] = f.frame.ListView()->Listing().RowCount();
}

BENCHMARK(BM_WindowFindKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowFindClearedToAllRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings of its own, so that the user's window layout and recent files stay as they are.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
