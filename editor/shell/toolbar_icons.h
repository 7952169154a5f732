// The toolbar's twelve 16 x 15 images, drawn in code.
#pragma once

#include <QIcon>

namespace veltrin {

enum class ToolbarImage { New, Open, Save, Add, Edit, Move, Delete, About, SortAZ, SortZA, Tv, Radio };

inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;

QIcon ToolbarIcon(ToolbarImage image);
// The program's icon (a dish), for the window and the About box.
QIcon ProgramIcon();

}  // namespace veltrin
