#pragma once
// The welcome party animation (SCENE_PARTY_ANIM): the prince of the highest rarity among the
// parties just started, then their rewards, a word on what went to the present box, and on
// to the screen the opener named.
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Value.h"

class PartyAnimLayerParameter;
class TutorialMessageParts;
namespace testsupport {
struct TestAccess;
}

// The screen base is already the delegate of layout timelines.
class PartyAnimLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/party/PartyAnimLayer";
    static constexpr int kTutorialTag = 101;
    static constexpr int kTutorialZOrder = 2147483643;

    static PartyAnimLayer* create();
    PartyAnimLayer();
    ~PartyAnimLayer() override;
    const char* getTypeName() const override { return "PartyAnimLayer"; }

    // Null moves on to home.
    void setSceneParameter(PartyAnimLayerParameter* parameter) { _sceneParameter = parameter; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void dispResultPopup();
    void callbackPartyPopupItem();
    void moveNextScene();
    void runAnimation();
    void removeAnimation();
    void endAnimation() { _isAnimating = false; }

    bool isAnimating() const { return _isAnimating; }

private:
    friend struct testsupport::TestAccess;
    void setSectionTutorialParts();
    void sectionTutorialEnd();
    void removeTutorial();
    engine::Node* popupParent();
    int nextSceneType() const;

    std::vector<std::string> _animationFileList;
    int _animationIndex = 0;
    PartyAnimLayerParameter* _sceneParameter = nullptr; // not owned
    int _partyIndex = 0;
    bool _isAnimating = false;
    engine::ValueMap _partyData;
    std::string _bgmCueName;
    bool _isConnecting = false;
    engine::RefPtr<TutorialMessageParts> _tutorialMessageParts;

    // Replies, one member per request path.
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply();

    // The party whose prince is shown: the first of the highest rarity.
    static int choosePartyIndex(const engine::ValueVector& parties);
    // Where the gacha result goes back to, by the gacha's animation mode.
    static int gachaResultReturnScene(int animMode);
};
