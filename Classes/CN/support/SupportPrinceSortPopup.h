#pragma once
// The sort and filter popup of the single support member selection: one sort key of ten,
// rarities, card types, skill kinds and one prince by name. It keeps the choice while open and
// writes nothing back; its owner reads the getters and isDirty() when the player confirms.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class CallFunc;
class ControlButton;
class Label;
class Scale9Sprite;
} // namespace engine

class SupportPrinceSortPopup : public PelmoraPopupBase {
public:
    static SupportPrinceSortPopup* create();
    // Null when the layout's root is of another class.
    static SupportPrinceSortPopup* createFromFile();
    ~SupportPrinceSortPopup() override;
    const char* getTypeName() const override { return "SupportPrinceSortPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

    // The settings it is seeded from (may be null; not owned, read while open).
    void initPopup(const ConfigSortPrince* config);
    void setCallback(engine::CallFunc* kept, engine::CallFunc* closing);
    void setYesCallback(std::function<void(SupportPrinceSortPopup*)> f) { yesCallback = std::move(f); }
    void setNoCallback(std::function<void(SupportPrinceSortPopup*)> f) { noCallback = std::move(f); }
    // Hides the popup and runs the closing action on it, once.
    void close();

    int getPrinceSortType() const { return princeSortType; }
    std::vector<CardRarity> getPrinceSortRareType() const { return rareTypes; }
    std::vector<ConfigSortPrince::CardTypeN> getPrinceSortCardType() const { return cardTypes; }
    std::vector<CardEnhanceClassificationType> getPrinceSortSkillType() const { return skillTypes; }
    bool isDirty() const;
    void allReset();

    void selectBtn(engine::ControlButton* button, const char* image);
    void selectExclusiveBtn(int type, engine::ControlButton* button);
    void setupExclusiveButton(int type);
    template <class E> void pressedToggleButton(std::vector<E>& list, E value, engine::ControlButton* button);
    void loadData();
    static bool checkBaseCardIdAvailability(std::int64_t baseCardId);
    // The name search: opens the name list over the popup, which hides until it answers.
    void pressedPrinceName(engine::Ref* sender, unsigned int event);
    // The back key while the name list is open closes it first; false when none is open.
    bool closeNameSearch();

    // The layout's buttons.
    void onClickedLevel(engine::Ref*, unsigned int);
    void onClickedAttack(engine::Ref*, unsigned int);
    void onClickedRecovery(engine::Ref*, unsigned int);
    void onClickedHP(engine::Ref*, unsigned int);
    void onClickedCost(engine::Ref*, unsigned int);
    void onClickedLimitBreak(engine::Ref*, unsigned int);
    void onClickedGotDate(engine::Ref*, unsigned int);
    void onClickedSkillLevel(engine::Ref*, unsigned int);
    void onClickedRarity(engine::Ref*, unsigned int);
    void onClickedAttr(engine::Ref*, unsigned int);
    void pressedRare6(engine::Ref*, unsigned int);
    void pressedRare5(engine::Ref*, unsigned int);
    void pressedRare4(engine::Ref*, unsigned int);
    void pressedRare3(engine::Ref*, unsigned int);
    void pressedRare2(engine::Ref*, unsigned int);
    void pressedRare1(engine::Ref*, unsigned int);
    // Three switches on one button, in this order: 0, 2, 1.
    void pressedPrince(engine::Ref*, unsigned int);
    void pressedTrainer(engine::Ref*, unsigned int);
    void pressedFairy(engine::Ref*, unsigned int);
    void pressedGold(engine::Ref*, unsigned int);
    void pressedSkillRecover(engine::Ref*, unsigned int);
    void pressedSkillErase(engine::Ref*, unsigned int);
    void pressedSkillChange(engine::Ref*, unsigned int);
    void pressedSkillAid(engine::Ref*, unsigned int);
    void pressedOk(engine::Ref*, unsigned int);
    void onClickedCancel(engine::Ref*, unsigned int);

    // The layout's member check: each listed member it left out is logged.
    void reportMissingMembers() const;

private:
    void onSortKey(int type);
    void showAgain();
    // A filter switch's image, on or off.
    static const char* switchImage(bool on);

    int princeSortType = 0;
    std::vector<CardRarity> rareTypes;
    std::vector<ConfigSortPrince::CardTypeN> cardTypes;
    std::vector<CardEnhanceClassificationType> skillTypes;
    std::int64_t baseCardId = 0;
    std::function<void(SupportPrinceSortPopup*)> yesCallback;
    std::function<void(SupportPrinceSortPopup*)> noCallback;
    engine::CallFunc* keptAction = nullptr;  // retained
    engine::CallFunc* closeAction = nullptr; // retained
    std::vector<engine::ControlButton*> exclusiveButtons;
    const ConfigSortPrince* configSortPrince = nullptr; // the owner's

    // Layout members, each retained.
    engine::Node* background = nullptr;
    engine::ControlButton* _btnLevel = nullptr;
    engine::ControlButton* _btnCost = nullptr;
    engine::ControlButton* _btnAttack = nullptr;
    engine::ControlButton* _btnLimitBreak = nullptr;
    engine::ControlButton* _btnRecover = nullptr;
    engine::ControlButton* _btnGotDate = nullptr;
    engine::ControlButton* _btnHP = nullptr;
    engine::ControlButton* _btnSkillLevel = nullptr;
    engine::ControlButton* _btnRarity = nullptr;
    engine::ControlButton* _btnAttr = nullptr;
    engine::ControlButton* _btnRare6 = nullptr;
    engine::ControlButton* _btnRare5 = nullptr;
    engine::ControlButton* _btnRare4 = nullptr;
    engine::ControlButton* _btnRare3 = nullptr;
    engine::ControlButton* _btnRare2 = nullptr;
    engine::ControlButton* _btnRare1 = nullptr;
    engine::ControlButton* _princeBtn = nullptr;
    engine::ControlButton* _trainerBtn = nullptr;
    engine::ControlButton* _fairyBtn = nullptr;
    engine::ControlButton* _goldBtn = nullptr;
    engine::ControlButton* _btnPrinceName = nullptr;
    engine::ControlButton* _skillRecoverBtn = nullptr;
    engine::ControlButton* _skillEraseBtn = nullptr;
    engine::ControlButton* _skillChangeBtn = nullptr;
    engine::ControlButton* _skillAidBtn = nullptr;
    engine::Scale9Sprite* img_windowOpen = nullptr;
    engine::Label* _txtPrinceName = nullptr;
    unsigned _offered = 0; // a member the layout leaves out is reported once it is read

    // Else the back key over the name list would close this hidden popup and leave the list behind.
    engine::RefPtr<engine::Node> namePopup;
    // Else a name picked after this popup is gone would write into freed memory.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <class E>
void SupportPrinceSortPopup::pressedToggleButton(std::vector<E>& list, E value,
                                                 engine::ControlButton* button) {
    const bool on = std::find(list.begin(), list.end(), value) == list.end();
    if (on)
        list.push_back(value);
    else
        list.erase(std::remove(list.begin(), list.end(), value), list.end());
    selectBtn(button, switchImage(on));
}
