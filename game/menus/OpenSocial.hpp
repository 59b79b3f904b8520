#pragma once
// The social link buttons: each opens its scene-set address outside the game, through the
// platform. Only http and https addresses are handed over; anything else is refused with a
// warning naming the field.
#include <string>

#include "engine/scene/Component.hpp"

namespace game {

class OpenSocial : public engine::Component {
  public:
    void Describe(engine::Schema& schema) override;

    void Open(const char* field, const std::string& address);

    std::string instagramUrl;
    std::string facebookUrl;
    std::string twitterUrl;
};

}  // namespace game
