/*
 * Builds a row of eight glyph children driven by one SpecialText and reads back what they show.
 * Each character gets a clip whose single frame is a sprite named after it, so a glyph's sprite
 * name is the character itself.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteAnimator.h"
#include "kit/SpecialText.h"

namespace gf {

// A glyph row of eight positions whose sprites name the clip they play, read back as a string.
struct GlyphRow {
    explicit GlyphRow(GameObject& object) {
        auto library = std::make_shared<ClipLibrary>();
        for (char c : std::string("0123456789.-KMX")) {
            const std::string name(1, c);
            SpriteClip& clip = (*library)[name];
            clip.name = name;
            clip.frames = {name};
        }
        text = &object.AddComponent<SpecialText>();
        for (int i = 0; i < 8; ++i) {
            GameObject& glyph = object.scene().CreateObject("Glyph", &object);
            glyph.AddComponent<Sprite>();
            auto& animator = glyph.AddComponent<SpriteAnimator>();
            // The glyphs share one library, kept alive by their shared pointers once the
            // constructor's own has gone.
            animator.library = library;
            text->sprites.push_back(&animator);
        }
    }
    std::string shown() const {
        std::string s;
        for (SpriteAnimator* glyph : text->sprites) {
            const std::string& name = glyph->gameObject().GetComponent<Sprite>()->spriteName;
            // X stands for an empty position, so "2.5M" reads back as four characters, not eight.
            if (name != "X") s += name;
        }
        return s;
    }
    SpecialText* text;
};

}  // namespace gf
