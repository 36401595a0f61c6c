#pragma once

#include <string>

#include "core/Channels.h"
#include "engine/Component.h"
#include "engine/Link.h"
#include "engine/Template.h"

namespace gf {

class GameObject;
class MinecartTrain;

// One mine slot: shows the worked mine when owned, the buy marker when it is the next one to buy, and
// creates the slot's dwarf.
class DorfMine : public Component, public DorfMineChannels {
  public:
    std::string dwarfName;
    std::string sprite;  // portrait shown by the buy dialog
    int price = 10;
    int dwarfGoldCapacity = 0;
    Link<GameObject> mineSprite{this, "mineSprite"};
    Link<GameObject> buySprite{this, "buySprite"};
    TemplateRef dorfPrefab;
    DorfMine* parent = nullptr;  // the slot that must be owned first; none for the first slot
    Link<MinecartTrain> train{this, "train"};
    Link<GameObject> dorfTarget{this, "dorfTarget"};
    bool isLast = false;

    int Index() const { return _index; }
    bool isUnlocked() const { return _unlocked; }

    void Set(int index, int price, int nuggets, bool unlocked);
    // Shows the slot's state; every call on an owned slot creates one more dwarf.
    void SpawnDorf();
    void Unlock();
    void Enable();
    void Purchase();

    void OnEnable() override;
    void OnDisable() override;

  private:
    int _index = 0;
    bool _unlocked = false;
};

}  // namespace gf
