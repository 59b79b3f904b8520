#pragma once
// The API on HTTP (cpp-httplib): the routes under /v1/, request bodies capped before they
// are read, and a JSON error for whatever the library itself refuses (an unknown path, a
// body too large). Bind, then Run on one thread until Stop from another.
#include <memory>
#include <string>

#include "server/ServicesApi.hpp"

namespace httplib {
class Server;
}

namespace services {

class ServicesServer {
  public:
    ServicesServer(ServicesApi& api, std::size_t threads);
    ~ServicesServer();

    // The port bound (a free one for port 0), or 0 when the address cannot be bound.
    int Bind(const std::string& host, int port);
    void Run();
    void Stop();

  private:
    void Route();

    ServicesApi& api_;
    std::unique_ptr<httplib::Server> http_;
};

}  // namespace services
