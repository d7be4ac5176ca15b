#pragma once
// The message window of the tutorial overlay: one script line at a time, typed out, with
// up to three navigator princes (right, left, centre), the speaker's plate and a blinking
// next marker once the line is shown whole. The overlay decides what to show.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

class EmotionalPrince;
class TutorialCustomCharByChar;
namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class TutorialMessageWnd : public CoreCCBNode {
public:
    static constexpr const char* kLayout = "ccbi/parts/tutorial/TutorialMessageWnd";
    enum NaviCharacterPosition : int { NAVI_RIGHT = 0, NAVI_LEFT = 1, NAVI_CENTER = 2 };
    using MessageFinishCallback = std::function<void(TutorialMessageWnd*)>;

    static TutorialMessageWnd* create();
    // Reads the window from its layout; null when the root is no window.
    static TutorialMessageWnd* createMsgWnd();
    ~TutorialMessageWnd() override;
    const char* getTypeName() const override { return "TutorialMessageWnd"; }
    void onEnter() override { CoreCCBNode::onEnter(); }
    void onExit() override { CoreCCBNode::onExit(); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void initializeParts(const MStoryText& line);
    void setNaviCharacter(const MStoryText& line);
    void setNaviCharacter(NaviCharacterPosition position, const std::string& cardIdText, int faceId);
    void setNaviCharaVisible(NaviCharacterPosition position, bool visible);
    void setMessage(const char* text);
    void setCharaNameLabel(const std::string& name);
    void setCallbackMessageFinish(MessageFinishCallback callback) { _onMessageFinish = std::move(callback); }
    bool isDisplayedAll() const;
    void displayAll();
    void setNextImageVisible(bool visible);
    void startNextImageAnime();
    void stopNextImageAnime();
    void setWindowAndCharaNameFrame(int frame);

    TutorialCustomCharByChar* getMessageLabel() const { return _messageLabel; }

private:
    // "${USER_NAME}" replaced by the player's character name, left to right.
    static std::string withUserName(const std::string& text);
    EmotionalPrince* getNaviFigure(NaviCharacterPosition position) const;
    void createMessageLabel();
    // The layout's plain node members, by name.
    std::array<std::pair<const char*, engine::Node**>, 7> plainNodes();
    engine::Node* naviNode(NaviCharacterPosition position) const;

    // Layout members, each retained while bound.
    engine::Node* _naviCharaRightNode = nullptr;
    engine::Node* _naviCharaLeftNode = nullptr;
    engine::Node* _naviCharaCenterNode = nullptr;
    engine::Node* _windowBaseNode = nullptr;
    engine::Node* _logButtonNode = nullptr;
    engine::Node* _charaNameNode = nullptr;
    engine::Node* _messageAreaNode = nullptr;
    engine::Sprite* _windowFrameSprite = nullptr;
    engine::Sprite* _charaNameFrameSprite = nullptr;
    engine::Sprite* _nextSprite = nullptr;
    engine::Label* _charaNameLabel = nullptr;
    engine::ControlButton* _logButton = nullptr;
    // Figures by position, created on first use; each is a child of its navigator node.
    std::map<int, EmotionalPrince*> _naviFigures;
    TutorialCustomCharByChar* _messageLabel = nullptr; // child of the message area
    MessageFinishCallback _onMessageFinish;
};
