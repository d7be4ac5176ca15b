/*
 * Keeps the screen's counting state in plain fields: gold and experience each have a before, an
 * after, a shown and a step value, next to the level rows and the full scale for the player's
 * gauge. The layer is also a delegate of QuestResultPopup, whose button reaches it through
 * touchUpCenterBtn. The gold counters are int and the experience counters 64-bit, so moving a
 * value from the second group to the first can narrow it.
 */
#pragma once
// The result screen after a won battle (SCENE_QUEST_RESULT): gold and experience count up from
// the finish reply, a rank-up popup when the player's level rose, the members' level
// gauges and released stories; the last touch hands over to the after-battle chain.
#include <cstdint>
#include <string>

#include "Classes/pelmora/Scene/quest/QuestResultPopup.h"
#include "Classes/pelmora/data/MPlayerLevel.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class MissionToast;
namespace testsupport {
struct TestAccess;
}
class QuestResultMemberTableCell;

class QuestResultLayer : public PelmoraCoreLayer, public PartsBaseObj, public QuestResultPopupDelegate {
public:
    static constexpr int kPopupTag = 101;

    static QuestResultLayer* create();
    ~QuestResultLayer() override;
    const char* getTypeName() const override { return "QuestResultLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void buildViews() override {}
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    // QuestResultPopup calls this from its own button handler before it starts to close. The popup
    // still exists during the call and removes itself afterwards, so freeing it here would leave
    // that handler running on a dead object.
    void touchUpCenterBtn(QuestResultPopup* popup) override;

    using PartsBaseObj::onAssignCCBMemberVariable;
    // The using-declaration above keeps the inherited overloads of this name visible; declaring
    // this one alone would hide them from callers of the layer.
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    virtual void btnEvent(engine::Ref* sender, unsigned int event);
    static std::string getVoiceFileId(long cardId);
    void animPlayerExp();
    void endPlayerExp();
    void dispRankUpPopUp();
    void animPrinceExp();
    void animEnd();

    int resultStep = 0;
    TUserDeck deck;
    int goldGain = 0;
    int goldGainStep = 0;
    int goldGainShown = 0;
    int goldAfter = 0;
    int goldStep = 0;
    int goldShown = 0;
    int goldBefore = 0;
    std::int64_t expAfter = 0;
    std::int64_t expStep = 0;
    std::int64_t expShown = 0;
    std::int64_t expBefore = 0;
    int gaugeLevel = 0;
    float gaugeFullScaleX = 1.0f;
    MPlayerLevel currentLevelRow;
    MPlayerLevel nextLevelRow;
    MissionToast* missionToast = nullptr; // child of the layer
    int nextSceneType = 0;

private:
    friend struct testsupport::TestAccess;
    void markBeginnerLessonQuestCleared();

    QuestResultMemberTableCell* getMemberCell() const;
    void updateGauge();
    void openStoryReleasePopup();
    void startQueue();
};
