// GameManager.cpp: loading, updating and storing the progress of both modes and the stored boards.
#include "progress/GameManager.h"

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/TextResource.h"
#include "engine/World.h"
#include "progress/PictureSources.h"
#include "progress/RecordParse.h"
#include "progress/RecordText.h"

namespace {

constexpr double kDelayNextLevel = 0.58;

// The first entry or record of that level in a list, const or not; null when there is none.
template <class List>
auto FindLevel(List& list, int level) -> decltype(list.data()) {
    for (auto& entry : list)
        if (entry.level == level) return &entry;
    return nullptr;
}

template <class Entry>
int LevelWinMax(const std::vector<Entry>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].isDone) return static_cast<int>(i) + 1;
    return static_cast<int>(list.size()) + 1;
}

// The cell count of the level's board, 0 for a level the list does not hold.
template <class Entry>
std::size_t BoardCells(const std::vector<Entry>& list, int level) {
    const Entry* entry = FindLevel(list, level);
    return entry ? static_cast<std::size_t>(entry->col) * static_cast<std::size_t>(entry->row) : 0;
}

// The save operations of both modes: records the given entry's flags, unlocks the following level and moves the
// mode's current level. False when the mode has no entry of that level.
template <class Entry>
bool RecordLevel(std::vector<Entry>& list, int& recordCurrentLevel, const Entry& given, int currentLevel) {
    Entry* entry = FindLevel(list, given.level);
    if (!entry) return false;
    entry->bestTime = given.bestTime;
    entry->isDone = given.isDone;
    entry->isUnlock = given.isUnlock;
    if (currentLevel != -1)
        if (Entry* next = FindLevel(list, given.level + 1)) next->isUnlock = true;
    if (currentLevel == recordCurrentLevel) recordCurrentLevel = LevelWinMax(list);
    return true;
}

eng::Routine DelayThen(double delay, std::function<void()> action) {
    co_await eng::WaitSeconds(delay);
    action();
}

// The classic levels as the game ships them, or an empty list (with an error line) if the build lacks them.
std::vector<ChildDataClassic> LoadDataClassic() {
    std::optional<std::string_view> text = eng::LoadTextResource("DataClassic");
    std::string why = "the resource is missing";
    if (text)
        if (auto list = ParseChildDataClassicList(*text, why)) return *list;
    eng::Log::Error("GameManager: the classic level list \"DataClassic\" cannot be read (" + why + ")");
    return {};
}

}  // namespace

void GameManager::Awake() {
    if (!instance) instance = this;
    dataTimeInLevel = {{6, 60},   {7, 75},   {8, 90},   {9, 90},   {10, 120}, {11, 120}, {12, 240}, {13, 300},
                       {14, 330}, {15, 345}, {16, 420}, {17, 420}, {18, 480}, {19, 480}, {20, 540}, {21, 600},
                       {22, 630}, {23, 660}, {24, 750}, {25, 750}, {26, 780}, {27, 840}, {28, 840}};
}

void GameManager::Start() { StartUp(getNamesSourcePicture ? getNamesSourcePicture() : FixedNamesSourcePicture()); }

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::StartUp(const std::vector<std::string>& namesSourcePicture) {
    if (isStartUpDone) return;
    isStartUpDone = true;
    if (onLoadGameSuccess) onLoadGameSuccess();
    GetAllDataSave();
    LoadDataPlayerClassic();
    LoadDataPlayerPicture(namesSourcePicture);
}

