#pragma once
// The dialogue window of the guide overlay: one message at a time, typed out in its
// message area, with an optional speaker name and a blinking next mark once the whole
// message is shown.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine
class TutorialCustomCharByChar;

class MessageWnd : public CoreCCBNode {
public:
    // Where the overlay puts the window: 0 a tenth of the window height up, 1 a third
    // up, anything else at the bottom. The window itself does not use it.
    enum MsgWndPosType : int {
        MSG_WND_POS_LOW = 0,
        MSG_WND_POS_MIDDLE = 1,
        MSG_WND_POS_BOTTOM = 2,
    };
    using MessageFinishCallback = std::function<void(MessageWnd*)>;

    static MessageWnd* create();
    static MessageWnd* createMsgWnd();
    ~MessageWnd() override;
    const char* getTypeName() const override { return "MessageWnd"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    // Each member the layout left out is logged once the file is read.
    void reportMissingMembers() const;

    virtual void initializeParts(const std::string& text, std::int64_t charaId, MsgWndPosType posType);

    void setMessage(const std::string& text);
    void setCharaNameLabel(long charaId);
    void setCallbackMessageFinish(MessageFinishCallback callback) {
        m_messageFinishCallback = std::move(callback);
    }
    bool isDisplayedAll() const;
    void displayAll();
    void messageFinish();
    void setNextImageVisible(bool visible);
    void startNextImageAnime();
    void stopNextImageAnime();

    TutorialCustomCharByChar* getMessageLabel() const { return m_messageLabel; }

private:
    void createMessageLabel();

    engine::Node* _naviCharaNode = nullptr;
    engine::Node* _windowBaseNode = nullptr;
    engine::Sprite* _windowFrameSprite = nullptr;
    engine::Node* _logButtonNode = nullptr;
    engine::ControlButton* _logButton = nullptr;
    engine::Node* _charaNameNode = nullptr;
    engine::Label* _charaNameLabel = nullptr;
    engine::Node* _messageAreaNode = nullptr;
    engine::Sprite* _nextSprite = nullptr;
    engine::Sprite* _nextButtonImage = nullptr;

    unsigned m_offeredMembers = 0; // one bit per member the layout offered, in table order
    TutorialCustomCharByChar* m_messageLabel = nullptr; // a child of the message area
    MessageFinishCallback m_messageFinishCallback;
};
