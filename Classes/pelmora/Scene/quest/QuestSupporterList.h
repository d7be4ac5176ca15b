#pragma once
// The supporter choice (SCENE_SELECT_SUPPORTER): the supporters lent for the chosen quest, tab by tab,
// fetched again only when the held lists are stale; a tap copies the supporter into the
// quest in play and goes on to the party screen.
#include <array>
#include <functional>
#include <list>
#include <vector>

#include "Classes/pelmora/navigation/QuestSupporterListParameter.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

namespace testsupport {
struct TestAccess;
}
class ConfigSupporter;
class ConfigOthersAttributeSupport;
class ConfigSupporter;
class ConfigSupporterList;
class PartsBase;
class QuestSupporterListCell;

class QuestSupporterList : public PartsBaseObj, public PelmoraCoreLayer {
public:
    static constexpr const char* kCellLayout = "ccbi/parts/quest/QuestSupporterListCell";
    static constexpr const char* kRestrictionMessageLayout =
        "ccbi/parts/quest/QuestSupporterRestrictionMessage";
    static constexpr const char* kUpdateConfirmPopup = "update_support_confirm";
    static constexpr const char* kSupporterInfoPopupName = "pelmora-popup-SupporterInfoPopup";
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr float kPullDistance = 6.0f;

    static QuestSupporterList* create();
    QuestSupporterList();
    ~QuestSupporterList() override;
    const char* getTypeName() const override { return "QuestSupporterList"; }

    void setSceneParameter(QuestSupporterListParameter* parameter);
    void setDispData(const engine::ValueMap&) {}

    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void buildViews() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    virtual void createTableView(std::list<ConfigSupporter*> supporters);
    void onEnterTransitionDidFinish() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void showList();
    void receiveSupportList(float);
    // Starts this screen's section tutorial, or finishes the quest list's, when due.
    void showSectionTutorialParts();
    // The overlay of this screen's section tutorial; its end points an arrow at the first cell.
    void setSectionTutorialParts();
    static constexpr int kTutorialTag = 101;
    static constexpr int kTutorialZOrder = 2147483643;
    void setupTab();
    void tabClickedAction(int tabIndex);
    void resetOffset(int tabIndex);
    void updateSelectTab();
    void pressedSelectAll(engine::Ref* sender, unsigned int event);
    void pressedSelectPassion(engine::Ref* sender, unsigned int event);
    void pressedSelectCool(engine::Ref* sender, unsigned int event);
    void pressedSelectGentle(engine::Ref* sender, unsigned int event);
    void pressedSelectCute(engine::Ref* sender, unsigned int event);
    void pressedSelectSexy(engine::Ref* sender, unsigned int event);
    void btnEditSupport(engine::Ref* sender, unsigned int event);
    void setUpdateSupporterFrame();
    void runSupporterUpdateFrameAnimation(engine::Touch* touch);
    void updateSupport();
    void selectSupporter(ConfigSupporter* supporter);

    AbstractListboxView* getListView() const { return _listView; }
    const std::vector<ConfigSupporter*>& getShownSupporters() const;
    bool isButtonEnable() const { return _isButtonEnable; }
    void showSupporterInfoPopup();
    // The supporter's skills; nothing on this screen opens them, the back key closes them.
    void showPrinceSkillPopup(ConfigSupporter* supporter);
    void showMemopiSkillPopup(ConfigSupporter* supporter);
    PartsBase* getRestrictionMessagePart() const { return _restrictionMessagePart; }

    static int _beforeSceneId;
    static bool _keepScrollOffsetY;
    static std::array<float, 7> _scrollOffsetYList;

protected:
    // The tab offsets this screen keeps: each supporter choice has its own list.
    virtual std::array<float, 7>& scrollOffsetYList() const { return _scrollOffsetYList; }
    // The party screen a choice leads to, and the screen the back button returns to.
    virtual int memberSceneType() const;
    virtual int backSceneType() const { return _beforeSceneId; }
    // Whether the list is sized for a restriction message above it.
    virtual bool listIsRestricted(const std::vector<ConfigSupporter*>& supporters) const;
    // The source a bad layout member is reported under.
    virtual const char* memberSource() const { return "Classes/pelmora/Scene/quest/QuestSupporterList"; }
    // Whether the caption's back button changes the scene at once rather than when the caption
    // has hidden.
    virtual bool backsAtOnce() const { return false; }
    // The entry's supporter request just sent (not the update frame's), and each reply, before
    // the list is shown.
    virtual void supportListSent(ConfigSupporterList&) {}
    virtual void supportListReplied(ConfigSupporterList&) {}
    // Whether the entry stops after its first step when the base layer read the layout itself
    // (a wrapper whose nodes are not the screen's own).
    virtual bool entryStopsOnOwnRootNode() const { return false; }

private:
    friend struct testsupport::TestAccess;

    // Another player's attribute supporters: the request, then their popup.
    void requestOthersAttributeSupport(const ConfigSupporter& supporter);
    void supportListReply();
    void sectionTutorialFinishReply();
    void othersSupportReply();
    void selectAttr(int type);
    void sendSupportList(bool withTab);
    // Runs the change once the caption has hidden; at once when the screen has no caption.
    void leaveThroughCaption(std::function<void()> change);
    bool listContains(const engine::Vec2& point) const;
    QuestSupporterListCell* firstShownCell() const;
    std::vector<ConfigSupporter*> questSupporters() const;

    ListboxView<ConfigSupporter*>* _listView = nullptr;  // child of _nodeList
    PartsBase* _restrictionMessagePart = nullptr;        // child of "node_restriction_message"
    PartsBase* _updateFramePart = nullptr;               // retained
    engine::Node* _nodeList = nullptr;                   // retained
    ConfigSupporterList* _configSupporterList = nullptr; // not owned
    ConfigOthersAttributeSupport* _configOthersAttributeSupport = nullptr; // retained; made on first use
    double _requestTime = 0;
    bool _isTouchInList = false;
    bool _isUpdateFrameShown = false;
    engine::Vec2 _touchStartPos;
    std::function<void()> _callbackOnCaptionEnd;
    QuestSupporterListParameter* _sceneParameter = nullptr; // not owned
    bool _isButtonEnable = true;
    bool _isUpdateFrameDisabled = false;
    bool _isNpcOnly = false;
    bool _hasSupporter = false;
    bool _isSelectAttrVisible = true;
    int _selectAttrType = 0;
};
