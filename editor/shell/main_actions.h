// The commands of the main window's menus, toolbar and keys, created once by the frame and
// reached through this enum (CMainFrame::Action). Each action's objectName is its name here.
#pragma once

#include <cstddef>

namespace veltrin {

enum class MainAction {
  New,
  Open,
  Close,
  Save,
  SaveAs,
  Export,
  Print,
  PrintPreview,
  PrintSetup,
  Exit,
  Receive,
  Send,
  RestoreBackup,
  CompareWith,
  AddChannel,
  EditChannel,
  DeleteChannel,
  SwapChannel,
  MoveChannel,
  SortAZ,
  SortZA,
  SortTransponder,
  SortSatellite,
  ShowInfo,
  FindDuplicates,
  Tv,
  Radio,
  About,
  Undo,
  Redo,
  OrderLikeList,
  Find,
  NextPane,
  PreviousPane,
  Count
};

inline constexpr std::size_t kMainActionCount = static_cast<std::size_t>(MainAction::Count);

// The action's objectName: "new", "saveAs", "sortAZ", "orderLikeList", ...
const char* ActionName(MainAction action);

}  // namespace veltrin
