// PictureTabs.cpp: which generated pictures each tab of the picture menu shows, and the picture levels' boards.
#include "scenes/PictureTabs.h"

#include <cmath>
#include <set>

#include "art/Pictures.h"

namespace {

struct Board {
    int col, row;
};

// Level L plays on kLevels[L - 1]: every square board from 3 x 3 to 11 x 11 and every board one row taller
// than wide up to 11 x 12, the smallest ones twice while a player learns.
constexpr Board kLevels[] = {{3, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 4}, {4, 5},  {5, 5},   {5, 6},   {6, 6},   {6, 7},
                             {7, 7}, {7, 8}, {8, 8}, {8, 9}, {9, 9}, {9, 10}, {10, 10}, {10, 11}, {11, 11}, {11, 12}};

struct Tab {
    const char* title;
    std::set<std::string> themes;
};

const Tab kTabs[] = {
    {"Nature", {"landscape", "mountains", "sea", "flowers"}},
    {"Patterns", {"stained glass", "mosaic", "kaleidoscope", "mandala"}},
    {"Wonders", {"night", "fractal", "city"}},
};

// The pictures of a tab's themes, taking one theme after another in turn so that neighbouring levels differ.
std::vector<int> PicturesOf(const Tab& tab) {
    std::vector<std::vector<int>> byTheme;
    std::vector<std::string> order;
    for (int i = 0; i < art::PictureCount(); ++i) {
        const std::string theme = art::PictureTheme(i);
        if (!tab.themes.count(theme)) continue;
        std::size_t t = 0;
        while (t < order.size() && order[t] != theme) ++t;
        if (t == order.size()) order.push_back(theme), byTheme.emplace_back();
        byTheme[t].push_back(i);
    }
    std::vector<int> pictures;
    for (std::size_t round = 0; pictures.size() < std::size(kLevels); ++round) {
        bool any = false;
        for (const std::vector<int>& theme : byTheme)
            if (round < theme.size() && pictures.size() < std::size(kLevels))
                pictures.push_back(theme[round]), any = true;
        if (!any) break;
    }
    return pictures;
}

}  // namespace

std::vector<std::string> GameNameTabPicture() {
    std::vector<std::string> titles;
    for (const Tab& tab : kTabs) titles.push_back(tab.title);
    return titles;
}

std::vector<SourcePictures> GamePictureTabs(int paintThreads) {
    std::vector<SourcePictures> tabs;
    for (const Tab& tab : kTabs) {
        SourcePictures pictures;
        const std::vector<int> chosen = PicturesOf(tab);
        for (std::size_t k = 0; k < chosen.size(); ++k) {
            const Board board = kLevels[k];
            const int index = chosen[k];
            const std::string name =
                std::to_string(k + 1) + "-" + std::to_string(board.col) + "x" + std::to_string(board.row);
            const int height = static_cast<int>(std::lround(double(kPictureWidth) * board.row / board.col));
            pictures.sourcePictures.emplace_back(name, kPictureWidth, height,
                                                 [index, paintThreads](int width, int height) {
                                                     return art::GeneratePicture(index, width, height, paintThreads);
                                                 });
        }
        tabs.push_back(std::move(pictures));
    }
    return tabs;
}

const SourcePicture* FirstPictureOfSize(const std::vector<SourcePictures>& tabs, int col, int row, int& level) {
    if (tabs.empty()) return nullptr;
    const std::string size = "-" + std::to_string(col) + "x" + std::to_string(row);
    const std::vector<SourcePicture>& first = tabs.front().sourcePictures;
    for (std::size_t k = 0; k < first.size(); ++k)
        if (first[k].Name().ends_with(size)) {
            level = static_cast<int>(k) + 1;
            return &first[k];
        }
    return nullptr;
}
