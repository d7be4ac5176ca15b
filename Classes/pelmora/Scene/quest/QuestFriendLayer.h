#pragma once
// After a quest with a borrowed supporter who is not yet a friend: offers a friend
// request to its owner, then hands control back to the result sequence.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigFriendApproach;
class EmotionalPrince;

class QuestFriendLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static QuestFriendLayer* create();
    QuestFriendLayer();
    ~QuestFriendLayer() override;
    const char* getTypeName() const override { return "QuestFriendLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionStart(std::string apiPath) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;

    void setupPrince(std::int64_t cardId);
    void onClickedRequestButton(engine::Ref* sender, unsigned int event);
    void onClickedCloseButton(engine::Ref* sender, unsigned int event);
    void gotoNextScene();
    bool isRequesting() const { return _isRequesting; }

private:
    ConfigFriendApproach* _configFriendApproach = nullptr; // owned
    // Held: a layout without "nodePrince" leaves it nowhere else, and the next set-up removes it.
    engine::RefPtr<EmotionalPrince> _emotionalPrince;
    bool _isRequesting = false;
    // Gated on _isRequesting, which stays set after a failure, the ways out would stay shut and strand the
    // player.
    bool _isAwaitingReply = false;
};
