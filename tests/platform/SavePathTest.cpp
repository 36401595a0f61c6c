/*
 * Checks which folder defaultSavePath picks from XDG_DATA_HOME and HOME, and that it throws when
 * neither is absolute.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/SavePath.h"
#include "platform/SaveStoreError.h"

namespace gf {
namespace {

// Changes the process environment, so both variables are read when the fixture is constructed,
// before a test body can touch them, and put back in TearDown even after a failed expectation.
class SavePathTest : public ::testing::Test {
  protected:
    void TearDown() override {
        restore("XDG_DATA_HOME", _data);
        restore("HOME", _home);
    }
    // No value means the variable is removed, which is a different case from setting it to an
    // empty string.
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

  private:
    static std::optional<std::string> current(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) { set(name, value); }
    std::optional<std::string> _data = current("XDG_DATA_HOME");
    std::optional<std::string> _home = current("HOME");
};

TEST_F(SavePathTest, PrefersAnAbsoluteXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> data, home;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so "relative/data" leads to the folder
    // under HOME and is not resolved against the working directory.
    const Case cases[] = {
        {"/data", "/home/ada", "/data/goldforge/save.db"},
        {std::nullopt, "/home/ada", "/home/ada/.local/share/goldforge/save.db"},
        {"", "/home/ada", "/home/ada/.local/share/goldforge/save.db"},
        {"relative/data", "/home/ada", "/home/ada/.local/share/goldforge/save.db"},
    };
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.data);
        set("HOME", c.home);
        EXPECT_EQ(defaultSavePath(), c.expected) << c.data.value_or("(unset)");
    }
}

TEST_F(SavePathTest, WithNoAbsoluteFolderAtAllItRefusesRatherThanGuess) {
    set("XDG_DATA_HOME", std::nullopt);
    set("HOME", "relative/home");
    EXPECT_THROW(defaultSavePath(), SaveStoreError);
}

}  // namespace
}  // namespace gf
