// Routine.cpp: the coroutine glue and the scheduler that resumes routines and delayed calls.
#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"

namespace eng {

// The frame held so far is destroyed before the new one is taken over, and the source is emptied
// so that its destructor does not destroy the same frame again.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// The child shares its parent's record and becomes the leaf, so the scheduler resumes the
// innermost routine directly. Returning its handle starts the child at once, without waiting for a
// frame.
coro::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineRecord* record = parent.promise().record;
    handle.promise().record = record;
    handle.promise().continuation = parent;
    if (record) record->leaf = handle;
    return handle;
}

// A finished child makes its parent the leaf again and continues it within the same resume. A root
// has no continuation: the no-op handle gives control back to Scheduler::Resume, which then finds
// it done.
coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) {
        if (promise.record) promise.record->leaf = promise.continuation;
        return promise.continuation;
    }
    return coro::noop_coroutine();
}

bool RoutineHandle::IsRunning() const { return scheduler && scheduler->IsRunning(id); }

namespace detail {
void Suspend(Routine::Handle h, WaitKind kind, double seconds, ConditionRef condition) {
    RoutineRecord* record = h.promise().record;
    assert(record && "a routine awaited a wait without being started on a component");
    record->leaf = h;
    record->scheduler->Suspend(h, kind, seconds, condition);
}
}  // namespace detail

Scheduler::~Scheduler() {
    for (auto& record : records) record->root = Routine();
}

void Scheduler::Suspend(Routine::Handle h, WaitKind kind, double seconds, ConditionRef condition) {
    RoutineRecord* record = h.promise().record;
    record->wait = kind;
    record->condition = condition;
    // IsDue compares this with the current frame, so that a wait cannot end in the frame in which
    // it began.
    record->waitFrame = time.frameCount;
    if (kind == WaitKind::GameSeconds) record->until = time.time + seconds;
    if (kind == WaitKind::RealSeconds) record->until = time.realtimeSinceStartup + seconds;
}

RoutineHandle Scheduler::Start(const Component* owner, Routine routine) {
    if (!routine) return {};
    auto record = std::make_unique<RoutineRecord>();
    record->scheduler = this;
    record->id = nextId++;
    record->owner = owner;
    record->root = std::move(routine);
    // The record must be in the promise before the first resume, since waits and child routines
    // reach the scheduler through it.
    record->root.handle.promise().record = record.get();
    record->leaf = record->root.handle;
    RoutineRecord& ref = *record;
    byId[ref.id] = &ref;
    records.push_back(std::move(record));
    RoutineHandle handle(this, ref.id);
    // The id is already registered, so the routine can be stopped during this first run. If it
    // ends without waiting, the returned handle reports that it is not running.
    Resume(ref);
    if (resumeDepth == 0) Sweep();
    return handle;
}

// Marks the routine as running while its frame is on the stack, which keeps Sweep from destroying
// it. The depth counter puts off sweeps asked for by nested Start and Stop calls.
void Scheduler::Resume(RoutineRecord& record) {
    record.wait = WaitKind::None;
    record.running = true;
    ++resumeDepth;
    record.leaf.resume();
    --resumeDepth;
    record.running = false;
    // Covers both a routine that ended and one that stopped itself; in the second case the id is
    // already gone and the erase does nothing.
    if (record.root.handle.done()) record.stopped = true;
    if (record.stopped) byId.erase(record.id);
}

// An unknown or finished id is ignored. A routine that stops itself runs on to its next wait and
// is not resumed after it.
void Scheduler::Stop(std::uint64_t id) {
    auto it = byId.find(id);
    if (it == byId.end()) return;
    it->second->stopped = true;
    byId.erase(it);
    if (resumeDepth == 0) Sweep();
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& record : records)
        if (record->owner == owner && !record->stopped) {
            record->stopped = true;
            byId.erase(record->id);
        }
    if (resumeDepth == 0) Sweep();
}

bool Scheduler::IsRunning(std::uint64_t id) const { return byId.count(id) != 0; }

// Destroys the frames of stopped routines; never while one of them is on the stack.
void Scheduler::Sweep() {
    // The stable partition keeps the survivors in the order they were started, which is also the
    // order ResumeWhere resumes them in.
    auto dead = std::stable_partition(records.begin(), records.end(),
                                      [](const auto& r) { return !(r->stopped && !r->running); });
    // The dead records leave the list before their frames are destroyed, so destructors that call
    // back into the scheduler find the list consistent.
    std::vector<std::unique_ptr<RoutineRecord>> doomed(std::make_move_iterator(dead),
                                                       std::make_move_iterator(records.end()));
    records.erase(dead, records.end());
    ++resumeDepth;  // a destructor in a frame may stop other routines: they are swept next time
    doomed.clear();
    --resumeDepth;
}

