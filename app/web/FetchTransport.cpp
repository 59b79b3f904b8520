// The browser build's way to the services server: the browser's fetch (emscripten's fetch
// API), whose callbacks arrive between frames on the main thread; they wait in an inbox for
// the next Deliver. A reply for a transport that is gone is dropped.
#include <emscripten/fetch.h>

#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "app/ServicesTransportFactory.hpp"

namespace app {

namespace {

constexpr unsigned kTimeoutMilliseconds = 5000;

struct Inbox {
    bool open = true;
    std::deque<std::pair<game::ServicesReply, game::ServicesTransport::Done>> answered;
};

// What a fetch in flight holds on to until it ends.
struct Pending {
    std::shared_ptr<Inbox> inbox;
    game::ServicesRequest request;
    game::ServicesTransport::Done done;
    std::string authorization;
    std::vector<const char*> headers;
};

void Finished(emscripten_fetch_t* fetch) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    game::ServicesReply reply{fetch->status, std::string(fetch->data, fetch->numBytes)};
    emscripten_fetch_close(fetch);
    if (pending->inbox->open) {
        pending->inbox->answered.emplace_back(std::move(reply), std::move(pending->done));
    }
}

class FetchTransport : public game::ServicesTransport {
  public:
    explicit FetchTransport(std::string url) : url_(std::move(url)) {
        if (url_.ends_with('/')) url_.pop_back();
    }
    ~FetchTransport() override { inbox_->open = false; }

    void Send(game::ServicesRequest request, Done done) override {
        auto pending =
            std::make_unique<Pending>(Pending{inbox_, std::move(request), std::move(done), "", {}});
        pending->headers = {"Content-Type", "application/json"};
        if (!pending->request.token.empty()) {
            pending->authorization = "Bearer " + pending->request.token;
            pending->headers.push_back("Authorization");
            pending->headers.push_back(pending->authorization.c_str());
        }
        pending->headers.push_back(nullptr);
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strncpy(attr.requestMethod, pending->request.method.c_str(),
                     sizeof attr.requestMethod - 1);
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = kTimeoutMilliseconds;
        attr.requestHeaders = pending->headers.data();
        if (!pending->request.body.empty()) {
            attr.requestData = pending->request.body.data();
            attr.requestDataSize = pending->request.body.size();
        }
        attr.onsuccess = Finished;
        attr.onerror = Finished;
        const std::string address = url_ + pending->request.path;
        attr.userData = pending.release();
        emscripten_fetch(&attr, address.c_str());
    }

    void Deliver() override {
        auto answered = std::exchange(inbox_->answered, {});
        for (auto& [reply, done] : answered) done(reply);
    }

  private:
    std::string url_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

}  // namespace

std::unique_ptr<game::ServicesTransport> MakeServicesTransport(const std::string& url) {
    return std::make_unique<FetchTransport>(url);
}

}  // namespace app
