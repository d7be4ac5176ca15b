#pragma once
// One welcome party (SCENE_PARTY_DETAIL): its prince, the time left, the counts, the party message
// and the celebrations and comments friends left. The host edits the message; a guest
// writes one comment, posted once per confirmation.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/party/ImprovePartyLayerBase.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ImprovePartyEditCommentPopup;
class ConfigPartyDispComment;
class ConfigPartyDispDetail;
class ConfigPartyUpdateMessage;
class ImprovePartyDetailLayerParameter;
struct PartyCommentDto;
template <class T> class ListboxView;

namespace testsupport {
struct TestAccess;
}

class ImprovePartyDetailLayer : public ImprovePartyLayerBase<ImprovePartyDetailLayer>, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/party/ImprovePartyDetailLayer";
    static constexpr const char* kEditPopupName = "pelmora-popup-ImprovePartyEditCommentPopup";
    static constexpr const char* kConfirmPopupName = "pelmora-popup-ImprovePartyConfirmCommentPopup";
    static constexpr int kVoiceType = 20;
    static constexpr CardViewSituationType kSituation = CardViewSituationType(1302);

    static ImprovePartyDetailLayer* create();
    ImprovePartyDetailLayer();
    ~ImprovePartyDetailLayer() override;
    const char* getTypeName() const override { return "ImprovePartyDetailLayer"; }

    // The parameter lives in the scene history as long as the screen.
    void setSceneParameter(ImprovePartyDetailLayerParameter* parameter);
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void popupCompleteClose() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setCallbackInfoButton(const std::function<void()>& f) { _callbackInfoButton = f; }
    void setCallbackEditCommentButton(const std::function<void()>& f) { _callbackEditCommentButton = f; }
    void setCallbackCommentButton(const std::function<void()>& f) { _callbackCommentButton = f; }
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);
    void onClickedEditCommentButton(engine::Ref* sender, unsigned int event);
    void onClickedCommentButton(engine::Ref* sender, unsigned int event);
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;

private:
    friend class ImprovePartyLayerBase<ImprovePartyDetailLayer>;
    friend struct testsupport::TestAccess;
    bool requestPending() const { return _sending; }
    void setPrinceNode();
    void setRemainingTimeNode();
    void setCelebrationCommentNode();
    void setPartyMessageNode();
    void setInfoButton();
    void setCommentListNode();
    // The edit popup of that kind, named, whose cancel keeps the text typed; null when it cannot be read.
    ImprovePartyEditCommentPopup* openEditPopup(int editType);
    void setEditCommentButton();
    void setCommentButton();
    void requestPartyDetailApi();
    void requestPartyPostCommentApi();
    void requestPartyUpdateMessageApi();
    void showErrorPopup(const std::string& path, ConfigBase* request);
    void showCheckPopup(const char* message);
    bool own() const;

    ImprovePartyDetailLayerParameter* _sceneParameter = nullptr; // not owned
    std::string _editingText;
    ListboxView<PartyCommentDto>* _commentListView = nullptr;  // child of "_commonListboxNode"
    ConfigPartyDispComment* _postCommentRequest = nullptr;     // owned
    ConfigPartyUpdateMessage* _updateMessageRequest = nullptr; // owned
    ConfigPartyDispDetail* _detailRequest = nullptr;           // owned
    std::function<void()> _callbackInfoButton;
    std::function<void()> _callbackEditCommentButton;
    std::function<void()> _callbackCommentButton;
    bool _sending = false;    // else a second OK before the answer would post the comment twice
    bool _sendFailed = false; // else its error popup closed without a retry would leave sending dead

    // Replies, one member per request path.
    void detailReply(const std::string& apiPath);
    void commentReply(const std::string& apiPath);
    void updatePartyMessageReply(const std::string& apiPath);
    void commentFailed();
};
