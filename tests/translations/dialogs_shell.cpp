#include "tests/translations/dialog_catalogue.h"

namespace translation_test {

std::vector<DialogCase> ShellDialogs() { return {}; }

}  // namespace translation_test
