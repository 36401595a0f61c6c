#include "scene/art/DwarfCast.h"

#include "scene/art/Palette.h"

namespace gf {

namespace {

// What every dwarf shares: skin, eye, a rosy nose.
const Legend common = {{'S', pal::skin}, {'s', pal::skinShade}, {'N', pal::rose}, {'e', pal::ink}};

Legend kind(std::initializer_list<std::pair<char, std::uint32_t>> colours) {
    return common.with(colours);
}

// clang-format off
const DwarfLook kinds[dwarfKindCount] = {
    // The miner: lamp helmet, brown beard, blue work shirt.
    {kind({{'H', pal::goldLight}, {'h', pal::gold}, {'L', pal::goldShine}, {'A', pal::white},
           {'B', pal::brown}, {'b', pal::umber}, {'W', pal::tan}, {'C', pal::azure},
           {'c', pal::skyDeep}, {'K', pal::umber}, {'G', pal::goldLight}, {'P', pal::slate},
           {'F', pal::umber}}),
     DwarfHat::MinerHelmet, DwarfBeard::Full},
    // The old hand: tall red hood, long white beard, green tunic.
    {kind({{'H', pal::crimson}, {'h', pal::blood}, {'L', pal::rose}, {'A', pal::crimson},
           {'B', pal::white}, {'b', pal::mist}, {'W', pal::white}, {'C', pal::green},
           {'c', pal::greenDark}, {'K', pal::umber}, {'G', pal::gold}, {'P', pal::brown},
           {'F', pal::umber}}),
     DwarfHat::PointedHood, DwarfBeard::Long},
    // The warrior: horned iron helmet, ginger braids with gold beads, leather vest.
    {kind({{'H', pal::pebble}, {'h', pal::stone}, {'L', pal::mist}, {'A', pal::parchment},
           {'B', pal::gold}, {'b', pal::bronze}, {'W', pal::goldLight}, {'C', pal::tan},
           {'c', pal::brown}, {'K', pal::umber}, {'G', pal::goldLight}, {'P', pal::umber},
           {'F', pal::night}}),
     DwarfHat::HornedHelmet, DwarfBeard::Braids},
    // The ranger: green cap with a red feather, short black beard, leather jerkin.
    {kind({{'H', pal::green}, {'h', pal::greenDark}, {'L', pal::greenLight}, {'A', pal::crimson},
           {'B', pal::night}, {'b', pal::ink}, {'W', pal::slate}, {'C', pal::brown},
           {'c', pal::umber}, {'K', pal::brown}, {'G', pal::gold}, {'P', pal::greenDark},
           {'F', pal::brown}}),
     DwarfHat::FeatherCap, DwarfBeard::Short},
    // The tinkerer: leather cap with brass goggles, bushy grey beard, rust overalls.
    {kind({{'H', pal::brown}, {'h', pal::umber}, {'L', pal::tan}, {'A', pal::ice},
           {'G', pal::gold}, {'B', pal::pebble}, {'b', pal::stone}, {'W', pal::mist},
           {'C', pal::bronze}, {'c', pal::umber}, {'K', pal::umber}, {'P', pal::slate},
           {'F', pal::night}}),
     DwarfHat::GoggleCap, DwarfBeard::Bushy},
    // The brute: red bandana, huge dark beard, grey shirt.
    {kind({{'H', pal::crimson}, {'h', pal::blood}, {'L', pal::rose}, {'B', pal::umber},
           {'b', pal::ink}, {'W', pal::brown}, {'C', pal::stone}, {'c', pal::slate},
           {'K', pal::night}, {'G', pal::mist}, {'P', pal::umber}, {'F', pal::night}}),
     DwarfHat::Bandana, DwarfBeard::Bushy},
    // The elder: hooded cowl, long silver beard, deep blue robe.
    {kind({{'H', pal::tan}, {'h', pal::brown}, {'L', pal::sand}, {'B', pal::mist},
           {'b', pal::pebble}, {'W', pal::white}, {'C', pal::skyDeep}, {'c', pal::night},
           {'K', pal::gold}, {'G', pal::goldLight}, {'P', pal::skyDeep}, {'F', pal::umber}}),
     DwarfHat::Cowl, DwarfBeard::Long},
    // The dandy: top hat with a purple band, curled golden moustache, purple coat.
    {kind({{'H', pal::slate}, {'h', pal::night}, {'L', pal::stone}, {'A', pal::purple},
           {'B', pal::goldLight}, {'b', pal::gold}, {'W', pal::goldShine}, {'C', pal::purple},
           {'c', pal::purpleDark}, {'K', pal::ink}, {'G', pal::goldLight}, {'P', pal::night},
           {'F', pal::ink}}),
     DwarfHat::TopHat, DwarfBeard::Curled},
    // The northerner: fur cap, braided sandy beard, icy blue coat.
    {kind({{'H', pal::azure}, {'h', pal::skyDeep}, {'L', pal::ice}, {'B', pal::sand},
           {'b', pal::tan}, {'W', pal::parchment}, {'C', pal::ice}, {'c', pal::azure},
           {'K', pal::brown}, {'G', pal::mist}, {'P', pal::brown}, {'F', pal::umber}}),
     DwarfHat::FurCap, DwarfBeard::Braids},
    // The prospector: wide straw hat, grey stubble, red checked shirt.
    {kind({{'H', pal::sand}, {'h', pal::tan}, {'L', pal::parchment}, {'A', pal::crimson},
           {'B', pal::pebble}, {'b', pal::stone}, {'W', pal::mist}, {'C', pal::crimson},
           {'c', pal::blood}, {'K', pal::brown}, {'G', pal::gold}, {'P', pal::azure},
           {'F', pal::brown}}),
     DwarfHat::StrawHat, DwarfBeard::Stubble},
};
// clang-format on

}  // namespace

const DwarfLook& dwarfKind(int k) {
    return kinds[k];
}

}  // namespace gf
