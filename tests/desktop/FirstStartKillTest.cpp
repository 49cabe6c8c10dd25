// FirstStartKillTest.cpp: the desktop program killed at each file operation of a first start in turn: the next
// start works, and finds everything that was acknowledged before the kill.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backends/SqliteStore.h"
#include "desktop/RegularFile.h"
#include "desktop/Settings.h"
#include "desktop/Storage.h"
#include "tests/desktop/DesktopFixture.h"

extern char** environ;

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    bool killed = false;  // by SIGKILL
    int status = -1;      // the exit status when it exited
    std::string errors;
};

// The program run on `folder` for a few frames of a first start, with `environment` added to this process's own.
Outcome RunFirstStart(const std::string& folder, const std::vector<std::string>& environment,
                      const std::string& errorsFile) {
    // A small window: what is drawn does not matter here, and the runs are many.
    std::vector<std::string> arguments{SLIDEWOOD_PROGRAM, "--headless", "--frames", "3",   "--seed", "1",
                                       "--size",          "90x160",     "--data",   folder};
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(arguments), envp = pointers(variables);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    Outcome outcome;
    if (posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&files);
    outcome.errors = ReadFile(errorsFile);
    return outcome;
}

// One file operation the preloaded library counted: "open", "write", "sync", "rename", … and its file, by its name
// in the data folder.
struct Operation {
    std::string kind, file;
    bool operator==(const Operation&) const = default;
};

std::vector<Operation> ReadOperations(const std::string& log, const std::string& folder) {
    std::vector<Operation> operations;
    std::ifstream in(log);
    long number = 0;
    for (std::string kind, path; in >> number >> kind && std::getline(in >> std::ws, path);)
        operations.push_back({kind, path.size() > folder.size() ? path.substr(folder.size() + 1) : ""});
    return operations;
}

// A store commit is acknowledged once its write-ahead log is synced, or (the first ones, before the log is in use)
// once its rollback journal is deleted.
bool Acknowledges(const Operation& operation) {
    return (operation.kind == "sync" && operation.file == "slidewood.db-wal") ||
           (operation.kind == "unlink" && operation.file == "slidewood.db-journal");
}

// What a start finds in the data folder.
struct Found {
    std::optional<SqliteStore::Values> store;  // nothing when it cannot be read
    std::optional<std::string> settings;       // nothing when absent
    std::vector<std::string> analytics;        // its lines
};

// Read from a copy of the folder, where the store may roll back or recover what the kill left, as a start does.
Found Look(const std::string& folder) {
    Found found;
    const std::string copy = folder + ".copy";
    fs::remove_all(copy);
    fs::create_directories(copy);
    if (fs::exists(folder)) fs::copy(folder, copy);
    if (!fs::exists(desktop::StorePath(copy))) {
        found.store = SqliteStore::Values{};
    } else {
        std::string error;
        if (auto store = SqliteStore::Open(desktop::StorePath(copy), error)) found.store = store->ReadAll();
    }
    std::string error;
    found.settings = desktop::ReadRegularFile(desktop::SettingsPath(copy), 1 << 20, error);
    std::ifstream in(copy + "/analytics.jsonl");
    for (std::string line; std::getline(in, line);) found.analytics.push_back(line);
    return found;
}

