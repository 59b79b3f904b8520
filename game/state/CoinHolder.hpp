#pragma once
// A level object that holds coins no pickup shows until they are given, as a coin block
// does. The level's tally counts them with the coins lying in the level, so a results
// card's "coins x/y" can reach y and never pass it.
namespace game {

class CoinHolder {
  public:
    virtual int coinsHeld() const = 0;

  protected:
    ~CoinHolder() = default;
};

}  // namespace game
