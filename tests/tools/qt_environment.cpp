// The generator draws text, which needs the program's one Qt application:
// every tools test runs with it.
#include <gtest/gtest.h>

#include "tests/support/qt_app.h"

namespace {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { testApp(); }
};

[[maybe_unused]] const bool qtEnvironment = (::testing::AddGlobalTestEnvironment(new QtEnvironment), true);

}  // namespace
