/*
 * Passes `test` on only in frames where it differs from the copy last passed.
 */
#include "ui/TextTester.h"

#include "kit/SpecialText.h"

namespace gf {

void TextTester::Update(float) {
    if (_last == test) return;
    _last = test;
    text->Set(test);
}

}  // namespace gf
