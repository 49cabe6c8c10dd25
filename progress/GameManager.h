// GameManager.h: the progress store: both modes' level progress and the stored boards, kept in the key-value store.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "progress/DataSave.h"
#include "progress/ProgressRecords.h"

class GameManager : public eng::Component {
public:
    // The first one created stays registered.
    static inline GameManager* instance = nullptr;

    // Count-down seconds by the board's col + row; a sum missing here gets 500 s from the play code.
    std::map<int, int> dataTimeInLevel;

    std::string keyDataPlayerClassic = "DataPlayerClassic";
    DataPlayerClassic cacheDataPlayerClassic;
    std::string keyDataPlayerPicture = "DataPlayerPicture";
    DataPlayerPicture cacheDataPlayerPicture;
    std::string keyDataSaveClassic = "SaveClassic";
    std::string keyDataSavePicture = "SavePicture";
    std::vector<DataSave> listDataSaveClassic;
    std::vector<DataSave> listDataSavePicture;

    // What the screens show of the progress, wired by the scene: the mode's home label, refreshed when a save
    // was for the mode's current level, and the mode's menu, refreshed after every save.
    std::function<void(bool isClassic)> onDisplayLevelHome;
    std::function<void(bool isClassic)> onUpdateMenu;
    // The names of the picture menu's first tab, which define the picture levels; wired by the scene.
    std::function<std::vector<std::string>()> getNamesSourcePicture;
    // Told once, as the start-up begins, so that the advertisement layer knows the game has loaded; wired by the
    // scene.
    std::function<void()> onLoadGameSuccess;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The start-up load, given the picture sources' names; runs once (Start calls it with the picture menu's names).
    void StartUp(const std::vector<std::string>& namesSourcePicture);

    int GetLevelClassic() const { return cacheDataPlayerClassic.currentLevel; }
    int GetLevelPicture() const { return cacheDataPlayerPicture.currentLevel; }
    // The live lists and entries: changes made through them are stored by the next save of that mode.
    std::vector<ChildDataClassic>& GetAllChildDataClassic() { return cacheDataPlayerClassic.childDataClassics; }
    std::vector<ChildDataPicture>& GetAllChildDataPicture() { return cacheDataPlayerPicture.childDataPicture; }
    ChildDataClassic* GetChildDataClassic(int level);
    ChildDataPicture* GetChildDataPicture(int level);
    // The first level not yet done, counted by list position; the number of levels + 1 when all are done.
    int GetLevelWinMax(bool isClassic) const;

    // Records one level's flags and best time, unlocks the next level unless currentLevel is -1, moves the
    // mode's current level when currentLevel is the current one, stores the mode's record, and runs
    // onNextLevel 0.58 s of game time later.
    void SaveDataPlayerClassic(const ChildDataClassic& childDataClassic, int currentLevel,
                               std::function<void()> onNextLevel);
    void SaveDataPlayerPicture(const ChildDataPicture& childDataPicture, int currentLevel,
                               std::function<void()> onNextLevel);

    // Stored boards.
    void GetAllDataSave();
    void SaveGame(bool isClassic, DataSave dataSave);
    // True when the level has a stored board that can be laid out on the level's board.
    bool isExistDataSave(bool isClassic, int level) const;
    // The live record of the level, or null; valid until the next SaveGame of that mode.
    DataSave* LoadLevel(bool isClassic, int level);
    const DataSave* LoadLevel(bool isClassic, int level) const;

private:
    void LoadDataPlayerClassic();
    void LoadDataPlayerPicture(const std::vector<std::string>& namesSourcePicture);
    std::vector<DataSave>& ListDataSave(bool isClassic) {
        return isClassic ? listDataSaveClassic : listDataSavePicture;
    }
    const std::vector<DataSave>& ListDataSave(bool isClassic) const {
        return isClassic ? listDataSaveClassic : listDataSavePicture;
    }
    void Store(const std::string& key, const std::string& text);
    // Moves a stored text that cannot be read to a side key, so that nothing the player had is destroyed.
    void SetAside(const std::string& key, const std::string& text, const std::string& why);

    bool isStartUpDone = false;
};
