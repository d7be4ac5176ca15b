#pragma once
// The sort and filter popup of the single support member selection: one sort key of ten,
// rarities, card types, skill kinds and one prince by name. It keeps the choice while open and
// writes nothing back; its owner reads the getters and isDirty() when the player confirms.
#include "Classes/pelmora/constants/NameConstants.h"
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class ConfigSortPrince;
namespace engine {
class CallFunc;
}

class SupportPrinceSortPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/support/SupportPrinceSortPopup2";
    static constexpr const char* kNamePopupName = "pelmora-popup-PrinceSelectPopup";
    static constexpr int kNamePopupZOrder = 2147483646;
    static constexpr const char* kOn = "images/ui/btn_00005.png";
    static constexpr const char* kOff = "images/ui/btn_00246.png";
    static inline const std::string& kKeySelected = names::SupportPrinceSortPopup::EXCLUSIVE_BUTTON_IMAGE;
    static constexpr const char* kKeyOther = "images/ui/btn_00090.png";
    using Callback = std::function<void(SupportPrinceSortPopup*)>;

    static SupportPrinceSortPopup* create();
    // Null when the layout's root is of another class.
    static SupportPrinceSortPopup* createFromFile();
    SupportPrinceSortPopup();
    ~SupportPrinceSortPopup() override;
    const char* getTypeName() const override { return "SupportPrinceSortPopup"; }

    void onEnter() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The settings it is seeded from (may be null; not owned, read while open).
    void initPopup(const ConfigSortPrince* config);
    void setCallback(engine::CallFunc* kept, engine::CallFunc* closing);
    void setYesCallback(Callback f) { yesCallback = std::move(f); }
    void setNoCallback(Callback f) { noCallback = std::move(f); }
    // Hides the popup and runs the closing action, once.
    void close();

    int getPrinceSortType() const { return princeSortType; }
    std::vector<int> getPrinceSortRareType() const { return rareTypes; }
    std::vector<int> getPrinceSortCardType() const { return cardTypes; }
    std::vector<int> getPrinceSortSkillType() const { return skillTypes; }
    std::int64_t getBaseCardId() const { return baseCardId; }
    bool isDirty() const;
    void allReset();

    void selectBtn(const std::string& button, const char* image);
    void selectExclusiveBtn(int type, const std::string& button);
    void setupExclusiveButton(int type);
    void pressedToggleButton(std::vector<int>& list, int value, const std::string& button);
    void loadData();
    static bool checkBaseCardIdAvailability(std::int64_t baseCardId);
    // The name search: opens the name list over the popup, which hides until it answers.
    void pressedPrinceName(engine::Ref* sender, unsigned int event);
    // The name list's answer; an index that names no entry (nothing found, an empty list)
    // leaves no name filter.
    void onPrinceNameChosen(std::int64_t index, bool found);
    // The back key while the name list is open closes it first; false when none is open.
    bool closeNameSearch();
    // The image last given to a button (empty when none).
    std::string getButtonImage(const std::string& button) const;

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
    void pressedRare6(engine::Ref*, unsigned int) { onToggle(rareTypes, {6}, "_btnRare6"); }
    void pressedRare5(engine::Ref*, unsigned int) { onToggle(rareTypes, {5}, "_btnRare5"); }
    void pressedRare4(engine::Ref*, unsigned int) { onToggle(rareTypes, {4}, "_btnRare4"); }
    void pressedRare3(engine::Ref*, unsigned int) { onToggle(rareTypes, {3}, "_btnRare3"); }
    void pressedRare2(engine::Ref*, unsigned int) { onToggle(rareTypes, {2}, "_btnRare2"); }
    void pressedRare1(engine::Ref*, unsigned int) { onToggle(rareTypes, {1}, "_btnRare1"); }
    // Three switches on one button, in this order.
    void pressedPrince(engine::Ref*, unsigned int) { onToggle(cardTypes, {0, 2, 1}, "_princeBtn"); }
    void pressedTrainer(engine::Ref*, unsigned int) { onToggle(cardTypes, {7}, "_trainerBtn"); }
    void pressedFairy(engine::Ref*, unsigned int) { onToggle(cardTypes, {8}, "_fairyBtn"); }
    void pressedGold(engine::Ref*, unsigned int) { onToggle(cardTypes, {9}, "_goldBtn"); }
    void pressedSkillRecover(engine::Ref*, unsigned int) { onToggle(skillTypes, {2}, "_skillRecoverBtn"); }
    void pressedSkillErase(engine::Ref*, unsigned int) { onToggle(skillTypes, {1}, "_skillEraseBtn"); }
    void pressedSkillChange(engine::Ref*, unsigned int) { onToggle(skillTypes, {4}, "_skillChangeBtn"); }
    void pressedSkillAid(engine::Ref*, unsigned int) { onToggle(skillTypes, {3}, "_skillAidBtn"); }
    void pressedOk(engine::Ref*, unsigned int);
    void onClickedCancel(engine::Ref*, unsigned int);

private:
    void onSortKey(int type);
    void onToggle(std::vector<int>& list, std::initializer_list<int> values, const char* button);
    void showAgain();
    // Runs the owner's answer with the popup held.
    void answer(const Callback& callback);

    int princeSortType = 0;
    std::vector<int> rareTypes;
    std::vector<int> cardTypes;
    std::vector<int> skillTypes;
    std::int64_t baseCardId = 0;
    Callback yesCallback;
    Callback noCallback;
    engine::RefPtr<engine::CallFunc> keptAction;
    engine::RefPtr<engine::CallFunc> closeAction;
    std::vector<std::string> exclusiveButtons;
    const ConfigSortPrince* configSortPrince = nullptr; // the owner's
    std::vector<std::int64_t> nameBaseCardIds;          // the entries of the open name list
    std::map<std::string, std::string> buttonImages;
    engine::RefPtr<engine::Node> namePopup; // the name list, a child of the parent while open
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
