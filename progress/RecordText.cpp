// RecordText.cpp: writes the progress records and stored boards as compact JSON.
#include "progress/RecordText.h"

#include <charconv>
#include <string_view>

namespace {

// Collects the text in `out` piece by piece and adds nothing of its own: commas, brackets and
// quotes come from the callers. Raw does not escape, so whatever it is given must already be valid
// at that place in the JSON.
struct Writer {
    void Raw(std::string_view text) { out.append(text); }
    void Int(int value) {
        // The longest 32-bit value, -2147483648, has 11 characters, so to_chars finds room for it
        // and its error code needs no check.
        char digits[12];
        auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out.append(digits, end);
    }
    void Bool(bool value) { out.append(value ? "true" : "false"); }
    std::string Take() { return std::move(out); }

    std::string out;
};

template <class Entry>
void WriteEntry(Writer& w, const Entry& e) {
    w.Raw("{\"level\":");
    w.Int(e.level);
    w.Raw(",\"col\":");
    w.Int(e.col);
    w.Raw(",\"row\":");
    w.Int(e.row);
    w.Raw(",\"bestTime\":");
    w.Int(e.bestTime);
    w.Raw(",\"isDone\":");
    w.Bool(e.isDone);
    w.Raw(",\"isUnlock\":");
    w.Bool(e.isUnlock);
    w.Raw("}");
}

template <class Entry>
std::string WriteRecord(int currentLevel, std::string_view listName, const std::vector<Entry>& entries) {
    Writer w;
    // Only a starting size: ten entries reserve 832 characters, and a longer text still fits, as
    // the string grows.
    w.out.reserve(32 + entries.size() * 80);
    w.Raw("{\"currentLevel\":");
    w.Int(currentLevel);
    w.Raw(",\"");
    w.Raw(listName);
    w.Raw("\":[");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) w.Raw(",");
        WriteEntry(w, entries[i]);
    }
    w.Raw("]}");
    return w.Take();
}

void WritePathMove(Writer& w, const PathMove& move) {
    w.Raw("{\"beforeEmpty\":");
    w.Int(move.beforeEmpty);
    w.Raw(",\"puzzleMap\":[");
    for (std::size_t i = 0; i < move.puzzleMap.size(); ++i) {
        if (i > 0) w.Raw(",");
        w.Int(move.puzzleMap[i]);
    }
    w.Raw("]}");
}

// Adds up a size to reserve, counting four characters a cell, such as three digits and a comma:
// one board with 100 moves of 16 cells gives 2 + 80 + 100 * (32 + 64) = 9682. A low guess costs a
// reallocation, not a wrong text.
std::size_t EstimatedSize(const std::vector<DataSave>& list) {
    std::size_t size = 2;
    for (const DataSave& save : list) {
        size += 80;
        for (const PathMove& move : save.pathMoves) size += 32 + move.puzzleMap.size() * 4;
    }
    return size;
}

}  // namespace

std::string ToStoredText(const DataPlayerClassic& record) {
    return WriteRecord(record.currentLevel, "childDataClassics", record.childDataClassics);
}

std::string ToStoredText(const DataPlayerPicture& record) {
    // The list's name has no final s, unlike the classic one: it is part of the stored format and
    // has to stay as the field is spelled.
    return WriteRecord(record.currentLevel, "childDataPicture", record.childDataPicture);
}

std::string ToStoredText(const std::vector<DataSave>& list) {
    Writer w;
    w.out.reserve(EstimatedSize(list));
    w.Raw("[");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DataSave& save = list[i];
        if (i > 0) w.Raw(",");
        w.Raw("{\"level\":");
        w.Int(save.level);
        w.Raw(",\"isSave\":");
        w.Bool(save.isSave);
        w.Raw(",\"currentTime\":");
        w.Int(save.currentTime);
        w.Raw(",\"timeCountDown\":");
        w.Int(save.timeCountDown);
        w.Raw(",\"pathMoves\":[");
        for (std::size_t m = 0; m < save.pathMoves.size(); ++m) {
            if (m > 0) w.Raw(",");
            WritePathMove(w, save.pathMoves[m]);
        }
        w.Raw("]}");
    }
    w.Raw("]");
    return w.Take();
}
