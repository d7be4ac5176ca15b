#pragma once
// What the present box (23) and its history (24) share: the list area between the bars, the
// item and orb tabs with their badges and receive paths, the menus and caption, and the
// scene change that waits for running downloads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPresent.h"
#include "Classes/pelmora/navigation/PresentSceneParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/present/PresentListBox.h"

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class PresentBaseLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    // Fixed to int: a parameter's tab may hold another value, which changes only the images.
    enum PresentTab : int { kItemTab = 0, kOrbTab = 1 };
    static constexpr int kBadgeTag = 1001;

    struct _TabStruct {
        engine::ControlButton* button = nullptr; // _itemTab or _orbTab
        engine::Node* badge = nullptr;           // child of the layer; null until the first badge
    };

    PresentBaseLayer();
    ~PresentBaseLayer() override;

    virtual void setSceneParameter(PresentSceneParameter* parameter);
    virtual void changeScene(float);
    virtual void createListBox();
    virtual void onTabChanged() {}

    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override { PelmoraCoreLayer::onExitTransitionDidStart(); }
    void keyBackClicked(engine::Event* event) override;
    // The box itself takes no touches: those its parts leave go on to what lies below.
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return false; }
    void onTouchEnded(engine::Touch*, engine::Event*) override {}
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void setTabMode(PresentTab tab);
    void changeButtonImage(int selected);
    void changeButtonTouchEnable(int selected);
    void setBadge(PresentTab tab, int count);
    void onClickedItemTab(engine::Ref* sender, unsigned int event);
    void onClickedOrbTab(engine::Ref* sender, unsigned int event);

    PresentListBox* getListBox() const { return _listBox; }
    PresentSceneParameter* getParameter() const { return _parameter; }
    const std::string& getReceiveTogetherApi() const { return _receiveTogetherApi; }
    int getNextSceneType() const { return _nextSceneType; }
    bool isLeaving() const { return _isLeaving; }

protected:
    void clickedTab(PresentTab tab);
    // Leaves for `sceneType` once the caption has gone; false while already leaving.
    bool leaveFor(int sceneType);
    engine::Size listAreaSize();

    int _nextSceneType = 0;
    engine::RefPtr<engine::Node> _listBoxArea;
    engine::RefPtr<engine::Sprite> _topBar;
    engine::RefPtr<engine::Sprite> _underBar;
    PresentListBox* _listBox = nullptr; // child of _listBoxArea
    engine::RefPtr<engine::ControlButton> _itemTab;
    engine::RefPtr<engine::ControlButton> _orbTab;
    PresentListBox::ListGetFunc _listGetFunc;
    std::vector<_TabStruct> _tabList;
    std::string _receiveOneApi;
    std::string _receiveTogetherApi;
    std::unique_ptr<PresentSceneParameter> _ownParameter;
    PresentSceneParameter* _parameter = nullptr; // owned by the scene history, or _ownParameter
    bool _isLeaving = false;
    engine::RefPtr<engine::Node> node_saleTogetherButton;
    engine::RefPtr<engine::Node> node_receiveTogetherButton;
    bool _isOrbTab = false;
    bool _changeScheduled = false; // else a menu tap while leaving would start a second scene change

private:
    friend struct testsupport::TestAccess;
};
