#pragma once
// The details of a supporter: the lent prince with its stats raised by the dearness
// bonus and its skills, and the memory piece equipped with it.
#include <functional>

#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class PrinceDetailInfoPopup : public PartsBase {
public:
    using Callback = std::function<void(PrinceDetailInfoPopup*)>;

    static PrinceDetailInfoPopup* create();
    static PrinceDetailInfoPopup* createPopup();
    static PrinceDetailInfoPopup* createPopup(const ConfigSupporter& supporter);
    const char* getTypeName() const override { return "PrinceDetailInfoPopup"; }

    virtual Callback getCallbackOnClose() const { return callbackOnClose; }
    virtual void setCallbackOnClose(Callback f) { callbackOnClose = std::move(f); }
    virtual Callback getCallbackOnClosed() const { return callbackOnClosed; }
    virtual void setCallbackOnClosed(Callback f) { callbackOnClosed = std::move(f); }
    virtual Callback getCallbackOnSkillDetail() const { return callbackOnSkillDetail; }
    virtual void setCallbackOnSkillDetail(Callback f) { callbackOnSkillDetail = std::move(f); }
    virtual Callback getCllbackOnMemopiSkillDetail() const { return cllbackOnMemopiSkillDetail; }
    virtual void setCllbackOnMemopiSkillDetail(Callback f) { cllbackOnMemopiSkillDetail = std::move(f); }

    void btnEvent(engine::Ref* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* sequence) override;

    void setDispData(const ConfigSupporter& supporter);
    // The back key acts as the close button.
    void keyBackClicked();

private:
    void setPrinceBlock(const ConfigSupporter& supporter);
    void setMemopiBlock(const TUserMemoryPiece& userPiece);

    Callback callbackOnClose;
    Callback callbackOnClosed;
    Callback callbackOnSkillDetail;
    Callback cllbackOnMemopiSkillDetail;
};
