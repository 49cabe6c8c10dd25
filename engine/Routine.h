// Routine.h: timed routines as C++20 coroutines, resumed by the frame loop.
//
// A routine is a function returning Routine that awaits the waits below. Every awaitable is trivially
// destructible: g++ 12 destroys some temporaries of a co_await expression twice, so nothing with a
// destructor may be created inside one (name a string or a capturing lambda in a local first).
// Awaiting another Routine runs it as a child until it ends.
#pragma once

#include <cstdint>
#include <exception>
#include <type_traits>

#include "engine/Coroutine.h"

namespace eng {

class Scheduler;
struct RoutineRecord;

class Routine {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineRecord* record = nullptr;
        coro::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle); }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;
    Handle handle;
};

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Until, While };

// A non-owning reference to a condition that outlives the wait (a local of the routine).
struct ConditionRef {
    const void* object = nullptr;
    bool (*call)(const void*) = nullptr;
    bool operator()() const { return call(object); }
};

namespace detail {
void Suspend(Routine::Handle h, WaitKind kind, double seconds, ConditionRef condition);
}

template <WaitKind Kind>
struct FrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::Suspend(h, Kind, 0, {}); }
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the components' Update.
using NextFrame = FrameWait<WaitKind::NextFrame>;
// Resumes at the end of the current frame, after tweens and LateUpdate.
using EndOfFrame = FrameWait<WaitKind::EndOfFrame>;
// Resumes after the next fixed step.
using FixedStep = FrameWait<WaitKind::FixedStep>;

template <WaitKind Kind>
struct SecondsWait {
    double seconds;
    explicit SecondsWait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { detail::Suspend(h, Kind, seconds, {}); }
    void await_resume() const noexcept {}
};

// Game-time seconds: frozen while the time scale is 0. Always lasts at least one frame.
using WaitSeconds = SecondsWait<WaitKind::GameSeconds>;
// Real-time seconds, whatever the time scale.
using WaitRealSeconds = SecondsWait<WaitKind::RealSeconds>;

template <WaitKind Kind, class F>
struct ConditionWait {
    const F* condition;
    explicit ConditionWait(const F& f) : condition(&f) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        ConditionRef ref{condition, [](const void* p) { return static_cast<bool>((*static_cast<const F*>(p))()); }};
        detail::Suspend(h, Kind, 0, ref);
    }
    void await_resume() const noexcept {}
};

// Tested once per frame from the next frame on: a condition already true still costs one frame.
template <class F>
struct WaitUntil : ConditionWait<WaitKind::Until, F> {
    explicit WaitUntil(const F& f) : ConditionWait<WaitKind::Until, F>(f) {}
};
template <class F>
struct WaitWhile : ConditionWait<WaitKind::While, F> {
    explicit WaitWhile(const F& f) : ConditionWait<WaitKind::While, F>(f) {}
};

static_assert(std::is_trivially_destructible_v<NextFrame>);
static_assert(std::is_trivially_destructible_v<WaitSeconds>);
static_assert(std::is_trivially_destructible_v<WaitUntil<bool (*)()>>);

// Refers to a started routine; tests whether it still runs. Copies refer to the same routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(Scheduler* s, std::uint64_t routineId) : scheduler(s), id(routineId) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { scheduler = nullptr, id = 0; }
    std::uint64_t Id() const { return id; }

private:
    Scheduler* scheduler = nullptr;
    std::uint64_t id = 0;
};

}  // namespace eng
