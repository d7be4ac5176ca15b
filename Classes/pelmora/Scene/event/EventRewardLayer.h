#pragma once
// The point and ranking rewards of the current event (SCENE_EVENT_REWARD) on two tabs, each list asked
// for when first needed ("rankingevent/disp/rewardList"), with the featured prince's line.
#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/ScrollView.h"

class ConfigEventReward;
class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

class EventRewardLayer : public PelmoraCoreLayer, public PartsBaseObj, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventRewardLayer";
    static const std::string& kApiPath; // "rankingevent/disp/rewardList"

    static EventRewardLayer* create() { return engine::createAutoreleased<EventRewardLayer>(); }
    EventRewardLayer();
    ~EventRewardLayer() override;
    const char* getTypeName() const override { return "EventRewardLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void requestSentAgain(engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void setupButton();
    void updateVoice();
    void createViewEvent();
    void createViewRanking();

protected:
    // The menus (each leaves through the caption), the caption, the featured prince's picture
    // and lines, and the player's reward request object.
    void showHeading(int princeImageKind);
    // The name of the button a touch pressed, after its sound; empty when it does nothing.
    std::string pressedButton(engine::Ref* sender, unsigned int event);
    // Whether the request object that fills the tab's list has a reply on its way.
    virtual bool isWaitingFor(int tab) const;
    // One list of a request object is asked for at a time: its reply fills the list of the
    // kind asked for last. The object's list request goes out marked as on its way; its end,
    // its error or the screen's reading of it takes the mark off, a retry puts it back.
    bool isWaitingOn(const engine::Ref* request) const;
    void sendWaited(ConfigBase* request, const std::string& apiPath);
    void answered(const engine::Ref* request);
    // Selects the tab: its view when its list is in, else ask for the list.
    void openTab(int tab, const engine::ValueVector& list, const std::function<void()>& show,
                 const std::function<void()>& ask);
    void request(int rewardType);
    // The common frame of a tab's view: the line, the view shown and the others hidden, each
    // of the screen's scroll bars (one per tab) with its tab; the view to fill, or null when it
    // is filled already.
    engine::ScrollView* openView(const char* view, std::initializer_list<const char*> others,
                                 std::span<SpriteBuilderScrollBar* const> bars);
    // Places the node at the running height, centred, and grows the height by it.
    static void stack(engine::ScrollView* view, engine::Node* node, float& y);
    void stackGroups(engine::ScrollView* view, const engine::ValueVector& groups, bool received, float& y);
    void stackBands(engine::ScrollView* view, const engine::ValueVector& bands, bool received, float& y);
    // A long list gets its scroll bar, kept as the open tab's in bars.
    void finishView(engine::ScrollView* view, float height, std::span<SpriteBuilderScrollBar*> bars);

    int _selectedTab = 0;
    PelmoraSceneType _nextSceneType = SCENE_NONE;
    std::vector<std::string> _voiceLines;
    std::array<SpriteBuilderScrollBar*, 2> _scrollBars{}; // children of "node_position"
    engine::RefPtr<ConfigEventReward> _eventReward;

private:
    friend struct testsupport::TestAccess;
    // The tag a reward list carries once it is filled.
    static constexpr int kFilledTag = 100;
    // Else a tab pressed while another tab's list is on its way would show that list as its own.
    std::vector<const engine::Ref*> _waitingOn;
};