TEST(FirstStartKill, AKillAtAnyFileOperationLosesNothingAcknowledgedAndTheNextStartWorks) {
    TempDir dir;
    const std::string errors = dir.File("errors.txt");
    const std::string shim = std::string("LD_PRELOAD=") + SLIDEWOOD_KILL_AT_OPERATION;
    // A program built with the address sanitizer wants its runtime first among the libraries; the preloaded one
    // comes before it, which is harmless here.
    const char* sanitizer = getenv("ASAN_OPTIONS");
    const std::string sanitizerOptions =
        "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + (sanitizer ? ":" : "") + "verify_asan_link_order=0";
    auto watching = [&](const std::string& folder, const std::string& log, long killAt) {
        return std::vector<std::string>{shim, sanitizerOptions, "SLIDEWOOD_KILL_FOLDER=" + folder,
                                        "SLIDEWOOD_KILL_LOG=" + log, "SLIDEWOOD_KILL_AT=" + std::to_string(killAt)};
    };
    // The first start played through, every operation counted.
    const std::string reference = dir.File("reference");
    const Outcome whole = RunFirstStart(reference, watching(reference, dir.File("reference.log"), 0), errors);
    ASSERT_EQ(whole.status, 0) << whole.errors;
    const std::vector<Operation> operations = ReadOperations(dir.File("reference.log"), reference);
    ASSERT_GT(operations.size(), 20u) << "the library counted too little to test";
    const Found last = Look(reference);
    ASSERT_TRUE(last.store && last.settings);
    // The player's progress and settings compared value for value; the rest (the wall-clock time of the first
    // login, the installation's identifier, what the connectivity check found) differs from one start to the next
    // on its own and is compared by its presence and type.
    const std::set<std::string> progress{"DataPlayerClassic", "DataPlayerPicture", "SaveClassic", "SavePicture",
                                         "vgfhrgs",           "Tutorial",          "Sounds",      "Music",
                                         "Vibration"};
    auto same = [&](const SqliteStore::Values& a, const SqliteStore::Values& b) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a) {
            auto other = b.find(key);
            if (other == b.end() || other->second.index() != value.index() ||
                (progress.count(key) && other->second != value))
                return false;
        }
        return true;
    };

    // Killed before operation n (counted from 1): the operations before it are done.
    std::map<long, Found> foundAfterKill;
    for (long n = 1; n <= long(operations.size()) && !HasFatalFailure(); ++n) {
        SCOPED_TRACE("killed before operation " + std::to_string(n) + ": " + operations[n - 1].kind + " " +
                     operations[n - 1].file);
        const std::string folder = dir.File("kill-" + std::to_string(n)), log = folder + ".log";
        const Outcome killed = RunFirstStart(folder, watching(folder, log, n), errors);
        ASSERT_TRUE(killed.killed) << "status " << killed.status << ": " << killed.errors;
        // The same first start each time, up to the kill.
        const std::vector<Operation> done = ReadOperations(log, folder);
        ASSERT_EQ(done, std::vector<Operation>(operations.begin(), operations.begin() + n));
        foundAfterKill[n] = Look(folder);
        EXPECT_TRUE(foundAfterKill[n].store) << "the store cannot be read after the kill";

        const Outcome next = RunFirstStart(folder, {}, errors);
        EXPECT_EQ(next.status, 0);
        EXPECT_EQ(next.errors, whole.errors) << "the next start said more than a start says";
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.find(".damaged-") == std::string::npos && name.find(".foreign-") == std::string::npos)
                << name << " was set aside";
        }
        std::string error;
        EXPECT_TRUE(SqliteStore::Open(desktop::StorePath(folder), error)) << error;
    }

    // The store as the kill right after each acknowledgement left it; after the last one, as the whole start did.
    std::vector<SqliteStore::Values> acknowledged{foundAfterKill[1].store.value_or(SqliteStore::Values{})};
    for (long n = 1; n <= long(operations.size()); ++n)
        if (Acknowledges(operations[n - 1]))
            acknowledged.push_back(n < long(operations.size())
                                       ? foundAfterKill[n + 1].store.value_or(SqliteStore::Values{})
                                       : *last.store);
    acknowledged.push_back(*last.store);
    std::size_t acknowledgements = 0;
    bool settingsRenamed = false;
    std::size_t analyticsWritten = 0;
    for (long n = 1; n <= long(operations.size()); ++n) {
        SCOPED_TRACE("killed before operation " + std::to_string(n));
        const Found& found = foundAfterKill[n];
        // Everything acknowledged, and at most the commit that was under way.
        ASSERT_TRUE(found.store);
        EXPECT_TRUE(same(*found.store, acknowledged[acknowledgements]) ||
                    same(*found.store, acknowledged[acknowledgements + 1]))
            << found.store->size() << " values";
        // The settings file whole once renamed into place, and before that absent or whole.
        if (settingsRenamed) {
            EXPECT_TRUE(found.settings);
        }
        if (found.settings) {
            EXPECT_EQ(*found.settings, *last.settings);
        }
        // Analytics lines whole, each written one there.
        EXPECT_GE(found.analytics.size(), analyticsWritten);
        for (const std::string& line : found.analytics)
            EXPECT_TRUE(nlohmann::json::parse(line, nullptr, false).is_object()) << line;
        const Operation& operation = operations[n - 1];
        acknowledgements += Acknowledges(operation);
        settingsRenamed |= operation.kind == "rename" && operation.file == "settings.json";
        analyticsWritten += operation.kind == "write" && operation.file == "analytics.jsonl";
    }
}

}  // namespace
}  // namespace desktoptest
