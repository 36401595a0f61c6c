#pragma once

#include <map>
#include <string>

namespace gf {

// A process-wide collection of assets by name: filled once by the code that makes them, read by the
// front end.
template <class Asset>
class NamedLibrary {
  public:
    static void add(const std::string& name, Asset asset) { assets()[name] = std::move(asset); }
    static const Asset* find(const std::string& name) {
        auto it = assets().find(name);
        return it == assets().end() ? nullptr : &it->second;
    }
    static const std::map<std::string, Asset>& all() { return assets(); }
    static void clear() { assets().clear(); }

  private:
    static std::map<std::string, Asset>& assets() {
        static std::map<std::string, Asset> library;
        return library;
    }
};

}  // namespace gf
