/*
 * Checks that a NoComposeTable points its environment variable at /dev/null while it lives and
 * then puts back what was there, be it a value or no variable at all.
 */
#include "platform/NoComposeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace gf {
namespace {

// Returns a copy, since a later setenv may invalidate the pointer from getenv, and keeps unset
// apart from empty.
std::optional<std::string> composeSetting() {
    const char* value = std::getenv(NoComposeTable::variable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Programs the game starts afterwards must see the player's setting, set or not.
TEST(NoComposeTableTest, PointsXlibAtAnEmptyTableOnlyWhileItLives) {
    // Saved so that the test leaves the process environment as it found it.
    const std::optional<std::string> outside = composeSetting();
    for (const std::optional<std::string>& players :
         {std::optional<std::string>(), std::optional<std::string>("/home/p/.XCompose")}) {
        if (players)
            setenv(NoComposeTable::variable, players->c_str(), 1);
        else
            unsetenv(NoComposeTable::variable);
        {
            NoComposeTable faster;
            EXPECT_EQ(composeSetting(), "/dev/null");
        }
        EXPECT_EQ(composeSetting(), players);
    }
    if (outside)
        setenv(NoComposeTable::variable, outside->c_str(), 1);
    else
        unsetenv(NoComposeTable::variable);
}

}  // namespace
}  // namespace gf
