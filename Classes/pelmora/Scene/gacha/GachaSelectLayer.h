#pragma once
// The choice gacha (SCENE_GACHA_SELECT): the player picks one prince out of the candidates a draw
// granted. A waiting crystal, the ring, then a row of crystal buttons; a touched candidate
// shows its information and voice, OK sends the decision once (again only after it failed),
// and after the white-out the draw animation shows the chosen prince. No way back.
#include <array>
#include <cstdint>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/gacha/select/GachaSelectParts.h"

class BlackBannerButton;
class PrinceInfo;
namespace testsupport {
struct TestAccess;
}

class GachaSelectLayer : public PelmoraCoreLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/gacha/GachaSelectLayer";
    static constexpr const char* kProfilePopupName = "popup-prince-profile";
    static constexpr const char* kSkillPopupName = "popup-skill-detail";
    enum AnimationState : int { STATE_WAIT = 0, STATE_RING = 1, STATE_SELECT = 2, STATE_WHITEOUT = 3 };

    static GachaSelectLayer* createWithSpriteBuilderFile(const char* file);
    GachaSelectLayer();
    ~GachaSelectLayer() override;
    const char* getTypeName() const override { return "GachaSelectLayer"; }

    void onEnter() override;
    void buildViews() override {}
    void keyBackClicked(engine::Event* event) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Each member the layout left out is reported once it is read.
    void reportMissingMembers() const;
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

private:
    friend struct testsupport::TestAccess;

    void initializePrinceInfo();
    void setupSelectButton();
    void setupRingEffect();
    void initializeOkButton();
    void setupPrinceInfo(std::int64_t cardId);
    void runWaitAnimation();
    void runRingAnimation();
    void runSelectAnimation();
    void runSelectButtonStartAnimation(float);
    void runSelectButtonClickedAnimation(GachaSelectButton* button, int rarity);
    void shakeLayer(GachaSelectButton* button, int rarity);
    void runWhiteOutAnimation();

    // A candidate's crystal button touched: its information, voice, shake and the OK button.
    void onPrinceButton(GachaSelectButton* button);
    // OK: the decision; the OK button is blocked until a failure.
    void decide();
    // The decision's body: the sequence number and the condition id written out as text.
    static engine::ValueMap decisionRecord(int seqNo, std::int64_t conditionId);
    // The decision may be sent again: the OK button takes touches.
    void stopDeciding();
    void runTimeline(const char* name);
    void callbackSelectSE(engine::Node*);
    void showProfilePopup(long cardId);

    // Layout members, each held while bound.
    engine::RefPtr<GachaSelectRingAnim> _ringAnim;
    std::array<engine::RefPtr<GachaSelectButton>, 5> _selectButtonMembers;
    engine::RefPtr<GachaSelectBigCrystal> _bigCrystal;
    engine::RefPtr<engine::Node> _confirmButtonNode;
    engine::RefPtr<BlackBannerButton> _confirmButton;
    engine::RefPtr<engine::Node> _princeInfoNode;
    engine::RefPtr<PrinceInfo> _princeInfo;
    engine::RefPtr<engine::Node> _quakeNode;

    std::vector<GachaSelectButton*> _selectButtons; // the five members, in order
    std::int64_t _selectedCardId = 0;
    int _selectedSeqNo = 0;
    int _animationState = STATE_WAIT;
    GachaSelectRingAnim::SelectRingEffectRarity _ringEffectRarity = GachaSelectRingAnim::RING_NORMAL;
    int _buttonStartIndex = 0;
    unsigned _offered = 0; // one bit per member the layout gave, right or wrong
};
