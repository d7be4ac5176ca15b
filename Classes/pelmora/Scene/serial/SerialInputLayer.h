#pragma once
// One campaign's gift code (SCENE_SERIAL_INPUT): the banner and message, the code as typed sent to
// "campaign/code/regist", and the server's answer as the granted presents or one of three
// error popups. Every press sends the code; the server answers a code registered twice itself.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class ConfigSerial;
class SerialBannerLoader;
class SerialInputParameter;
namespace engine {
class EditBox;
class Label;
class Sprite;
} // namespace engine

class SerialInputLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kGotItemPopupName = "pelmora-popup-SerialGotItemPopup";

    static SerialInputLayer* create();
    SerialInputLayer();
    ~SerialInputLayer() override;
    const char* getTypeName() const override { return "SerialInputLayer"; }

    // Kept, not owned.
    void setSceneParameter(SerialInputParameter* parameter) { _sceneParameter = parameter; }

    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    // The screen claims no touch itself: its buttons and the text field take their own.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void onClickedEnterButton(engine::Ref* sender, unsigned int event);
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void createUnmatchedErrorPopup();
    void createUsedSerialErrorPopup();
    void createOverUseCountSerialErrorPopup();
    void createGotItemPopup();
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;

    ConfigSerial* getRequest() const { return _request; }

private:
    void showErrorPopup(const char* messageId);

    int _destination = 0;
    engine::Sprite* _itemSprite = nullptr;           // retained
    engine::Label* _infoLabel = nullptr;             // retained
    engine::EditBox* _inputTextField = nullptr;      // retained
    SerialInputParameter* _sceneParameter = nullptr; // not owned
    ConfigSerial* _request = nullptr;                // owned
    SerialBannerLoader* _bannerLoader = nullptr;     // owned
};
