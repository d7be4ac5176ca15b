#pragma once
// The choice gacha (SCENE_GACHA_SELECT): the player picks one prince out of the candidates a draw
// granted. A waiting crystal, the ring, then a row of crystal buttons; a touched candidate
// shows its information and voice, OK sends the decision once (again only after it failed),
// and after the white-out the draw animation shows the chosen prince. No way back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class BlackBannerButton;
class GachaSelectButton;

class GachaSelectLayer : public PelmoraCoreLayer, public PartsBaseObj {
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
    void completedAnimationSequenceNamed(const char* name) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    // A candidate's crystal button touched: its information, voice, shake and the OK button.
    void onPrinceButton(GachaSelectButton* button);
    // The crystal button of that candidate touched; nothing when no button holds it.
    void selectCandidate(std::int64_t cardId, int seqNo);
    GachaSelectButton* getSelectButton(std::size_t index) const;
    // OK: the decision, sent once.
    void decide();
    // The decision's body: the sequence number and the condition id written out as text.
    static engine::ValueMap decisionRecord(int seqNo, std::int64_t conditionId);

    int getAnimationState() const { return _animationState; }
    int getRingEffectRarity() const { return _ringEffectRarity; }
    std::int64_t getSelectedCardId() const { return _selectedCardId; }
    bool isDeciding() const { return _isDeciding; }

private:
    // The decision may be sent again: the OK button takes touches.
    void stopDeciding();
    void runTimeline(const char* name);
    void callbackSelectSE(engine::Node*);
    void setupRingEffect();
    void runRingAnimation();
    void runSelectAnimation();
    void runWhiteOutAnimation();
    void setupSelectButton();
    void runSelectButtonStartAnimation(float);
    void runSelectButtonClickedAnimation(GachaSelectButton* button, int rarity);
    void shakeLayer(GachaSelectButton* button, int rarity);
    void setupPrinceInfo(std::int64_t cardId);
    void showProfilePopup(long cardId);

    std::int64_t _selectedCardId = 0;
    int _selectedSeqNo = 0;
    int _animationState = STATE_WAIT;
    int _ringEffectRarity = 0;
    std::size_t _buttonStartIndex = 0;
    std::vector<GachaSelectButton*> _selectButtons; // the layout's, in order; not owned
    bool _isDeciding = false; // the OK button is blocked from its first use until a failure
};
