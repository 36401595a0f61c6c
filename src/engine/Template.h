#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace gf {

class GameObject;

// An object template: a name, a unique identity and the code that builds a copy. Building adds the
// children and components to a fresh root, which is named after the template plus "(Clone)".
struct Template {
    std::string name;
    int id = 0;
    bool active = true;
    Vec3 position;  // the root's local placement, kept when the copy is made under a parent
    std::function<void(GameObject& root)> build;

    static std::shared_ptr<Template> make(std::string name, std::function<void(GameObject&)> build);
};

using TemplateRef = std::shared_ptr<Template>;

}  // namespace gf
