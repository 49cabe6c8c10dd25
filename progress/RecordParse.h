// RecordParse.h: reads stored progress, stored boards and the classic level list, checking all of it first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/DataSave.h"
#include "progress/ProgressRecords.h"

// Each answers none, with the first fault in `why`, for text that does not parse or does not have the record's
// shape: a member missing or of another type, a list whose position p does not hold level p, a board size below
// 2 x 2, a stored board's time outside 0 to kMaxPlaySeconds, or a move whose layout is not an arrangement of that
// record's tiles. Members the record does not have are ignored; a negative best time reads as 0 (none yet).
std::optional<DataPlayerClassic> ParseDataPlayerClassic(std::string_view text, std::string& why);
std::optional<DataPlayerPicture> ParseDataPlayerPicture(std::string_view text, std::string& why);
std::optional<std::vector<DataSave>> ParseDataSaveList(std::string_view text, std::string& why);
// True when both times are from 0 to kMaxPlaySeconds, every layout of the board is an arrangement of the same
// 2 x 2 or more tiles and every empty cell before a move is a cell of it; otherwise false, with `why` naming the
// first fault.
bool IsBoardUsable(const DataSave& save, std::string& why);
// The classic level list of the resource "DataClassic": an array of classic entries.
std::optional<std::vector<ChildDataClassic>> ParseChildDataClassicList(std::string_view text, std::string& why);
