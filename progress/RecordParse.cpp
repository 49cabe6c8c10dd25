// RecordParse.cpp: reads stored text into scratch records, checking every member on the way.
#include "progress/RecordParse.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "progress/JsonReader.h"

namespace {

using Kind = JsonReader::Kind;

// Builds records from stored JSON in a single pass. Parse creates the reader, runs one record's
// reading function and checks that nothing follows the value. Bad grammar arrives there as
// JsonSyntaxError and sound JSON of the wrong shape as ShapeError; both become an empty result
// with the reason in why. The reading functions hand down a growing path, such as
// list[2].pathMoves[0], so that a reason names the place. Records are filled as locals and
// returned whole, so the caller never gets a half-read one.
struct ShapeError {
    std::string why;
};

template <std::size_t N>
int MemberIndex(const std::string& name, const char* const (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// Reads an object whose members may come in any order: `read(index)` reads the member of that index in
// `names`; other members are skipped. Every member of `names` must be present.
template <std::size_t N, class Read>
void ReadObject(JsonReader& r, const std::string& path, const char* const (&names)[N], Read read) {
    if (r.Peek() != Kind::Object) throw ShapeError{path + " is not an object"};
    r.BeginObject();
    bool first = true;
    std::string name;
    // One bit for each entry of names, so a names array can hold at most 32.
    std::uint32_t seen = 0;
    while (r.NextMember(first, name)) {
        int index = MemberIndex(name, names);
        if (index < 0) {
            // The unknown value must still be consumed, or NextMember would meet it where it
            // expects a comma or a brace.
            r.Skip();
            continue;
        }
        // A member that occurs twice is read twice and the later value stands, so a reader that
        // appends to a list has to clear it first.
        read(index);
        seen |= 1u << index;
    }
    for (std::size_t i = 0; i < N; ++i)
        if (!(seen & (1u << i))) throw ShapeError{path + "." + names[i] + " is missing"};
}

// Reads an array, calling `read(i)` with the index of each element.
template <class Read>
void ReadArray(JsonReader& r, const std::string& path, Read read) {
    if (r.Peek() != Kind::Array) throw ShapeError{path + " is not an array"};
    r.BeginArray();
    bool first = true;
    // read must consume exactly one element, since NextElement expects a comma or the closing
    // bracket next.
    for (std::size_t i = 0; r.NextElement(first); ++i) read(i);
}

// Only a whole number within 32 bits: neither true (which some readers turn into 1) nor 2.5.
int Int(JsonReader& r, const std::string& path, const char* name) {
    int value = 0;
    // Peek comes first because ReadInt would report a string or a boolean as a syntax error,
    // without the member's path.
    if (r.Peek() != Kind::Number || !r.ReadInt(value)) throw ShapeError{path + "." + name + " is not a 32-bit integer"};
    return value;
}

bool Bool(JsonReader& r, const std::string& path, const char* name) {
    if (r.Peek() != Kind::Boolean) throw ShapeError{path + "." + name + " is not a boolean"};
    return r.ReadBool();
}

template <class Entry>
Entry ReadEntry(JsonReader& r, const std::string& path) {
    // The case numbers below are positions in this array, so the two must change together.
    static constexpr const char* names[] = {"level", "col", "row", "bestTime", "isDone", "isUnlock"};
    Entry e;
    ReadObject(r, path, names, [&](int index) {
        switch (index) {
            case 0:
                e.level = Int(r, path, names[0]);
                break;
            case 1:
                e.col = Int(r, path, names[1]);
                break;
            case 2:
                e.row = Int(r, path, names[2]);
                break;
            // A negative best time (an older clock overflowed) could never be beaten: it reads as no time yet.
            case 3:
                e.bestTime = std::max(0, Int(r, path, names[3]));
                break;
            case 4:
                e.isDone = Bool(r, path, names[4]);
                break;
            default:
                e.isUnlock = Bool(r, path, names[5]);
                break;
        }
    });
    // Members come in any order, so the size can be judged only once the whole object has been
    // read.
    if (e.col < 2 || e.row < 2) throw ShapeError{path + " has a board smaller than 2 x 2"};
    return e;
}

// The menus show entry i on button i and the unlocking looks up level + 1: position p must hold level p.
template <class Entry>
std::vector<Entry> ReadEntries(JsonReader& r, const std::string& path) {
    std::vector<Entry> entries;
    ReadArray(r, path, [&](std::size_t i) {
        std::string at = path + "[" + std::to_string(i) + "]";
        Entry e = ReadEntry<Entry>(r, at);
        // The first entry must hold level 1, the second level 2. One gap, duplicate or swap
        // therefore refuses the whole record, not just the entry.
        if (e.level != static_cast<int>(i) + 1)
            throw ShapeError{at + " holds level " + std::to_string(e.level) + ", not " + std::to_string(i + 1)};
        entries.push_back(e);
    });
    return entries;
}

PathMove ReadPathMove(JsonReader& r, const std::string& path) {
    static constexpr const char* names[] = {"beforeEmpty", "puzzleMap"};
    PathMove move;
    ReadObject(r, path, names, [&](int index) {
        if (index == 0) {
            move.beforeEmpty = Int(r, path, names[0]);
            return;
        }
        // Without this, a repeated puzzleMap member would add its cells to those of the first.
        move.puzzleMap.clear();
        ReadArray(r, path + ".puzzleMap", [&](std::size_t) {
            // Only the type is checked here; whether the cells form a proper arrangement is left
            // to IsBoardUsable, which sees all moves together.
            int cell = -1;
            if (r.Peek() != Kind::Number || !r.ReadInt(cell))
                throw ShapeError{path + ".puzzleMap is not an arrangement of the board's tiles"};
            move.puzzleMap.push_back(cell);
        });
    });
    return move;
}

DataSave ReadDataSave(JsonReader& r, const std::string& path) {
    static constexpr const char* names[] = {"level", "isSave", "currentTime", "timeCountDown", "pathMoves"};
    DataSave save;
    ReadObject(r, path, names, [&](int index) {
        switch (index) {
            case 0:
                save.level = Int(r, path, names[0]);
                break;
            case 1:
                save.isSave = Bool(r, path, names[1]);
                break;
            case 2:
                save.currentTime = Int(r, path, names[2]);
                break;
            case 3:
                save.timeCountDown = Int(r, path, names[3]);
                break;
            default: {
                // A repeated pathMoves member replaces the earlier list instead of extending it.
                save.pathMoves.clear();
                const std::string at = path + ".pathMoves";
                ReadArray(r, at, [&](std::size_t i) {
                    save.pathMoves.push_back(ReadPathMove(r, at + "[" + std::to_string(i) + "]"));
                });
            }
        }
    });
    std::string why;
    // This waits for the whole object because every move is compared with the first one. The
    // reason already names the member, so only the path goes in front.
    if (!IsBoardUsable(save, why)) throw ShapeError{path + "." + why};
    return save;
}

template <class Read>
auto Parse(std::string_view text, std::string& why, Read read)
    -> std::optional<decltype(read(std::declval<JsonReader&>()))> {
    JsonReader r(text);
    try {
        auto record = read(r);
        // Inside the try block, so text after a complete record refuses the record like any other
        // syntax error.
        r.End();
        return record;
    } catch (const JsonSyntaxError& e) {
        why = "parse error at byte " + std::to_string(e.offset) + ": " + e.what;
    } catch (const ShapeError& e) {
        why = e.why;
    }
    return std::nullopt;
}

}  // namespace

// Checks the times and then every move, and stops at the first fault. why is written only when the
// answer is false.
bool IsBoardUsable(const DataSave& save, std::string& why) {
    // The clocks resume from these: a time past the clocks' end would run them past what an int holds.
    for (auto [name, seconds] : {std::pair{"currentTime", save.currentTime}, {"timeCountDown", save.timeCountDown}})
        if (seconds < 0 || seconds > kMaxPlaySeconds) {
            why = std::string(name) + " is not a time from 0 to " + std::to_string(kMaxPlaySeconds) + " seconds";
            return false;
        }
    // The first move sets the tile count for all the others. With no moves at all, only the times
    // are checked and the record passes.
    const std::size_t tiles = save.pathMoves.empty() ? 0 : save.pathMoves.front().puzzleMap.size();
    std::vector<char> seen(tiles);
    for (std::size_t i = 0; i < save.pathMoves.size(); ++i) {
        const PathMove& move = save.pathMoves[i];
        const std::string at = "pathMoves[" + std::to_string(i) + "]";
        // Four tiles make the smallest board, 2 x 2. Equal sizes also matter for the next loop,
        // which relies on them to prove that no tile is absent.
        if (move.puzzleMap.size() != tiles || tiles < 4) {
            why = at + ".puzzleMap does not have the board's cell count";
            return false;
        }
        // The marks are shared by all moves to save allocations, so they must be wiped before each
        // one.
        std::fill(seen.begin(), seen.end(), 0);
        for (int cell : move.puzzleMap) {
            // The range tests must come before seen[cell], which they keep inside the vector. With
            // as many cells as tiles and no repeats, each number from 0 to tiles - 1 occurs
            // exactly once: for four tiles, 0 1 3 3 fails at the second 3.
            if (cell < 0 || cell >= static_cast<int>(tiles) || seen[cell]) {
                why = at + ".puzzleMap is not an arrangement of the board's tiles";
                return false;
            }
            seen[cell] = 1;
        }
        if (move.beforeEmpty < 0 || move.beforeEmpty >= static_cast<int>(tiles)) {
            why = at + ".beforeEmpty is not a cell of the board";
            return false;
        }
    }
    return true;
}

std::optional<DataPlayerClassic> ParseDataPlayerClassic(std::string_view text, std::string& why) {
    return Parse(text, why, [](JsonReader& r) {
        static constexpr const char* names[] = {"currentLevel", "childDataClassics"};
        DataPlayerClassic record;
        // Entry faults are reported under the list's own name, as in childDataClassics[3], while
        // faults of the outer members start with record.
        ReadObject(r, "record", names, [&](int index) {
            if (index == 0)
                record.currentLevel = Int(r, "record", names[0]);
            else
                record.childDataClassics = ReadEntries<ChildDataClassic>(r, names[1]);
        });
        return record;
    });
}

std::optional<DataPlayerPicture> ParseDataPlayerPicture(std::string_view text, std::string& why) {
    return Parse(text, why, [](JsonReader& r) {
        static constexpr const char* names[] = {"currentLevel", "childDataPicture"};
        DataPlayerPicture record;
        ReadObject(r, "record", names, [&](int index) {
            if (index == 0)
                record.currentLevel = Int(r, "record", names[0]);
            else
                record.childDataPicture = ReadEntries<ChildDataPicture>(r, names[1]);
        });
        return record;
    });
}

// An empty array gives an empty list, which is a success; only a missing value means that the text
// was refused.
std::optional<std::vector<DataSave>> ParseDataSaveList(std::string_view text, std::string& why) {
    return Parse(text, why, [](JsonReader& r) {
        std::vector<DataSave> list;
        ReadArray(r, "list",
                  [&](std::size_t i) { list.push_back(ReadDataSave(r, "list[" + std::to_string(i) + "]")); });
        return list;
    });
}

std::optional<std::vector<ChildDataClassic>> ParseChildDataClassicList(std::string_view text, std::string& why) {
    // The text here is the bare array without the record around it, and its entries pass the same
    // level order and board size checks as in the full record.
    return Parse(text, why, [](JsonReader& r) { return ReadEntries<ChildDataClassic>(r, "list"); });
}
