#pragma once
// What the two support editors share: their layout members by name, the choice saved with
// "card/support/setAttrSupport" once per screen, a refusal said with its message (OK stays off
// after a refusal or a failure: the player leaves by the caption or the back key, or retries
// from the error popup), and the way back to the previous screen.
#include <cstdint>
#include <string>

#include "Classes/pelmora/Scene/prince/PrinceScreenLayer.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class Control;
}
class ConfigBase;
class ConfigSupportUpdate;
class TUserSupport;

class SupportEditLayerBase : public PrinceScreenLayer, public PartsBaseObj {
public:
    static constexpr float kLeaveDelay = 0.1f;
    static constexpr const char* kLeaveKey = "SupportEditLayerBase.changePreviousScene";

    ~SupportEditLayerBase() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void pressedBack(Caption* caption) override;
    void changePreviousScene(float delay);
    bool isSaveSent() const { return supportUpdate != nullptr; }

protected:
    // Sends the choice; false (and nothing sent) once one has been sent, whatever its answer.
    // okButton, when given, is switched off for good.
    bool sendSupportUpdate(std::int64_t userCardId, std::int64_t userMemoryPieceId,
                           engine::Ref* okButton = nullptr);
    // The save's success, before the screen leaves after kLeaveDelay.
    virtual void saved() {}
    void showMessage(const std::string& message, const std::string& button);
    // userCardId takes the chosen prince's place in the support (appended when none is chosen)
    // and becomes the chosen one; a chosen prince the support lacks leaves both as they are.
    static void chooseSupportCard(TUserSupport& support, std::int64_t& chosen, std::int64_t userCardId);

private:
    void showRefusal(const std::string& apiPath, ConfigBase* config);
    void dropSaveRequest();

    ConfigSupportUpdate* supportUpdate = nullptr; // one reference owned
    engine::Control* okControl = nullptr;         // a layout member of the screen
};
