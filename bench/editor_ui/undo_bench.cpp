// Undo and Redo in the editor's window (offscreen) over a full database: the database
// restored, the satellite tree (100 satellites, 4000 transponders) and the list of 6100 rows
// brought up to date, the touched row selected and the events that follow handled.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/editor_ui/window_fixture.h"
#include "editor/satellites/widgets/left_view.h"

using namespace veltrin;

namespace {

// The window after deleting one channel while "Channel List" is selected: one step to undo.
struct UndoFixture : benchui::WindowFixture {
  UndoFixture() {
    doc.ResetHistory();
    frame.LeftView()->DatabaseOpened();
    frame.LeftView()->setCurrentIndex(frame.LeftView()->RootIndex(CLeftView::kChannelList));
    frame.ListView()->SelectRows({5});
    frame.ListView()->OnDeleteChannel();
    QApplication::processEvents();
  }
  // What Edit > Undo and Edit > Redo do, and the events that follow.
  void Step(bool undo) {
    if (undo)
      doc.Undo();
    else
      doc.Redo();
    QApplication::processEvents();
  }
};

void TimeStep(benchmark::State& state, bool undo) {
  UndoFixture f;
  for (auto _ : state) {
    if (!undo) {
      state.PauseTiming();
      f.Step(true);
      state.ResumeTiming();
    }
    f.Step(undo);
    if (undo) {
      state.PauseTiming();
      f.Step(false);
      state.ResumeTiming();
    }
  }
  state.counters["rows"] = f.frame.ListView()->Listing().RowCount();
}

void BM_WindowUndo(benchmark::State& state) { TimeStep(state, true); }
void BM_WindowRedo(benchmark::State& state) { TimeStep(state, false); }

BENCHMARK(BM_WindowUndo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowRedo)->Unit(benchmark::kMillisecond);

}  // namespace
