#pragma once
// What the player received: up to three rewards, each a picture and a text under two title
// lines, or a plain message under them; one OK button. It removes itself once its "end"
// timeline has run.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/base/Value.h"

class PartyPopupItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/party/PartyPopupItem";
    using Callback = std::function<void(PartyPopupItem*)>;

    static PartyPopupItem* create();
    const char* getTypeName() const override { return "PartyPopupItem"; }
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(const std::string& title1, const std::string& title2,
                     const engine::ValueVector& rewards);
    void setDispDataMdsg(const std::string& title1, const std::string& title2, const std::string& message);
    virtual Callback getCallbackOnOk() const { return _callbackOnOk; }
    virtual void setCallbackOnOk(Callback callback) { _callbackOnOk = std::move(callback); }

private:
    Callback _callbackOnOk;
};
