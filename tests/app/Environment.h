#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gf {

// Sets variables for this test's children, and puts back what was there.
class Environment {
  public:
    void set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~Environment() {
        for (const auto& [name, value] : _saved)
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> _saved;
};

}  // namespace gf