void GameManager::LoadDataPlayerClassic() {
    eng::KeyValueStore& store = GetWorld().store;
    std::vector<ChildDataClassic> shipped = LoadDataClassic();
    if (store.HasKey(keyDataPlayerClassic)) {
        std::string text = store.GetString(keyDataPlayerClassic);
        std::string why;
        if (auto record = ParseDataPlayerClassic(text, why)) {
            cacheDataPlayerClassic = std::move(*record);
            // A record from an older, shorter level list would leave the last menu buttons without an entry.
            auto& list = cacheDataPlayerClassic.childDataClassics;
            if (list.size() >= shipped.size()) return;
            // Solving a level unlocks the next one; a stored list that ends on a solved level has no next one
            // to unlock, so the first level appended is unlocked here instead.
            const std::size_t first = list.size();
            const bool isNextOpen = list.empty() || list.back().isDone;
            for (std::size_t i = first; i < shipped.size(); ++i)
                list.push_back({shipped[i].level, shipped[i].col, shipped[i].row, 0, false, isNextOpen && i == first});
            eng::Log::Warning("GameManager: the stored classic progress gained levels up to " +
                              std::to_string(list.size()));
            Store(keyDataPlayerClassic, ToStoredText(cacheDataPlayerClassic));
            return;
        }
        SetAside(keyDataPlayerClassic, text, why);
    }
    cacheDataPlayerClassic.currentLevel = 1;
    cacheDataPlayerClassic.childDataClassics = std::move(shipped);
    // Without the shipped list there is nothing worth storing; the next start tries again.
    if (!cacheDataPlayerClassic.childDataClassics.empty())
        Store(keyDataPlayerClassic, ToStoredText(cacheDataPlayerClassic));
}

void GameManager::LoadDataPlayerPicture(const std::vector<std::string>& namesSourcePicture) {
    eng::KeyValueStore& store = GetWorld().store;
    // Records of the older form (by topic) reset all picture progress.
    if (store.HasKey(keyDataPlayerPicture) &&
        store.GetString(keyDataPlayerPicture).find("currentTopic") != std::string::npos)
        store.DeleteKey(keyDataPlayerPicture);

    bool isStored = false;
    if (store.HasKey(keyDataPlayerPicture)) {
        std::string text = store.GetString(keyDataPlayerPicture);
        std::string why;
        if (auto record = ParseDataPlayerPicture(text, why)) {
            cacheDataPlayerPicture = std::move(*record);
            isStored = true;
        } else {
            SetAside(keyDataPlayerPicture, text, why);
        }
    }
    if (!isStored) cacheDataPlayerPicture = {1, {}};

    auto& list = cacheDataPlayerPicture.childDataPicture;
    bool isAppended = false;
    for (const std::string& name : namesSourcePicture) {
        std::optional<SourcePictureSize> size = ParseNameSourcePicture(name);
        if (!size) {
            eng::Log::Error("GameManager: the picture name \"" + name + "\" is not of the form level-colsxrows");
            continue;
        }
        if (ChildDataPicture* entry = FindLevel(list, size->level)) {
            entry->col = size->col;
            entry->row = size->row;
        } else if (size->level == static_cast<int>(list.size()) + 1) {
            list.push_back({size->level, size->col, size->row, 0, false, !isStored && size->level == 1});
            isAppended = true;
        } else {
            // List position p holds level p; a gap in the names would break that for every later level.
            eng::Log::Error("GameManager: the picture name \"" + name + "\" does not follow level " +
                            std::to_string(list.size()));
        }
    }
    // A changed size alone reaches the store with the next save.
    if (!isStored || isAppended) Store(keyDataPlayerPicture, ToStoredText(cacheDataPlayerPicture));
}

ChildDataClassic* GameManager::GetChildDataClassic(int level) {
    return FindLevel(cacheDataPlayerClassic.childDataClassics, level);
}

ChildDataPicture* GameManager::GetChildDataPicture(int level) {
    return FindLevel(cacheDataPlayerPicture.childDataPicture, level);
}

int GameManager::GetLevelWinMax(bool isClassic) const {
    return isClassic ? LevelWinMax(cacheDataPlayerClassic.childDataClassics)
                     : LevelWinMax(cacheDataPlayerPicture.childDataPicture);
}

void GameManager::SaveDataPlayerClassic(const ChildDataClassic& childDataClassic, int currentLevel,
                                        std::function<void()> onNextLevel) {
    const bool isCurrent = currentLevel == cacheDataPlayerClassic.currentLevel;
    if (!RecordLevel(cacheDataPlayerClassic.childDataClassics, cacheDataPlayerClassic.currentLevel, childDataClassic,
                     currentLevel)) {
        eng::Log::Error("GameManager: no classic level " + std::to_string(childDataClassic.level) + " to save");
        return;
    }
    if (isCurrent && onDisplayLevelHome) onDisplayLevelHome(true);
    Store(keyDataPlayerClassic, ToStoredText(cacheDataPlayerClassic));
    if (onUpdateMenu) onUpdateMenu(true);
    if (onNextLevel) StartRoutine(DelayThen(kDelayNextLevel, std::move(onNextLevel)));
}

