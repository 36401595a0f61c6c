#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/PerWorld.h"

namespace gf {

class DorfMine;
class GameObject;
struct Card;

// The roster of mine slots: which are owned, what each costs, and how many nuggets their dwarves carry.
class DwarfManager : public Component {
  public:
    static inline PerWorld<DwarfManager*> Instance;

    Link<GameObject> minesParent{this, "minesParent"};
    int dwarfGoldCapacityPerRow = 2;

    int PriceFor(int index) const;
    // Gold a dwarf of this slot carries back each trip: deeper rows carry more.
    int CapacityFor(int index) const { return dwarfGoldCapacityPerRow * (index / minesPerRow + 1); }
    void DorfPurchased(int index, bool last);
    void CardDrawn(const Card& card);

    void Awake() override;
    DwarfManager();
    void Start() override;
    void OnDestroy() override;

    const std::vector<DorfMine*>& mines() const { return _mines; }
    const std::vector<bool>& mineStates() const { return _mineStates; }
    int nextIndex() const { return _nextIndex; }

  private:
    bool allOwned() const { return static_cast<std::size_t>(_nextIndex) >= _mines.size(); }

    std::vector<DorfMine*> _mines;
    std::vector<bool> _mineStates;
    int _nextIndex = 0;
};

}  // namespace gf
