// RecordParse.cpp: parses stored text into scratch records and checks every member before answering them.
#include "progress/RecordParse.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

struct ShapeError {
    std::string why;
};

const json& Member(const json& object, const char* name, const std::string& path) {
    auto it = object.find(name);
    if (it == object.end()) throw ShapeError{path + "." + name + " is missing"};
    return *it;
}

// The library would turn true into 1 and 2.5 into 2 without a word, so the type is checked first.
bool ToInt(const json& value, int& out) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    auto s = value.get<std::int64_t>();
    if (s < std::numeric_limits<int>::min() || s > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(s);
    return true;
}

int Int(const json& object, const char* name, const std::string& path) {
    int out = 0;
    if (!ToInt(Member(object, name, path), out)) throw ShapeError{path + "." + name + " is not a 32-bit integer"};
    return out;
}

bool Bool(const json& object, const char* name, const std::string& path) {
    const json& value = Member(object, name, path);
    if (!value.is_boolean()) throw ShapeError{path + "." + name + " is not a boolean"};
    return value.get<bool>();
}

const json& Array(const json& value, const std::string& path) {
    if (!value.is_array()) throw ShapeError{path + " is not an array"};
    return value;
}

void RequireObject(const json& value, const std::string& path) {
    if (!value.is_object()) throw ShapeError{path + " is not an object"};
}

template <class Entry>
Entry ReadEntry(const json& j, const std::string& path) {
    RequireObject(j, path);
    Entry e;
    e.level = Int(j, "level", path);
    e.col = Int(j, "col", path);
    e.row = Int(j, "row", path);
    e.bestTime = Int(j, "bestTime", path);
    e.isDone = Bool(j, "isDone", path);
    e.isUnlock = Bool(j, "isUnlock", path);
    if (e.col < 2 || e.row < 2) throw ShapeError{path + " has a board smaller than 2 x 2"};
    return e;
}

// The menus show entry i on button i and the unlocking looks up level + 1: position p must hold level p.
template <class Entry>
std::vector<Entry> ReadEntries(const json& j, const std::string& path) {
    std::vector<Entry> entries;
    entries.reserve(Array(j, path).size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string at = path + "[" + std::to_string(i) + "]";
        Entry e = ReadEntry<Entry>(j[i], at);
        if (e.level != static_cast<int>(i) + 1)
            throw ShapeError{at + " holds level " + std::to_string(e.level) + ", not " + std::to_string(i + 1)};
        entries.push_back(e);
    }
    return entries;
}

// Every layout of one stored board must be an arrangement of the same tiles, or it cannot be laid out.
PathMove ReadPathMove(const json& j, std::size_t& tiles, const std::string& path) {
    RequireObject(j, path);
    PathMove move;
    move.beforeEmpty = Int(j, "beforeEmpty", path);
    const json& map = Array(Member(j, "puzzleMap", path), path + ".puzzleMap");
    if (tiles == 0) tiles = map.size();
    if (map.size() != tiles || tiles < 4) throw ShapeError{path + ".puzzleMap does not have the board's cell count"};
    std::vector<char> seen(tiles, 0);
    move.puzzleMap.reserve(tiles);
    for (const json& cell : map) {
        int index = -1;
        if (!ToInt(cell, index) || index < 0 || index >= static_cast<int>(tiles) || seen[index])
            throw ShapeError{path + ".puzzleMap is not an arrangement of the board's tiles"};
        seen[index] = 1;
        move.puzzleMap.push_back(index);
    }
    if (move.beforeEmpty < 0 || move.beforeEmpty >= static_cast<int>(tiles))
        throw ShapeError{path + ".beforeEmpty is not a cell of the board"};
    return move;
}

DataSave ReadDataSave(const json& j, const std::string& path) {
    RequireObject(j, path);
    DataSave save;
    save.level = Int(j, "level", path);
    save.isSave = Bool(j, "isSave", path);
    save.currentTime = Int(j, "currentTime", path);
    save.timeCountDown = Int(j, "timeCountDown", path);
    const json& moves = Array(Member(j, "pathMoves", path), path + ".pathMoves");
    save.pathMoves.reserve(moves.size());
    std::size_t tiles = 0;
    for (std::size_t i = 0; i < moves.size(); ++i)
        save.pathMoves.push_back(ReadPathMove(moves[i], tiles, path + ".pathMoves[" + std::to_string(i) + "]"));
    return save;
}

template <class Read>
auto Parse(std::string_view text, std::string& why, Read read) -> std::optional<decltype(read(json()))> {
    try {
        return read(json::parse(text));
    } catch (const json::exception& e) {
        why = e.what();
    } catch (const ShapeError& e) {
        why = e.why;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DataPlayerClassic> ParseDataPlayerClassic(std::string_view text, std::string& why) {
    return Parse(text, why, [](const json& j) {
        RequireObject(j, "record");
        DataPlayerClassic record;
        record.currentLevel = Int(j, "currentLevel", "record");
        record.childDataClassics =
            ReadEntries<ChildDataClassic>(Member(j, "childDataClassics", "record"), "childDataClassics");
        return record;
    });
}

std::optional<DataPlayerPicture> ParseDataPlayerPicture(std::string_view text, std::string& why) {
    return Parse(text, why, [](const json& j) {
        RequireObject(j, "record");
        DataPlayerPicture record;
        record.currentLevel = Int(j, "currentLevel", "record");
        record.childDataPicture =
            ReadEntries<ChildDataPicture>(Member(j, "childDataPicture", "record"), "childDataPicture");
        return record;
    });
}

std::optional<std::vector<DataSave>> ParseDataSaveList(std::string_view text, std::string& why) {
    return Parse(text, why, [](const json& j) {
        std::vector<DataSave> list;
        list.reserve(Array(j, "list").size());
        for (std::size_t i = 0; i < j.size(); ++i) list.push_back(ReadDataSave(j[i], "list[" + std::to_string(i) + "]"));
        return list;
    });
}

std::optional<std::vector<ChildDataClassic>> ParseChildDataClassicList(std::string_view text, std::string& why) {
    return Parse(text, why, [](const json& j) { return ReadEntries<ChildDataClassic>(j, "list"); });
}
