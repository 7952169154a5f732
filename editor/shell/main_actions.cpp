/*
 * Gives each MainAction its objectName from a table indexed by the enum's value, so New (0) gives
 * "new" and Open (1) gives "open".
 */
#include "editor/shell/main_actions.h"

#include <iterator>

namespace veltrin {

namespace {

// In the order of MainAction.
constexpr const char* kNames[] = {
    "new",           "open",        "close",        "save",           "saveAs",        "export",
    "print",         "printPreview", "printSetup",  "exit",           "receive",       "send",
    "restoreBackup", "compareWith", "addChannel",   "editChannel",    "deleteChannel", "swapChannel",
    "moveChannel",   "sortAZ",      "sortZA",       "sortTransponder", "sortSatellite", "showInfo",
    "findDuplicates", "tv",         "radio",        "about",          "undo",          "redo",
    "orderLikeList", "find",        "nextPane",     "previousPane",
};
// Catches a missing or extra name when compiling, but not two names in the wrong order.
static_assert(std::size(kNames) == kMainActionCount, "one name per action");

}  // namespace

const char* ActionName(MainAction action) { return kNames[static_cast<std::size_t>(action)]; }

}  // namespace veltrin
