// The registry of the run's screens: made from the program's catalogue in
// its order, found by name from any folder, gone when a screen is.
#include "platform/form_registry.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/form.h"

#include "tests/support/qt_app.h"

namespace {

// Feeds FormRegistry a small catalogue whose factory function yields a maker for some names and
// null for the rest, then checks which names were created and what the lookups return. Each test
// starts with an empty registry and must set the catalogue before createAll has anything to make.
// One test covers creation, the other replacement, deletion from outside and clearing.
class Screen : public Form {
public:
    explicit Screen(GameDisplay* d) : Form(Kind::Page, QSize(800, 600), d) {}
};

constexpr std::array<std::string_view, 4> Order{"F_A", "F_B", "F_C", "F_D"};

Form* makeScreen(GameDisplay* d) { return new Screen(d); }
// This build has B and D only.
FormFactory factoryOf(std::string_view name) { return name == "F_B" || name == "F_D" ? &makeScreen : nullptr; }

class FormRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before a widget is constructed, so this call precedes
        // the display.
        testApp();
        display = std::make_unique<GameDisplay>();
    }
    std::unique_ptr<GameDisplay> display;
    FormRegistry registry;
};

TEST_F(FormRegistryTest, MakesTheCataloguesScreensInItsOrder) {
    registry.createAll(display.get());
    EXPECT_TRUE(registry.createdNames().empty());  // no catalogue: nothing

    registry.setCatalogue({Order, &factoryOf});
    registry.createAll(display.get());
    EXPECT_EQ(registry.createdNames(), (std::vector<std::string>{"F_B", "F_D"}));
    EXPECT_EQ(registry.find("F_A"), nullptr);
    EXPECT_FALSE(registry.has("F_C"));
    // Asserted rather than expected, because the next check dereferences the pointer.
    ASSERT_NE(registry.find("F_D"), nullptr);
    EXPECT_FALSE(registry.find("F_D")->isShown());
    EXPECT_EQ(registry.as<Form>("F_B"), registry.find("F_B"));
}

TEST_F(FormRegistryTest, AddedScreensAndScreensThatAreGone) {
    registry.setCatalogue({Order, &factoryOf});
    registry.createAll(display.get());
    auto* own = new Screen(display.get());
    // The replacement keeps F_B's place at the front of the names, while the new F_X goes to the
    // end.
    registry.add("F_B", own);  // replaces the one made
    registry.add("F_X", new Screen(display.get()));
    EXPECT_EQ(registry.find("F_B"), own);
    EXPECT_EQ(registry.createdNames(), (std::vector<std::string>{"F_B", "F_D", "F_X"}));
    // The form is deleted without telling the registry, which must then answer null instead of a
    // dangling pointer.
    delete own;
    EXPECT_EQ(registry.find("F_B"), nullptr);
    EXPECT_EQ(registry.createdNames(), (std::vector<std::string>{"F_D", "F_X"}));
    registry.clear();
    EXPECT_EQ(registry.find("F_X"), nullptr);
}

}  // namespace
