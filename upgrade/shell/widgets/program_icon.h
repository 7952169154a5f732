// The upgrade tool's icon, drawn rather than loaded so that the program needs no resources.
#pragma once

#include <QIcon>

namespace upgrade {

QIcon ProgramIcon();

}  // namespace upgrade
