// PictureSources.cpp: the fixed picture names and the reading of a name into level and board size.
#include "progress/PictureSources.h"

#include <charconv>

namespace {

// Reads a picture name by cutting it at the hyphens, then cutting its second piece at each x, and
// accepts the numbers only when all three parse and are large enough. The pieces are views into
// the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        // Empty pieces are kept: 5- gives 5 and an empty piece, which ToInt then refuses.
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

bool ToInt(std::string_view piece, int& out) {
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    // from_chars stops quietly at the first character that is no digit, so the end check is what
    // refuses 4a.
    return error == std::errc() && end == piece.data() + piece.size() && !piece.empty();
}

}  // namespace

std::vector<std::string> FixedNamesSourcePicture() {
    return {"1-3x3",  "2-3x3",  "3-3x4",  "4-3x4",  "5-4x4",  "6-4x4",  "7-4x4",  "8-4x5",  "9-4x5",  "10-4x5",
            "11-4x5", "12-4x5", "13-5x5", "14-5x5", "15-5x5", "16-5x6", "17-5x6", "18-6x6", "19-6x6", "20-6x6"};
}

std::optional<SourcePictureSize> ParseNameSourcePicture(std::string_view name) {
    auto pieces = Split(name, '-');
    if (pieces.size() < 2) return std::nullopt;
    auto size = Split(pieces[1], 'x');
    SourcePictureSize parsed;
    if (size.size() < 2 || !ToInt(pieces[0], parsed.level) || !ToInt(size[0], parsed.col) ||
        !ToInt(size[1], parsed.row))
        return std::nullopt;
    if (parsed.level < 1 || parsed.col < 2 || parsed.row < 2) return std::nullopt;
    return parsed;
}
