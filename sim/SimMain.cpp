// SimMain.cpp: parsing the options of slidewood-sim, opening its store and running its script.
#include "sim/SimMain.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>

#include "backends/SqliteStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "sim/HintProgram.h"
#include "sim/Script.h"
#include "sim/Session.h"

namespace {

// Turns the command line into one run of a script and an exit status. A first argument "hint" goes
// to a program of its own; otherwise the options are parsed, the script and the store opened, the
// random numbers seeded and a Session built for RunScript. Each step that fails writes one line to
// `errors` and ends the run before the next begins. Bad options return kExitBadScript, and a
// script or store that cannot be opened returns kExitFailure.
constexpr const char* kUsage = "usage: slidewood-sim [--seed N] [--store FILE] [--version] [SCRIPT | -]";

struct Options {
    std::uint32_t seed = 1;
    std::string storePath;  // empty: a store in memory
    std::string scriptPath = "-";
};

// Fills `options`; false with `error` set for an unknown option or a bad value.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error) {
    // Kept apart from `scriptPath`, whose default "-" looks the same as a "-" given by the user.
    bool scriptNamed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--seed" || arg == "--store") {
            if (i + 1 == args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // Steps past the value, so the loop does not take it for an option or a script, even
            // if it starts with "-".
            const std::string& value = args[++i];
            if (arg == "--store") {
                options.storePath = value;
                continue;
            }
            // The range is that of the 32-bit seed, 0 to 4294967295, so the cast below loses
            // nothing.
            auto seed = Session::ParseInt(value, 0, UINT32_MAX, error);
            if (!seed) {
                error = "--seed: " + error;
                return false;
            }
            options.seed = static_cast<std::uint32_t>(*seed);
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option \"" + arg + "\"";
            return false;
        } else if (scriptNamed) {
            error = "more than one script: \"" + arg + "\"";
            return false;
        } else {
            options.scriptPath = arg;
            scriptNamed = true;
        }
    }
    return true;
}

// Gives the store, or null with the reason left in `error` by the database's open.
std::unique_ptr<eng::KeyValueStore> OpenStore(const std::string& path, std::string& error) {
    if (path.empty()) return std::make_unique<eng::MemoryStore>();
    // The store logs why it failed; here that reason goes into the one line the host prints instead.
    eng::Log::Sink sink = eng::Log::SetSink({});
    std::unique_ptr<eng::KeyValueStore> store = SqliteStore::Open(path, error);
    // The previous sink must come back whether or not the open succeeded, or the rest of the run
    // would not log to it.
    eng::Log::SetSink(std::move(sink));
    return store;
}

}  // namespace

int SimMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& errors) {
    if (!args.empty() && args[0] == "hint") return HintMain({args.begin() + 1, args.end()}, out, errors);
    // Looked for before the options are parsed, so either word answers from any position, even
    // beside an option that would be refused.
    for (const std::string& arg : args) {
        if (arg == "--version") {
            out << "slidewood-sim " << SLIDEWOOD_VERSION << '\n';
            return kExitOk;
        }
        if (arg == "--help") {
            out << kUsage << '\n' << kHintUsage << '\n';
            return kExitOk;
        }
    }
    Options options;
    std::string error;
    if (!ParseOptions(args, options, error)) {
        errors << "slidewood-sim: " << error << " (" << kUsage << ")\n";
        return kExitBadScript;
    }
    std::ifstream file;
    // With "-" the file stays closed, which is how the call of RunScript below knows to read `in`.
    if (options.scriptPath != "-") {
        file.open(options.scriptPath);
        if (!file) {
            errors << "slidewood-sim: cannot read the script " << options.scriptPath << '\n';
            return kExitFailure;
        }
    }
    // Opened after the script, so a mistyped script name ends the run before the store is touched.
    std::unique_ptr<eng::KeyValueStore> store = OpenStore(options.storePath, error);
    if (!store) {
        errors << "slidewood-sim: cannot open the store " << options.storePath << ": " << error << '\n';
        return kExitFailure;
    }
    // Seeded before the session exists, so that numbers drawn while the game is being built follow
    // the seed too.
    eng::Random::Seed(options.seed);
    Session session(std::move(store), out);
    int status = RunScript(session, AllCommands(), file.is_open() ? file : in, errors);
    out.flush();
    return status;
}
