#include "tests/translations/dialog_catalogue.h"

namespace translation_test {

std::vector<DialogCase> ChannelAndDocumentDialogs() { return {}; }

}  // namespace translation_test
