#pragma once
// The way this build reaches the online services server at `url`: cpp-httplib on a worker
// thread on the desktop (HttplibTransport), the browser's fetch in the web build.
#include <memory>
#include <string>

#include "game/platform/ServicesTransport.hpp"

namespace app {

std::unique_ptr<game::ServicesTransport> MakeServicesTransport(const std::string& url);

}  // namespace app