bool Scheduler::IsDue(const RoutineRecord& r) const {
    // A zero-second wait begun in frame 10 is therefore due in frame 11 at the earliest.
    if (r.stopped || r.running || r.waitFrame >= time.frameCount) return false;
    switch (r.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return time.time + Time::epsilon >= r.until;
        case WaitKind::RealSeconds:
            return time.realtimeSinceStartup + Time::epsilon >= r.until;
        case WaitKind::Until:
            return r.condition();
        case WaitKind::While:
            return !r.condition();
        // End-of-frame and fixed-step waits are never due here; their own phases resume them.
        default:
            return false;
    }
}

void Scheduler::ResumeWhere(bool (*selected)(const Scheduler&, const RoutineRecord&)) {
    // Routines started during this pass wait for a later frame: only the ones present now are looked at.
    std::vector<std::uint64_t> ids;
    ids.reserve(records.size());
    for (auto& record : records) ids.push_back(record->id);
    for (std::uint64_t id : ids) {
        // Looked up afresh because a routine resumed earlier in this pass may have stopped this
        // one.
        auto it = byId.find(id);
        if (it == byId.end()) continue;
        RoutineRecord& record = *it->second;
        if (selected(*this, record)) Resume(record);
    }
    Sweep();
}

// There is no frame test here, so several fixed steps in one frame can each resume the same
// routine, once per step.
void Scheduler::ResumeFixedStep() {
    ResumeWhere([](const Scheduler&, const RoutineRecord& r) {
        return !r.stopped && !r.running && r.wait == WaitKind::FixedStep;
    });
}

void Scheduler::ResumeEndOfFrame() {
    ResumeWhere([](const Scheduler& s, const RoutineRecord& r) {
        // Unlike in IsDue, a wait begun in the current frame qualifies.
        return !r.stopped && !r.running && r.wait == WaitKind::EndOfFrame && r.waitFrame <= s.time.frameCount;
    });
}

void Scheduler::RunFrame() {
    // The count is taken first, so calls added by the actions below wait for the next RunFrame.
    // Indexing stays valid when such an addition makes the vector grow.
    const std::size_t count = calls.size();
    for (std::size_t i = 0; i < count; ++i) {
        DelayedCall& call = *calls[i];
        if (call.cancelled) continue;
        double now = call.clock == Clock::Game ? time.time : time.realtimeSinceStartup;
        if (now + Time::epsilon < call.due) continue;
        // Marked before the action runs, so that the action can Invoke the same name again for the
        // same owner.
        call.cancelled = true;
        auto action = std::move(call.action);
        if (action) action();
    }
    std::erase_if(calls, [](const auto& c) { return c->cancelled; });
    ResumeWhere([](const Scheduler& s, const RoutineRecord& r) { return s.IsDue(r); });
}

// With 3 game seconds left at a time scale of 0.5, the answer is 6 real seconds. Overdue waits
// count as 0, not as negative.
double Scheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    auto at = [&](Clock clock, double due) {
        double left = clock == Clock::Real ? due - time.realtimeSinceStartup
                      : time.timeScale > 0 ? (due - time.time) / time.timeScale
                                           : std::numeric_limits<double>::infinity();
        soonest = std::min(soonest, std::max(left, 0.0));
    };
    for (const auto& r : records) {
        if (r->stopped) continue;
        switch (r->wait) {
            case WaitKind::GameSeconds:
                at(Clock::Game, r->until);
                break;
            case WaitKind::RealSeconds:
                at(Clock::Real, r->until);
                break;
            default:
                return 0;
        }
    }
    for (const auto& call : calls)
        if (!call->cancelled) at(call->clock, call->due);
    return soonest;
}

// A second call with the same owner and name is refused while the first is pending, and the first
// keeps its due time.
bool Scheduler::Invoke(const Component* owner, const std::string& name, double delay, std::function<void()> action,
                       Clock clock) {
    if (IsInvoking(owner, name)) return false;
    double now = clock == Clock::Game ? time.time : time.realtimeSinceStartup;
    calls.push_back(std::make_unique<DelayedCall>(DelayedCall{owner, name, now + delay, clock, std::move(action)}));
    return true;
}

// Only marks the calls, so an action may cancel others while RunFrame walks the list; RunFrame
// erases them afterwards.
void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    for (auto& call : calls)
        if (call->owner == owner && call->name == name) call->cancelled = true;
}

void Scheduler::CancelAllInvokes(const Component* owner) {
    for (auto& call : calls)
        if (call->owner == owner) call->cancelled = true;
}

// Cancelled calls still in the list do not count, so a name can be invoked again right after it is
// cancelled.
bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const auto& c) { return !c->cancelled && c->owner == owner && c->name == name; });
}

}  // namespace eng
