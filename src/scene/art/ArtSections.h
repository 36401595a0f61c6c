#pragma once

// The painters of each group of sprites; buildArt runs them all.
namespace gf {

void buildDwarfArt();
void buildDwarfPortraits();
void buildForgeMasterArt();
void buildForgeArt();
void buildBeltArt();
void buildTrainArt();
void buildMineArt();
void buildWorldArt();
void buildUiArt();
void buildBoostArt();
void buildCardArt();
void buildGlyphArt();

}  // namespace gf
