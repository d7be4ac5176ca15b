#pragma once
// The chapter list of one main story quest root (SCENE_PRINCE_MAIN_DETAIL) or one side story
// (SCENE_PRINCE_SIDE_DETAIL): one row per chapter whose stories are all read; a row opens the reader on its
// first story.
#include <cstdint>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/prince/story/PrinceQuestStoryListBase.h"
#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/data/story/TStoryStatus.h"

class PrinceMainDetailLayerParameter;
namespace testsupport {
struct TestAccess;
}

class PrinceMainDetailLayer : public PrinceQuestStoryListBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceMainDetailLayer";
    // (quest id, the player's status of one of its stories); the first names the chapter.
    using Row = std::vector<std::pair<std::int64_t, TStoryStatus>>;

    static PrinceMainDetailLayer* create();
    // No part tabs over this list: it stands at "node_scroll"'s own y.
    PrinceMainDetailLayer() : PrinceQuestStoryListBase("chapter_table", princestory::ListY::OfScroll) {}
    const char* getTypeName() const override { return "PrinceMainDetailLayer"; }

    // 86 or 88, from the scene being built; set before the screen enters.
    void setSceneType(int sceneType) { _sceneType = sceneType; }
    void setSceneParameter(PrinceMainDetailLayerParameter* parameter);

    static std::vector<Row> createFirstChapterStoryList();
    // A row per group whose required items are held and whose stories are all read.
    static std::vector<Row> createPlayableStoryList(const std::vector<MQuestGroup>& groups);

    void pressedBack(Caption* caption) override;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

protected:
    void enterList() override;
    bool openRow(std::size_t row) override { return openChapter(row); }
    void listEntered() override { showList(); }
    // The menus leave by the way back's rules: 31, 85 and 87 go back in the history.
    void leaveToMenuChoice(int sceneType) override { goBackTo(sceneType); }

private:
    friend struct testsupport::TestAccess;

    // The chapters shown for a scene type; an index past the list it reads gives none.
    // firstChapterFree receives the first chapter's free-quest groups.
    static std::vector<MQuestGroup> chooseChapterGroups(int sceneType,
                                                        const PrinceMainDetailLayerParameter& parameter,
                                                        std::int64_t dataIndex,
                                                        std::vector<MQuestGroup>& firstChapterFree);
    // Opens the reader on the row's first story; false while leaving or for a row not listed.
    bool openChapter(std::size_t row);
    // The parameter given, or the first part tab's defaults.
    const PrinceMainDetailLayerParameter& parameter() const;
    void buildRows();

    // The way back: the quest map or side stories by the history, the part tabs on the part
    // shown, any other scene type by a change.
    void goBackTo(int sceneType);

    std::vector<MQuestGroup> _chapterGroups;
    std::int64_t _dataIndex = 0;
    std::vector<Row> _chapterRows;
    int _sceneType = 0;
    PrinceMainDetailLayerParameter* _sceneParameter = nullptr; // owned by the scene history
};
