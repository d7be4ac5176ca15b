#pragma once
// The player's own profile (SCENE_PLAYER_INFO): eleven rows of names, message, stones, tickets,
// princes, birthday, rank and EXP. The two names and the message are edited in a text
// popup and the birthday set once through a date popup and its confirmation; each change is
// one profile request, shown and stored only once the server took it.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"

class ConfigBeginnerLesson;
class ConfigProfile;
class MStoryTextLoader;
class PlayerInfoPartsView;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class ControlButton;
}

class PlayerInfoLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/playerInfo/PlayerInfoLayer2";
    static constexpr const char* kEditPopupName = "pelmora-popup-CommonEditPopup";
    static constexpr int kRowCount = 11;
    static constexpr int kTutorialTag = 101;
    static constexpr int kLessonTag = 100; // the lesson's overlay and its arrow
    static constexpr int kLessonId = 7;
    static constexpr const char* kLessonSceneName = "SCENE_PLAYER_INFO";
    static constexpr const char* kGuideArrowLayout = "ccbi/parts/tutorial/TutorialGuideArrow";
    static constexpr int kTutorialZOrder = 2147483643;
    static constexpr int kPopupZOrder = 2147483647;

    static PlayerInfoLayer* create();
    PlayerInfoLayer();
    ~PlayerInfoLayer() override;
    const char* getTypeName() const override { return "PlayerInfoLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void infoPartsSetting();
    void playerInfoSetting();
    std::string getItemValue(int index) const;
    void setItemValue(int index, const std::string& text);
    void birthdaySetButtonVisible(bool visible);
    void openPopup(int index);
    void updateAccountData(int index, const std::string& text);
    void openBirthdaySetPopup(int tag, int month, int day);
    void openBirthdayConfirmPopup(int month, int day);
    void setSectionTutorialParts(float elapsed);
    void createGuideArrow();
    void showBeginnerLessonGuide();
    void onClickedBuyButton(engine::Ref* sender, unsigned int event);
    void onClickedSettingButton(engine::Ref* sender, unsigned int event);

    PlayerInfoPartsView* getRow(int index) const;

private:
    friend struct testsupport::TestAccess;
    struct Row {
        const char* member;
        const char* label; // a text id, or shown as it is
        int maxLength;
        bool tappable;
    };
    static const Row kRows[kRowCount];
    std::string rowLabel(int index) const;
    // The row table's labels are fixed at the table's first use and read from here after.
    mutable std::vector<std::string> _rowLabels;
    void moveBirthYearMonthRow();
    void showMessage(const std::string& text);
    void showLessonStory(std::int64_t storyUnitId);
    void sendLessonGuideSeq();

    engine::RefPtr<PlayerInfoPartsView> _rows[kRowCount];
    engine::RefPtr<engine::Node> _scrollArea;
    engine::RefPtr<engine::Node> _mainContent;
    engine::RefPtr<engine::ControlButton> _birthdaySettinButton;
    engine::RefPtr<engine::Node> _settingBtnNode;
    std::function<void()> _captionEndAction;
    engine::RefPtr<ConfigProfile> _profileRequest;
    engine::RefPtr<ConfigBeginnerLesson> _beginnerLessonRequest;
    engine::RefPtr<MStoryTextLoader> _storyTextLoader; // created for the first lesson text
    // One profile edit at a time: a second sent on the same request while the first is on its
    // way would overwrite the first's kind and path, and the first's reply would be stored as
    // the second's field.
    bool isProfileOnItsWay() const;

    // Replies, one member per request path.
    void sectionTutorialStartReply();
    void sectionTutorialFinishReply();
};
