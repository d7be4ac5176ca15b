#pragma once
// The date puzzle's screen (SCENE_DATE_QUEST): owns the model and the view and joins them, one
// listener per named event turning it into a model call and then a view call; sends the
// date tutorial's finish and the date quest's finish, whose reply opens the date's story.
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/date/DateQuestModel.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

namespace engine {
class EventListenerCustom;
}
class DateQuestView;
namespace testsupport {
struct TestAccess;
}

class DateQuestController : public PelmoraCoreLayer {
public:
    static DateQuestController* create();
    ~DateQuestController() override;
    const char* getTypeName() const override { return "DateQuestController"; }
    // The room, which offers to resume a date under way, when the puzzle or what follows it
    // cannot be shown.
    int sceneAfterDroppedChange() const override { return SCENE_HIDEOUT; }

    bool init() override;
    bool initModel();
    bool initView();
    void registerEventListeners();
    void unregisterEventListeners();
    void execShowMenuPopup();
    void systemWillResignActive() { execShowMenuPopup(); }
    void sendQuestFinishApi();

    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void onExitTransitionDidStart() override;
    void onExit() override;

private:
    friend struct testsupport::TestAccess;

    DateQuestController() = default;
    // Loads the view once the prince's card and the background are in.
    void addView();

    std::shared_ptr<DateQuestModel> model;
    DateQuestView* view = nullptr; // a child
    std::vector<engine::EventListenerCustom*> eventListeners;
    bool finishSending = false; // else a second tap on the ending would send the finish again meanwhile

    // The reply table's handlers.
    void tutorialFinishReply();
    void dateQuestFinishReply();
};
