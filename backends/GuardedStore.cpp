// GuardedStore.cpp: writing through to the store file, holding the changes it cannot take, and writing them later.
#include "backends/GuardedStore.h"

#include <cmath>

#include "engine/Log.h"

namespace desktop {

namespace {

using Problem = SqliteStore::Problem;
using Value = SqliteStore::Value;
using Values = SqliteStore::Values;

// Held changes are tried again this often; a retry does not wait for another program's lock.
constexpr double kRetrySeconds = 5;
// Fields in order: the VFS (null for SQLite's default) and the busy timeout in milliseconds. With
// 0 a locked file fails the retry at once, and Tick tries again later.
constexpr SqliteStore::Options kRetryOptions{nullptr, 0};

// Null stands for an absent key. The pointer leads into the map itself, so a caller that is about
// to overwrite or erase the key takes a Copy first.
const Value* Find(const Values& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

std::optional<Value> Copy(const Value* value) { return value ? std::optional<Value>(*value) : std::nullopt; }

// Two values alike, a stored NaN like itself.
bool Same(const Value* a, const Value* b) {
    // With at least one side null, comparing the pointers is enough: two absent keys are alike, an
    // absent and a present one are not.
    if (!a || !b) return a == b;
    // The type counts as well: the int 1 and the float 1.0 are different values.
    if (a->index() != b->index()) return false;
    // NaN compares unequal even to itself. Without this case a single stored NaN would make
    // FileUnchanged report a foreign change and end saving for the run.
    if (const float* x = std::get_if<float>(a)) {
        const float y = std::get<float>(*b);
        return x[0] == y || (std::isnan(x[0]) && std::isnan(y));
    }
    return *a == *b;
}

// T follows from the default's type. A key stored under another type gives the default, as the
// getters of SqliteStore do: GetInt on a stored float answers defaultValue.
template <class T>
T Get(const Values& values, const std::string& key, const T& defaultValue) {
    const Value* value = Find(values, key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : defaultValue;
}

std::string HeldMessage(const SqliteStore::Failure& why) {
    return "Progress cannot be saved: " + GuardedStore::Reason(why) +
           ". It is kept while the game runs, and saved as soon as the file can be written.";
}

std::string NotKeptMessage(const std::string& reason) {
    return "The saved progress cannot be read: " + reason +
           ". It is left as it is, and the progress of this game will not be kept.";
}

}  // namespace

std::string GuardedStore::Reason(const SqliteStore::Failure& failure) {
    switch (failure.problem) {
        case Problem::Busy:
            return "another program is using the save file";
        case Problem::ReadOnly:
            return "the save file cannot be written (it is read-only, or belongs to another user)";
        case Problem::Full:
            return "the disk is full";
        case Problem::Damaged:
            return "the save file is damaged";
        case Problem::Foreign:
            return "the save file belongs to another program";
        // Neither has words of its own, so both fall through to the general sentence with the
        // database's error text.
        case Problem::None:
        case Problem::Unusable:
            break;
    }
    return "the save file cannot be opened (" + failure.error + ")";
}

GuardedStore::GuardedStore(std::string p, std::unique_ptr<SqliteStore> f, Values v)
    : path(std::move(p)), file(std::move(f)), values(std::move(v)) {}

GuardedStore::GuardedStore(std::string p, std::optional<Values> v, SqliteStore::Failure why) : path(std::move(p)) {
    // Values without a writable file: they are both what the game reads and the snapshot that a
    // later retry compares the file with.
    if (v) {
        values = *v;
        fileBefore = std::move(*v);
        Held(why);
    } else {
        state = State::NotKept;
        problem = why.problem;
        Tell(NotKeptMessage(Reason(why)));
        eng::Log::Error(path + ": " + message + " [" + why.error + "]");
    }
}

GuardedStore::~GuardedStore() {
    // A retry that succeeds empties `changed` and sets Saving, so nothing is then counted as lost.
    if (state == State::Held) Retry();
    // Counts keys, not writes: a key set ten times is one change, and a DeleteAll adds one more.
    const std::size_t lost = changed.size() + (clearedAll ? 1 : 0);
    if (state != State::Saving && lost > 0)
        eng::Log::Error(path + ": " + std::to_string(lost) + (lost == 1 ? " change" : " changes") +
                        " of this game could not be saved");
}

void GuardedStore::Tell(const std::string& text) {
    message = text;
    ++messageNumber;
}

int GuardedStore::GetInt(const std::string& key, int defaultValue) const { return Get(values, key, defaultValue); }

float GuardedStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get(values, key, defaultValue);
}

std::string GuardedStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(values, key, defaultValue);
}

void GuardedStore::Set(const std::string& key, const Value& value) {
    // Taken before the map is touched, because Hold needs the value the file still has. Memory is
    // updated first in any case, so the game reads its own write even when the file refuses it.
    std::optional<Value> before = Copy(Find(values, key));
    values[key] = value;
    if (state != State::Saving)
        changed.insert(key);
    else if (!file->Put(key, value))
        Hold(key, before);
}

void GuardedStore::DeleteKey(const std::string& key) {
    std::optional<Value> before = Copy(Find(values, key));
    values.erase(key);
    if (state != State::Saving)
        changed.insert(key);
    else if (!file->Erase(key))
        Hold(key, before);
}

void GuardedStore::DeleteAll() {
    // A moved-from map has unspecified contents, hence the clear that follows.
    Values before = std::move(values);
    values.clear();
    // Earlier single changes are superseded by the deletion. Keys set after it are collected anew
    // and written on top of the emptied table.
    changed.clear();
    clearedAll = true;
    if (state != State::Saving) return;
    if (file->EraseAll()) {
        clearedAll = false;
        return;
    }
    // Reached only from Saving. When changes are already held, fileBefore keeps its older
    // snapshot, which is what the file really contains.
    fileBefore = std::move(before);
    Held(file->LastFailure());
}

void GuardedStore::Hold(const std::string& key, const std::optional<Value>& before) {
    // While saving, memory and file agree except for the key that just failed, so undoing that key
    // gives the file's contents. With a=1, b=2 and a failed write of b=3, fileBefore is a=1, b=2
    // and `changed` holds b.
    fileBefore = values;
    if (before)
        fileBefore[key] = *before;
    else
        fileBefore.erase(key);
    changed = {key};
    Held(file->LastFailure());
}

void GuardedStore::Held(SqliteStore::Failure why) {
    // Closed: a read-only or locked handle has nothing more to give, and a retry opens the file as it is then.
    file.reset();
    // Retries that fail for the same reason stay silent: Busy after Busy tells nothing, Full after
    // Busy gives a new message.
    const bool news = state != State::Held || why.problem != problem;
    state = State::Held;
    problem = why.problem;
    if (!news) return;
    Tell(HeldMessage(why));
    eng::Log::Error(path + ": " + message + " [" + why.error + "]");
}

// `changed` is left filled, so the destructor still logs how much was lost. Retry and Tick do
// nothing in this state, so it lasts until the store is destroyed.
void GuardedStore::NotKeptAnyMore(const std::string& why) {
    file.reset();
    state = State::NotKept;
    Tell(why + " It is left as it is, and the progress of this game will not be kept.");
    eng::Log::Error(path + ": " + message);
}

bool GuardedStore::FileUnchanged(const Values& now) const {
    auto unchanged = [&](const std::string& key) {
        const Value* current = Find(now, key);
        if (Same(current, Find(fileBefore, key))) return true;
        // A write reported as failed may have landed all the same.
        return (clearedAll || changed.count(key)) && Same(current, Find(values, key));
    };
    // Both maps are walked: the first loop finds keys added or altered in the file, the second
    // also finds keys that have vanished from it.
    for (const auto& [key, value] : now)
        if (!unchanged(key)) return false;
    for (const auto& [key, value] : fileBefore)
        if (!unchanged(key)) return false;
    return true;
}

bool GuardedStore::Retry() {
    // Nothing to do while saving, which counts as success; NotKept is never left.
    if (state != State::Held) return state == State::Saving;
    SqliteStore::Failure failure;
    std::unique_ptr<SqliteStore> reopened = SqliteStore::Open(path, failure, kRetryOptions);
    std::optional<Values> now = reopened ? reopened->ReadAll() : std::nullopt;
    if (reopened && !now) failure = reopened->LastFailure();
    if (!now) {
        Held(failure);
        return false;
    }
    // Writing the changes over values this run never saw would lose them.
    if (!FileUnchanged(*now)) {
        NotKeptAnyMore("The save file was changed by another program while the game could not save.");
        return false;
    }
    // One transaction, so a failure halfway leaves the file matching fileBefore and the next retry
    // can start over from the same state.
    const bool written = reopened->InTransaction([&] {
        // The deletion comes first because `changed` holds only keys touched after it; the other
        // order would wipe them.
        if (clearedAll && !reopened->EraseAll()) return false;
        for (const std::string& key : changed) {
            // Only the final state of a key is written: present in `values` means Put, absent
            // means Erase, whatever happened to it in between.
            const Value* value = Find(values, key);
            if (!(value ? reopened->Put(key, *value) : reopened->Erase(key))) return false;
        }
        return true;
    });
    if (!written) {
        Held(reopened->LastFailure());
        return false;
    }
    // From here on a write waits for another program's lock as the first opening of the file did.
    reopened->SetBusyTimeout(SqliteStore::Options{}.busyTimeoutMs);
    file = std::move(reopened);
    state = State::Saving;
    problem = Problem::None;
    // Forgotten only after the commit; each failed path above returns with the held changes
    // intact.
    changed.clear();
    clearedAll = false;
    fileBefore.clear();
    Tell("Progress is saved again.");
    eng::Log::Warning(path + ": progress is saved again");
    return true;
}

void GuardedStore::Tick(double now) {
    if (state != State::Held) return;
    // The first tick while held only starts the count, as lastTry begins at -1. With ticks at 12
    // and 17 seconds, Retry runs at 17.
    if (lastTry < 0 || now - lastTry >= kRetrySeconds) {
        if (lastTry >= 0) Retry();
        lastTry = now;
    }
}

}  // namespace desktop
