#pragma once
// The memory-piece story reader (234): the piece's picture behind an opening animation,
// then the story's one text unit typed page by page into a single message area (twelve
// display lines a page, a page log with up and down paging, a closing text beside the
// last page), one "quest/story/finish" for a read or a skipped story, the closing animation
// and the way back to the screen the story was opened from.
#include "Classes/pelmora/constants/NameConstants.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/story/MStory.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class CharByCharLabel;
class MemopiLoader;
class MemopiScenarioLayerParameter;

namespace engine {
class Label;
}

namespace testsupport {
struct TestAccess;
}

class MemopiScenarioLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/scenario/MemopiScenarioLayer";
    static inline const std::string& kUserNameMark = names::MemopiScenarioLayer::USER_NAME_PLACEHOLDER;
    static constexpr float kPreloadPoll = 0.1f;

    static MemopiScenarioLayer* create();
    MemopiScenarioLayer();
    ~MemopiScenarioLayer() override;
    const char* getTypeName() const override { return "MemopiScenarioLayer"; }
    // The screen reads every touch and claims none: the dump says when it takes none.
    void dumpProperties(engine::DumpWriter& out) const override;

    // The scene history owns it.
    void setSceneParameter(MemopiScenarioLayerParameter* parameter) { _sceneParameter = parameter; }
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // --- loading, opening and closing
    void setupStartAnim();
    void loadStoryTextMaster(std::int64_t unitId, std::function<void()> onLoaded, bool flag);
    void checkFinishPreload(float);
    void playStartAnim();
    void setupDispData();
    void playScenario();
    void showStoryEndAnim();
    void moveBackToParentScene();

    // --- the pages
    void setupMainMessage();
    void startPlayScenario();
    void showStoryTextLine(const MStoryText& line);
    bool needToBePlayedInNextPage(const MStoryText& line);
    void updateMessageLabel(const MStoryText& line);
    std::string createLineBrokeText(const std::string& text, CharByCharLabel* label,
                                    engine::Label* measuring);
    void dispStoryText(bool fromTop);
    void updatePageTextList(int index);
    void nextStoryText();
    void leftNextStoryText();
    void handleScreenTapped();
    void showLog();
    void clickUpArrow();
    void clickDownArrow();
    void updateArrowBtn();
    void updateTouchAnnounce();
    void dispEndText(const MStoryText& line);
    void showEndText(bool show);
    void updateBGM(const MStoryText& line);
    void updateBgmById(const std::string& id);

    // --- the layout's buttons
    void onClickedMenuOpenButton(engine::Ref* sender, unsigned int event);
    void onClickedMenuCloseButton(engine::Ref* sender, unsigned int event);
    void onClickedHideButton(engine::Ref* sender, unsigned int event);
    void onClickedSkipButton(engine::Ref* sender, unsigned int event);
    void onClickedUpButton(engine::Ref* sender, unsigned int event);
    void onClickedDownButton(engine::Ref* sender, unsigned int event);

    // For the screens that follow and for tests.
    bool isTouchEnabled() const { return _isTouchEnabled; }
    bool isStartAnimShowing() const { return _isStartAnimShowing; }
    bool isTextLoaded() const { return _isTextLoaded; }
    bool isEndReached() const { return _isEndReached; }
    bool isPageComplete() const { return _isPageComplete; }
    bool isEndTextRight() const { return _isEndTextRight != 0; }
    CharByCharLabel* getMessageLabel() const { return _messageLabel; }

private:
    friend struct testsupport::TestAccess;
    // Lines to read without the text unit's request, as the loader would hand them over.
    void setStoryLines(std::vector<MStoryText> lines);
    bool isTypewriterMode() const;
    void beginPage();
    void sendStoryFinish();
    void endStartAnim(bool stopped);
    void resetPageState();

    // --- the pages (their state lives as long as the screen)
    CharByCharLabel* _messageLabel = nullptr; // a child of "_mainMessageArea"
    std::function<void()> _pageFinishedHandler;
    std::vector<MStoryText> _storyLines;
    int _lineIndex = 0;
    std::string _userName;
    int _pageLineCount = 0;
    int _rtnCodeCount = 0;
    int _emptyLineCount = 0;
    int _speakerNameCount = 0;
    std::string _pageText;
    std::string _carryOverText;
    std::vector<std::string> _pageTexts;
    int _shownPageIndex = 0;
    int _newestPageIndex = 0;
    bool _isPageComplete = false;
    bool _showingLine = false;   // inside showStoryTextLine from nextStoryText
    bool _nextLineAsked = false; // the line shown asked for the next one
    bool _hasNextPageCode = false;
    bool _isEndReached = false;
    int _isEndTextRight = 1;
    bool _restartAtSpeakerName = false;
    bool _restartAtText = false;
    std::string _pendingBgmId;
    bool _isFirstBgm = true;

    // --- the screen
    MemopiScenarioLayerParameter* _sceneParameter = nullptr; // not owned
    MStory _story;
    bool _isTextLoaded = false;
    bool _isTouchEnabled = false;
    // Set once the end of the story is reported; input stays off from then on.
    bool _storyFinishSent = false;
    bool _isSkipped = false;
    MemopiLoader* _memopiLoader = nullptr; // owned
    bool _isStartAnimShowing = false;
};
