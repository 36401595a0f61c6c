#pragma once

namespace gf {

// An object part that wants to know when the pool hands its object out again or parks it.
class IPoolBait {
  public:
    virtual ~IPoolBait() = default;
    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
};

}  // namespace gf
