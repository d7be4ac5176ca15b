#pragma once
// The beginner lessons' reward choice (SCENE_BEGINNER_LESSON_SELECT_REWARD): the player picks the left or the
// right prince, confirms it in a popup, and the choice goes to the server once; its reply shows only the
// chosen prince and closes the lesson course.
#include <cstdint>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class BeginnerLessonSelectPrincePopup;
class ConfigBeginnerLesson;
namespace testsupport {
struct TestAccess;
}

class SelectRewardLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/beginnerLesson/SelectRewardLayer";

    static SelectRewardLayer* createWithSpriteBuilderFile(const char* file);
    ~SelectRewardLayer() override;
    const char* getTypeName() const override { return "SelectRewardLayer"; }

    using PartsBaseObj::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    // The two princes on offer, left and right.
    void setPrinceCards(std::int64_t left, std::int64_t right);
    void setChoice(int choice) { _choice = choice; }
    void onClickedOkButton(engine::Ref* sender, unsigned int event);

    // --- read by tests ---
    bool isSent() const { return _sent; }
    ConfigBeginnerLesson* getRequest() const { return _request; }

private:
    friend struct testsupport::TestAccess;
    std::int64_t chosenCardId() const;
    void sendChoice(BeginnerLessonSelectPrincePopup* popup);

    int _choice = 0;
    bool _sent = false; // a confirmed choice waits for its reply
    std::int64_t _leftCardId = 0;
    std::int64_t _rightCardId = 0;
    ConfigBeginnerLesson* _request = nullptr; // retained; made on the first send
};
