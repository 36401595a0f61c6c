// Feeds arbitrary bytes to the card file reader. Whatever the bytes, it must refuse or read them without
// crashing, leaking or hanging, and a list it reads must come back unchanged from the file it writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cards/CardDatabase.h"
#include "platform/PugiXmlCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const gf::PugiXmlCodec codec;
    gf::XmlCodec::install(&codec);
    gf::CardDatabase database;
    try {
        database = gf::CardDatabase::Load(
            gf::TextAsset{"fuzz", std::string(reinterpret_cast<const char*>(data), size)});
    } catch (const gf::CardFileError&) {
        return 0;
    }
    for (const gf::Card& card : database.SortedCards()) (void)card.ToString();
    const gf::CardDatabase again = gf::CardDatabase::Load(gf::TextAsset{"rewritten", database.ToXml()});
    if (again.Cards != database.Cards) std::abort();
    return 0;
}
