#pragma once
// The quests of one key quest (SCENE_KEYQUEST_QUEST_LIST): a quest list whose rows come from the key
// quest's quest groups, with the key quest's remaining plays and limit time, its own
// background and music, and three popups that send the player back when it cannot be
// played any more.
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"

class KeyquestQuestListLayer : public QuestListLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/main/KeyquestQuestListLayer";
    static KeyquestQuestListLayer* create();
    static KeyquestQuestListLayer* createWithSpriteBuilderFile(const char* file);
    KeyquestQuestListLayer();
    const char* getTypeName() const override { return "KeyquestQuestListLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void setupTableContents() override;
    void createQuestList();
    float getHeaderSize() override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void playQuestBgm() override;
    // The first return popup that applies; true when one was shown.
    bool dispAdditionalPopup() override;
    bool showReachLimitPopup();
    bool showTimeoverPopup();
    bool showNoPlayablePopup();
    // The beginner lesson's arrow on the first quest row.
    void setupBeginnerLesson() override;
    float getScaleForListboxView(bool bannerShown, bool tabsShown, bool restrictionShown) override;
    float getScaleForAttentionMessage(bool bannerShown, bool tabsShown) override;

private:
    void leaveToScene(int sceneType, bool toParent);
    int _keyquestId = 0;
    bool _isReturnToKeyquestArea = false;
};
