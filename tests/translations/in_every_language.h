// A test run once in each of the windows' nine languages, with that language's translators
// installed for the test and English put back after it.
#pragma once

#include <gtest/gtest.h>

#include "common/qt/ui_language.h"
#include "tests/support/editor_window_test.h"

namespace translation_test {

class InEveryLanguage : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    editortest::App();
    ASSERT_TRUE(common::UseUiLanguage(QString::fromLatin1(GetParam())));
  }
  void TearDown() override { common::UseUiLanguage(QStringLiteral("en")); }
};

inline const auto kEveryLanguage = testing::Values("en", "tr", "it", "de", "fr", "es", "ru", "ar", "fa");

}  // namespace translation_test
