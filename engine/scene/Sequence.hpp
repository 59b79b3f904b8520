#pragma once
// Timed sequences as C++20 coroutines. A component starts one with StartSequence and
// inside it writes `co_await Wait(1.0f);`; the sequence resumes on the first frame tick
// after the wait has passed. A sequence belongs to its component and dies with it; the
// handle StartSequence gives cancels it alone. An exception thrown inside a sequence ends
// that sequence (its component logs it), not the program.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Coroutine.hpp"

namespace engine {

// Frame lengths are floats (1/60 s and 0.02 s are not exact), so scene time drifts from the
// sum of the nominal frame lengths; a wait or call this close to its time is due.
inline constexpr double kDueSlackSeconds = 1e-6;

// Awaited inside a sequence: resume once `seconds` of scene time have passed.
struct Wait {
    float seconds;
};

class Sequence {
  public:
    struct promise_type {
        const double* clock = nullptr;  // the scene's time, set when the sequence starts
        const long* frameCounter = nullptr;
        double wakeTime = 0.0;
        long waitFrame = -1;  // the frame in which the current wait began
        std::exception_ptr failure;

        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }

        coro::suspend_always await_transform(Wait wait) noexcept {
            wakeTime = *clock + wait.seconds;
            waitFrame = *frameCounter;
            return {};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    // Moved while it runs, it would be destroyed under its own feet: only idle ones move.
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Destroy(); }

    // Runs the sequence up to its first wait.
    void Start(const double* clock, const long* frameCounter) {
        handle_.promise().clock = clock;
        handle_.promise().frameCounter = frameCounter;
        Resume();
    }
    bool Done() const { return !handle_ || handle_.done(); }
    // Due when its wait has passed and began in an earlier frame.
    bool Due(double now, long frame) const {
        const promise_type& p = handle_.promise();
        return !Done() && p.waitFrame < frame && now + kDueSlackSeconds >= p.wakeTime;
    }
    void Resume() {
        running_ = true;
        handle_.resume();
        running_ = false;
        if (cancelled_) Destroy();
    }
    // Ends it where it waits: the locals of its frame are destroyed, so their clean-up
    // runs, and it never resumes. Cancelled from inside, it ends at its next wait.
    void Cancel() {
        if (running_)
            cancelled_ = true;
        else
            Destroy();
    }
    // What ended it by an exception, or "" when none did.
    std::string Failure() const {
        if (!handle_ || !handle_.promise().failure) return "";
        try {
            std::rethrow_exception(handle_.promise().failure);
        } catch (const std::exception& error) {
            return error.what();
        } catch (...) {
            return "an exception that is not a std::exception";
        }
    }

  private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
    bool running_ = false;
    bool cancelled_ = false;
};

// A started sequence as its starter holds it. It may outlive the sequence and its
// component: then it reads as not running and cancelling does nothing.
class SequenceHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<Sequence> sequence) : sequence_(std::move(sequence)) {}

    bool Running() const {
        const auto sequence = sequence_.lock();
        return sequence && !sequence->Done();
    }
    void Cancel() {
        if (const auto sequence = sequence_.lock()) sequence->Cancel();
    }

  private:
    std::weak_ptr<Sequence> sequence_;
};

}  // namespace engine
