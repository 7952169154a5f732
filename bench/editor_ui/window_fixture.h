// The editor's window offscreen over a full database (6100 TV channels on 4000 transponders
// of 100 satellites), listing all its channels.
#pragma once

#include <QApplication>

#include "bench/support/full_database.h"
#include "editor/channels/widgets/chanvel_view.h"
#include "editor/document/chanvel_doc.h"
#include "editor/shell/main_frame.h"

namespace benchui {

struct WindowFixture {
  WindowFixture() : doc(prompts), frame(doc) {
    benchdb::FillFullDatabase(doc.db());
    frame.show();
    frame.ListView()->ListChannels(veltrin::ListFilter::All());
    QApplication::processEvents();
  }
  benchdb::YesPrompts prompts;
  veltrin::CChanvelDoc doc;
  veltrin::CMainFrame frame;
};

}  // namespace benchui
