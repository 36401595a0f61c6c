#include "ui/TextTester.h"

#include "kit/SpecialText.h"

namespace gf {

void TextTester::Update(float) {
    if (_last == test) return;
    _last = test;
    if (text) text->Set(test);
}

}  // namespace gf
