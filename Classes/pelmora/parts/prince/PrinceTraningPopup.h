#pragma once
// The question before a training: the material princes worth a second look, one section
// per rarity 3 to 7, five to a row; the titles say what kind of question it is.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/PrinceRarityIconTable.h"

class PrinceTrainingListItem;

// The keys of the map setDispData reads.
extern const char* const paramPrinceTraningPopup[7];

class PrinceTraningPopup : public PartsBase, public PrinceRarityIconTable {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/PrinceTraningPopup2";
    static constexpr const char* kNodeName = "pelmora-popup-PrinceTrainingPopup";

    enum DispType : int { DISP_TYPE_NOTABLE = 0, DISP_TYPE_NONE = 1, DISP_TYPE_GOLD_SHORT = 2 };
    using Callback = std::function<void(PrinceTraningPopup*)>;

    PrinceTraningPopup();
    ~PrinceTraningPopup() override;
    const char* getTypeName() const override { return "PrinceTraningPopup"; }

    void setDispData(const engine::ValueMap& params, const std::vector<TUserCard>& cards);
    void setPopupLayout(const engine::ValueMap& params, const std::vector<TUserCard>& cards);
    virtual Callback getCallbackOnRight() const { return callbackOnRight; }
    virtual void setCallbackOnRight(Callback c) { callbackOnRight = std::move(c); }
    virtual Callback getCallbackOnLeft() const { return callbackOnLeft; }
    virtual void setCallbackOnLeft(Callback c) { callbackOnLeft = std::move(c); }
    virtual DispType getDispType() const { return dispType; }
    virtual void setDispType(DispType type) { dispType = type; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void btnLongClick(PrinceTrainingListItem* item);

protected:
    PartsBaseObj& iconTableLayout() override { return *this; }
    engine::Node* createIcon(const TUserCard& card) override;

private:
    Callback callbackOnRight, callbackOnLeft;
    DispType dispType = DISP_TYPE_NOTABLE;
    // The other button tapped while closing would answer twice (the paid training after a cancel).
    bool closing = false;
};
