#include "game/menus/OpenSocial.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Printable.hpp"
#include "engine/device/Platform.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Schema.hpp"

namespace game {

namespace {

struct Link {
    const char* handler;
    const char* field;
    std::string OpenSocial::*address;
};

constexpr Link kLinks[] = {
    {"OpenInstagram", "instagramUrl", &OpenSocial::instagramUrl},
    {"OpenFacebook", "facebookUrl", &OpenSocial::facebookUrl},
    {"OpenTwitter", "twitterUrl", &OpenSocial::twitterUrl},
};

}  // namespace

void OpenSocial::Describe(engine::Schema& schema) {
    for (const Link& link : kLinks) {
        schema.Field(link.field, this->*link.address);
        // The member is read when the handler runs, so a tap uses the address the field holds
        // then, not the one at registration.
        schema.Handler(link.handler, [this, &link] { Open(link.field, this->*link.address); });
    }
}

void OpenSocial::Open(const char* field, const std::string& address) {
    if (!engine::IsWebAddress(address)) {
        services().log.Warning("OpenSocial on '" + engine::Printable(object().name()) +
                               "': " + field + " '" + engine::Printable(address) +
                               "' is not an http or https address; not opened");
        return;
    }
    services().platform.OpenLink(address);
}

}  // namespace game
