#pragma once
// The desktop's way to the services server: requests wait in a queue for one worker
// thread, which sends them with cpp-httplib's client, short timeouts and keep-alive; the
// replies wait for the main thread's Deliver. Going away cuts the request in flight.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "game/platform/ServicesTransport.hpp"

namespace httplib {
class Client;
}

namespace app {

class HttplibTransport : public game::ServicesTransport {
  public:
    static constexpr int kConnectSeconds = 3;
    static constexpr int kReplySeconds = 5;

    explicit HttplibTransport(const std::string& url);
    ~HttplibTransport() override;

    void Send(game::ServicesRequest request, Done done) override;
    void Deliver() override;

  private:
    void Work();
    game::ServicesReply Exchange(const game::ServicesRequest& request);

    std::unique_ptr<httplib::Client> client_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<game::ServicesRequest, Done>> waiting_;
    std::deque<std::pair<game::ServicesReply, Done>> answered_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace app
