#pragma once
// A prince's skills: the battle skill with its attribute, level and the pieces it needs,
// and the leader skill, whose heading reads differently for a supporter's prince. It never
// closes itself: its owner's close callback does, on the back key or a touch outside it.
#include "Classes/pelmora/constants/NameConstants.h"
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class TUserCard;

class PrinceSkillPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void(PrinceSkillPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceSkillPopup";
    static inline const std::string& kNodeName = names::PrinceListAllLayer::PRINCE_SKILL_POPUP;
    static constexpr int kPopupZOrder = 2147483646;
    // The single-block layouts of dispOneData.
    enum DispType { BattleSkill = 0, LeaderSkill = 1 };

    static PrinceSkillPopup* create();
    // Prepared and ready to open; it leaves its parent once closed. Null when the layout
    // does not yield this class.
    static PrinceSkillPopup* createPopup();
    // The usual way of showing it: named for the back key, filled, opened and added to the
    // owner above its content; its close callback plays the back cue and closes it.
    static PrinceSkillPopup* openOn(engine::Node* owner, long cardId, const TUserCard& userCard,
                                    bool isSupporter);
    ~PrinceSkillPopup() override = default;
    const char* getTypeName() const override { return "PrinceSkillPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // userCard: the player's copy, or the empty row (user card id 0) for a card not owned.
    void setupSkillInfo(long cardId, const TUserCard& userCard, bool isSupporter);
    void dispOneData(DispType dispType);
    void keyBackClicked();
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    virtual Callback getCallbackOnClose() const { return callbackOnClose; }
    virtual void setCallbackOnClose(Callback callback) { callbackOnClose = std::move(callback); }
    using PartsBaseObj::getObject;

    Callback callbackOnClose;
};
