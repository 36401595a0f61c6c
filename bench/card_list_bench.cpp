// What reading a designer's card list costs at start: the XML parsed into cards and the deck's rules
// checked, for lists of 1,000 and 16,000 distinct cards (ours has a few dozen). Both should grow with
// the list, not with its square; 16,000 cards within a second.
#include <benchmark/benchmark.h>

#include <string>

#include "cards/CardDatabase.h"
#include "cards/DeckRules.h"
#include "platform/PugiXmlCodec.h"

namespace gf {
namespace {

std::string cardXml(int id, const std::string& name, const char* type, bool randomDraw) {
    return "    <Card>\n      <ID>" + std::to_string(id) + "</ID>\n      <Name>" + name +
           "</Name>\n      <Description>GAIN {value} GOLD</Description>\n      <Amount>1</Amount>\n"
           "      <Type>" + type + "</Type>\n      <Value>" + std::to_string(id) + "</Value>\n"
           "      <RandomDraw>" + (randomDraw ? "true" : "false") + "</RandomDraw>\n    </Card>\n";
}

TextAsset cardList(int cards) {
    std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CardDatabase>\n  <Cards>\n";
    text += cardXml(0, "Out of Cards", "None", false);
    text += cardXml(1, "Bell Upgrade", "BellUpgrade", true);
    for (int id = 2; id < cards; ++id) text += cardXml(id, "Gold Vein " + std::to_string(id), "Gold", true);
    text += "  </Cards>\n</CardDatabase>\n";
    return {"cards.xml", std::move(text)};
}

void BM_LoadCardList(benchmark::State& state) {
    const PugiXmlCodec xml;
    XmlCodec::install(&xml);
    const TextAsset list = cardList(static_cast<int>(state.range(0)));
    const DeckRules rules{.forgeLevels = 100, .mineSlots = 100, .abilities = 6, .descriptionLength = 64};
    for (auto _ : state) {
        CardDatabase database = CardDatabase::Load(list);
        benchmark::DoNotOptimize(rules.check(database.Cards));
    }
    XmlCodec::install(nullptr);
}
BENCHMARK(BM_LoadCardList)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace gf
