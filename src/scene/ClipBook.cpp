/*
 * Builds the scene's animation clips in code and hands them out as shared, read-only libraries.
 * Each public function keeps its result in a local static that a lambda fills on the first call,
 * so later calls return the same library and animators can share it. Clip and frame names are put
 * together from strings, so they have to match the sprite names and the names the animators ask
 * for.
 */
#include "scene/ClipBook.h"

#include <array>
#include <string>

#include "core/GameTypes.h"

namespace gf::ClipBook {

namespace {
// Frames count from 0: clip("Belt", "Belt", 4, 7) lists Belt_0 to Belt_3. Looping and frame events
// stay at the defaults of SpriteClip unless the caller changes them afterwards.
SpriteClip clip(const std::string& name, const std::string& framePrefix, int frames, float fps) {
    SpriteClip c;
    c.name = name;
    c.fps = fps;
    for (int i = 0; i < frames; ++i) c.frames.push_back(framePrefix + "_" + std::to_string(i));
    return c;
}

void add(ClipLibrary& library, SpriteClip c) {
    // The key is a copy of its own, so moving the clip into the library cannot empty it.
    std::string name = c.name;
    library.emplace(std::move(name), std::move(c));
}

// forgeMaster() makes clips for the skins listed here and no others, so a new skin has to be
// added.
constexpr std::array<ForgeMasterSkinType, 6> skins = {
    ForgeMasterSkinType::Default,      ForgeMasterSkinType::TheYoungKing, ForgeMasterSkinType::DarkLord,
    ForgeMasterSkinType::EmeraldSteel, ForgeMasterSkinType::Ironclad,     ForgeMasterSkinType::LordOfDwarves};
}  // namespace

std::shared_ptr<const ClipLibrary> card() {
    static const auto library = [] {
        auto made = std::make_shared<ClipLibrary>();
        // Seven frames at 8 a second take 0.875 s; without looping the card does not turn again.
        SpriteClip turn = clip("CardTurn", "cardTurn", 7, 8.0f);
        turn.loop = false;
        add(*made, std::move(turn));
        return made;
    }();
    return library;
}

std::shared_ptr<const ClipLibrary> forgeMaster() {
    static const auto library = [] {
        auto made = std::make_shared<ClipLibrary>();
        for (ForgeMasterSkinType skin : skins) {
            std::string name = std::string("FM") + toString(skin);
            // Six frames at 8 a second make a 0.75 s round with one hammer strike in it.
            SpriteClip working = clip(name + "On", name + "On", 6, forgeMasterFps);
            working.eventFrames.insert(hammerStrikeFrame);
            add(*made, std::move(working));
            add(*made, clip(name + "Off", name + "Off", 4, 3.0f));
        }
        return made;
    }();
    return library;
}

std::shared_ptr<const ClipLibrary> forge() {
    static const auto library = [] {
        auto made = std::make_shared<ClipLibrary>();
        add(*made, clip("ForgeOn", "ForgeOn", 4, 8.0f));
        add(*made, clip("ForgeOff", "ForgeOff", 1, 1.0f));
        return made;
    }();
    return library;
}

std::shared_ptr<const ClipLibrary> hireBurst() {
    static const auto library = [] {
        auto made = std::make_shared<ClipLibrary>();
        // The rate is derived from the length: 4 frames / 0.4 s = 10 a second. Both fours must
        // change together.
        SpriteClip burst = clip("Burst", "hireBurst", 4, 4 / hireBurstSeconds);
        burst.loop = false;
        add(*made, std::move(burst));
        return made;
    }();
    return library;
}

std::shared_ptr<const ClipLibrary> belt() {
    static const auto library = [] {
        auto made = std::make_shared<ClipLibrary>();
        add(*made, clip("Belt", "Belt", 4, 7.0f));
        return made;
    }();
    return library;
}

std::shared_ptr<const ClipLibrary> glyphs() {
    static const auto library = [] {
        auto made = std::make_shared<ClipLibrary>();
        // Each character gets two one-frame clips: "7" shows glyph_7 and "7L" shows glyphL_7.
        for (char c : std::string("0123456789KM.-")) {
            std::string character(1, c);
            add(*made, SpriteClip{character, {"glyph_" + character}, 1, true, {}});
            add(*made, SpriteClip{character + "L", {"glyphL_" + character}, 1, true, {}});
        }
        add(*made, SpriteClip{"X", {""}, 1, true, {}});
        return made;
    }();
    return library;
}

std::shared_ptr<const ClipLibrary> dwarf(int kind) {
    static const auto libraries = [] {
        std::array<std::shared_ptr<const ClipLibrary>, 10> made;
        for (int k = 0; k < 10; ++k) {
            auto library = std::make_shared<ClipLibrary>();
            // The clips are called Walk and Dig in each library, so an animator asks for the same
            // names whatever the kind; only the frames differ.
            std::string prefix = "dwarf" + std::to_string(k);
            add(*library, clip("Walk", prefix + "_walk", 4, 8.0f));
            add(*library, clip("Dig", prefix + "_dig", 4, 6.0f));
            made[static_cast<std::size_t>(k)] = std::move(library);
        }
        return made;
    }();
    // Kinds past 9 wrap round, so 12 walks with the clips of dwarf2. A kind must not be negative,
    // as its remainder could not index the array.
    return libraries[static_cast<std::size_t>(kind % 10)];
}

}  // namespace gf::ClipBook
