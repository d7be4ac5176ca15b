#pragma once
// One relation story group (SCENE_PRINCE_CORRELATIVE_DETAIL): its key prince, its princes, the key items held
// and its stories as quest-list rows. A row reads its story again, unlocks it with key items (coins standing
// in for missing ones), or starts its quest after the card space and stamina checks.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/story/PrinceStoryListScreen.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/parts/quest/CellQuestStory.h"

namespace testsupport {
struct TestAccess;
}

class ConfigShopRecoverStamina;
class ConfigStaminaItemRecovery;
class MQuest;
class QuestListItem;

class PrinceCorrelativeDetailLayer : public PrinceStoryListScreen {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceCorrelativeDetailLayer";
    static constexpr int kItemTag = 100;
    static constexpr const char* kDefaultIcon = "images/ui/que_00002.png";

    static PrinceCorrelativeDetailLayer* create();
    PrinceCorrelativeDetailLayer();
    ~PrinceCorrelativeDetailLayer() override;
    const char* getTypeName() const override { return "PrinceCorrelativeDetailLayer"; }

    // The rows of a group's stories, in that order.
    static std::vector<CellQuestStory> buildRows(const std::vector<MStory>& stories, bool hasKeyPrince);
    static CellQuestStory buildRow(const std::vector<MStory>& stories, std::size_t index, bool hasKeyPrince);

    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(300, 85); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void dispRelation(int correlationGroupId);
    void createTableView();
    void showList();
    void hideList();
    void dispPopup();
    bool showQuestCompPopup();
    bool showRewardPopup();
    bool isCanPlay(QuestListItem* item) const;
    void showQuestListRecoverStaminaPopup();
    void showStaminaRecoveryItemPopup(long itemId, int count);

    PelmoraTableView* getTableView() const { return tableView; }

private:
    friend struct testsupport::TestAccess;

    // Cleared, else the first row with the key prince met, else the previous story cleared.
    static bool isCanPlay(const CellQuestStory& row);

    // What a key-due row asks before "story/item/usekeyitem": the values for the request and
    // the confirmation's text. With too few keys coins stand in (type 5, the whole cost).
    struct KeyUse {
        bool withCoins = false;
        std::int64_t itemId = 0;
        int gameObjectType = 0;
        std::int64_t storyId = 0;
        int useCount = 0;
        long long coins = 0; // coin + fCoin when coins stand in
        std::string message;
    };
    static KeyUse planKeyUse(const MStory& story);

    void recoverStaminaReply(const std::string& apiPath, engine::Ref* request);
    void staminaItemRecoveryReply(const std::string& apiPath, engine::Ref* request);
    void questFinishReply(const std::string& apiPath, engine::Ref* request);
    void useKeyItemReply(const std::string& apiPath, engine::Ref* request);
    // Either recovery answered: a refusal goes to the error road, else on to the supporters.
    void staminaRecovered(const std::string& apiPath, ConfigBase* own, engine::Ref* request);
    // The story's lists again after a reply `own` accepted; false when it refused.
    bool storyReplied(const std::string& apiPath, ConfigBase* own);
    void buildHeader();
    void dispKeyCount();
    void playPath(const MStory& story);
    void startQuest(const MQuest& quest);
    void useKeyItem(const MStory& story);
    void goToSupporters(bool afterRecovery);
    void readStory(std::int64_t storyId, std::int64_t questGroupId);
    void reloadKeepingOffset();

    // The list and its scroll bar under the names this screen's code reads.
    PelmoraTableView*& tableView = _tableView;
    SpriteBuilderScrollBar*& scrollBar = _scrollBar;
    std::vector<QuestListItem*> listItems; // children of the cells, one per created cell
    int nextSceneType = 0;
    std::vector<MStory> stories;
    bool hasKeyPrince = false;
    ConfigShopRecoverStamina* recoverStaminaRequest = nullptr;       // owned, made on first use
    ConfigStaminaItemRecovery* staminaItemRecoveryRequest = nullptr; // owned, made on first use

    // The player's count of the first key item (type 4) valid now, by item id; 0 without one.
    static int heldKeyItems();
};
