// RecordText.h: the stored text of the progress records and the stored boards.
#pragma once

#include <string>
#include <vector>

#include "progress/DataSave.h"
#include "progress/ProgressRecords.h"

// Compact JSON, members named and ordered as the fields: exactly what the JSON library's default dump gives for
// these records. Written straight into one string because a long move history runs to megabytes and every save
// rewrites the whole list of its mode.
std::string ToStoredText(const DataPlayerClassic& record);
std::string ToStoredText(const DataPlayerPicture& record);
std::string ToStoredText(const std::vector<DataSave>& list);
