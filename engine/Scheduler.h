// Scheduler.h: keeps the running routines and the named delayed calls, and resumes them each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Routine.h"

namespace eng {

class Component;
struct Time;
enum class Clock;

struct RoutineRecord {
    Scheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    Routine root;
    coro::coroutine_handle<> leaf;  // the innermost running child, resumed next
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t waitFrame = 0;  // the frame in which the wait began
    ConditionRef condition;
    bool stopped = false;
    bool running = false;
};

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(const Component* owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Component* owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t RunningCount() const { return byId.size(); }

    bool Invoke(const Component* owner, const std::string& name, double delay, std::function<void()> action,
                Clock clock);
    void CancelInvoke(const Component* owner, const std::string& name);
    void CancelAllInvokes(const Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    // Real seconds until a routine or a delayed call can next be due: 0 when one waits for a frame (the next
    // frame, its end, a fixed step, a condition tested each frame); a game-time wait counts at the time scale
    // (never while it is 0); infinity when nothing waits.
    double SecondsUntilDue() const;

    // Frame phases.
    void ResumeFixedStep();
    void RunFrame();  // delayed calls that are due, then routines whose wait is over
    void ResumeEndOfFrame();

    void Suspend(Routine::Handle h, WaitKind kind, double seconds, ConditionRef condition);

private:
    struct DelayedCall {
        const Component* owner;
        std::string name;
        double due;
        Clock clock;
        std::function<void()> action;
        bool cancelled = false;
    };

    void Resume(RoutineRecord& record);
    bool IsDue(const RoutineRecord& record) const;
    void Sweep();
    void ResumeWhere(bool (*selected)(const Scheduler&, const RoutineRecord&));

    const Time& time;
    std::uint64_t nextId = 1;
    std::vector<std::unique_ptr<RoutineRecord>> records;
    std::unordered_map<std::uint64_t, RoutineRecord*> byId;
    std::vector<std::unique_ptr<DelayedCall>> calls;
    int resumeDepth = 0;
};

}  // namespace eng
