#pragma once
// A request for an ad. The game asks for plain ones only: no keywords, targeting or
// extras, so there is nothing in it yet; it stays a type so that a network's SDK with
// request options can be put behind the same calls.
namespace game {

struct AdRequest {};

}  // namespace game
