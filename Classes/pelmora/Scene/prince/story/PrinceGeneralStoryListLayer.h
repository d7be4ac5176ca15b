#pragma once
// The read stories of one family (SCENE_PRINCE_GENERAL_STORY_LIST): the one-day prince stories, or the area
// stories of one area group. A row opens the reader on its group's first read story, free of charge.
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/prince/story/PrinceQuestStoryListBase.h"
#include "Classes/pelmora/data/story/TStoryStatus.h"

class QuestIconLoader;

class PrinceGeneralStoryListLayer : public PrinceQuestStoryListBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceGeneralStoryListLayer";
    // One quest group's read stories; only the first is shown and opened.
    using Entry = std::vector<std::pair<std::int64_t, TStoryStatus>>;

    static PrinceGeneralStoryListLayer* create();
    PrinceGeneralStoryListLayer();
    ~PrinceGeneralStoryListLayer() override;
    const char* getTypeName() const override { return "PrinceGeneralStoryListLayer"; }

    void pressedBack(Caption* caption) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // Opens the reader on the entry's first story; false while leaving or for a row not listed.
    bool openStory(std::size_t index);

protected:
    void enterList() override;
    bool openRow(std::size_t row) override { return openStory(row); }

private:
    // The entries of the kind (6 one-day, 7 the area chapter of the data index); none for others.
    void createStoryList();
    void setCaptionString();
    // 12 for area groups (12, 20), 13 for one-day groups, else 4.
    void setQuestDispType(int questGroupType);
    void onFinishedLoadIcon(float delay);

    int _returnSceneType = 0;
    int _dispType = 4;
    int _kind = 6;
    int _dataIndex = 0;
    std::vector<Entry> _entries;
    QuestIconLoader* _iconLoader = nullptr; // owned
};