void GameManager::SaveDataPlayerPicture(const ChildDataPicture& childDataPicture, int currentLevel,
                                        std::function<void()> onNextLevel) {
    const bool isCurrent = currentLevel == cacheDataPlayerPicture.currentLevel;
    if (!RecordLevel(cacheDataPlayerPicture.childDataPicture, cacheDataPlayerPicture.currentLevel, childDataPicture,
                     currentLevel)) {
        eng::Log::Error("GameManager: no picture level " + std::to_string(childDataPicture.level) + " to save");
        return;
    }
    if (isCurrent && onDisplayLevelHome) onDisplayLevelHome(false);
    Store(keyDataPlayerPicture, ToStoredText(cacheDataPlayerPicture));
    if (onUpdateMenu) onUpdateMenu(false);
    if (onNextLevel) StartRoutine(DelayThen(kDelayNextLevel, std::move(onNextLevel)));
}

void GameManager::GetAllDataSave() {
    eng::KeyValueStore& store = GetWorld().store;
    for (bool isClassic : {true, false}) {
        const std::string& key = isClassic ? keyDataSaveClassic : keyDataSavePicture;
        if (!store.HasKey(key)) continue;
        std::string text = store.GetString(key);
        std::string why;
        if (auto list = ParseDataSaveList(text, why)) {
            ListDataSave(isClassic) = std::move(*list);
        } else {
            SetAside(key, text, why);
            store.DeleteKey(key);
        }
    }
}

void GameManager::SaveGame(bool isClassic, DataSave dataSave) {
    // A board the next start could not read back would cost every stored board of the mode with it.
    std::string why;
    if (!IsBoardUsable(dataSave, why)) {
        eng::Log::Error("GameManager: the board of level " + std::to_string(dataSave.level) + " is not stored (" + why +
                        ")");
        return;
    }
    std::vector<DataSave>& list = ListDataSave(isClassic);
    if (DataSave* record = FindLevel(list, dataSave.level)) {
        record->isSave = dataSave.isSave;
        record->pathMoves = std::move(dataSave.pathMoves);
        record->currentTime = dataSave.currentTime;
        record->timeCountDown = dataSave.timeCountDown;
    } else {
        list.push_back(std::move(dataSave));
    }
    Store(isClassic ? keyDataSaveClassic : keyDataSavePicture, ToStoredText(list));
}

bool GameManager::isExistDataSave(bool isClassic, int level) const {
    const DataSave* record = LoadLevel(isClassic, level);
    if (!record || !record->isSave || record->pathMoves.empty()) return false;
    // A picture level whose source changed size keeps its number: its old board no longer fits.
    const std::size_t cells = isClassic ? BoardCells(cacheDataPlayerClassic.childDataClassics, level)
                                        : BoardCells(cacheDataPlayerPicture.childDataPicture, level);
    return record->pathMoves.back().puzzleMap.size() == cells;
}

DataSave* GameManager::LoadLevel(bool isClassic, int level) { return FindLevel(ListDataSave(isClassic), level); }

const DataSave* GameManager::LoadLevel(bool isClassic, int level) const {
    return FindLevel(ListDataSave(isClassic), level);
}

void GameManager::Store(const std::string& key, const std::string& text) { GetWorld().store.SetString(key, text); }

void GameManager::SetAside(const std::string& key, const std::string& text, const std::string& why) {
    eng::KeyValueStore& store = GetWorld().store;
    std::string aside = key + ".unreadable";
    for (int n = 2; store.HasKey(aside); ++n) aside = key + ".unreadable" + std::to_string(n);
    store.SetString(aside, text);
    eng::Log::Error("GameManager: the stored \"" + key + "\" cannot be read (" + why + "); its text is kept under \"" +
                    aside + "\"");
}
