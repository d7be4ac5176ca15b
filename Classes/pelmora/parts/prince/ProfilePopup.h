#pragma once
// The card sheet of a prince given by its card id (a prince the player may not own): picture,
// attribute, stars, names, voice actor, figures at full limit break, background story and
// both skills, with a button to the full skill popup when a skill text had to be cut.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class ProfilePopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void(ProfilePopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/ProfilePopup";

    static ProfilePopup* create();
    // Read from its layout, closed and not filled; it leaves its parent once closed. Null when
    // the layout does not yield this class.
    static ProfilePopup* createFromFile();
    const char* getTypeName() const override { return "ProfilePopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // skillPopupName: the node name of the skill popup this one opens itself.
    void setupDispData(std::int64_t cardId, const std::string& skillPopupName);
    virtual Callback getCallbackOnClose() const { return _callbackOnClose; }
    virtual void setCallbackOnClose(Callback callback) { _callbackOnClose = std::move(callback); }
    virtual Callback getSkillDetailPopup() const { return _callbackSkillDetail; }
    virtual void setSkillDetailPopup(Callback callback) { _callbackSkillDetail = std::move(callback); }

    void skillDetailPopupShow();
    void btnEvent(engine::Ref* sender, unsigned int event);

    using PartsBaseObj::getObject;

private:
    std::int64_t _cardId = 0;
    std::string _skillPopupName;
    Callback _callbackOnClose;
    Callback _callbackSkillDetail;
};
