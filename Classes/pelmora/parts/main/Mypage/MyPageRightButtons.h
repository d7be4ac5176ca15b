/*
 * Offers the home screen one part through which it sets the column's callbacks, refreshes its
 * badges and places its tutorial arrows. Three callbacks are stored here, while those for the
 * memory-piece mode and the lessons are handed to nested parts and so need the layout to be read
 * first. Badge methods can be called singly, or together through setNotice.
 */
#pragma once
// The column at the home screen's right edge: information, missions, presents, the
// memory-piece mode and the beginner lessons, with the badges of the first three.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class TutorialMessageParts;

class MyPageRightButtons : public PartsBase {
public:
    using ButtonCallback = std::function<void(MyPageRightButtons*)>;
    // Shared by the present and mission arrows, which hang under different nodes; lookups by this
    // tag find an arrow already placed or the one to remove.
    static constexpr int kArrowTag = 100;
    static constexpr const char* kArrowLayout = "ccbi/parts/tutorial/TutorialGuideArrow";

    static MyPageRightButtons* create();
    ~MyPageRightButtons() override;
    const char* getTypeName() const override { return "MyPageRightButtons"; }

    // Returns a copy; empty until a callback has been set.
    virtual ButtonCallback getCallbackInformation() const { return m_information; }
    virtual void setCallbackInformation(ButtonCallback callback) { m_information = std::move(callback); }
    virtual ButtonCallback getCallbackMission() const { return m_mission; }
    virtual void setCallbackMission(ButtonCallback callback) { m_mission = std::move(callback); }
    virtual ButtonCallback getCallbackPresent() const { return m_present; }
    virtual void setCallbackPresent(ButtonCallback callback) { m_present = std::move(callback); }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setupBadgeImage() { setNotice(); }
    void setNotice();
    void setAllNoticeInvisible();
    void setNoticeInformation();
    void setNoticeMission();
    void setNoticePresent();
    void hideInformationBadge();
    // Moves nodes through setupButtons, so call it once for each loaded layout.
    void setupRestricted() { setupButtons(); }
    void setupButtons();
    // Static because it depends on the configuration and shared state alone, so it can be asked
    // without a column.
    static bool checkEndBeginnerLesson();
    void setCallbackMemopiModeBtn(ButtonCallback callback);
    void setCallbackBeginnerLessonBtn(ButtonCallback callback);
    void moveToMemopiMode(AnimCallback callback);
    void createTutorialArrowPresentButton();
    void deleteTutorialArrowPresentButton();
    void setTutorialArrowMissionButton();
    engine::Rect getMemoryModeButtonRect() const;
    // The overlay's touch area and arrow at the memory-mode button.
    void setTutorialArrowMemoryModeButton(TutorialMessageParts* overlay);

    void pressedMissionBtn(engine::Ref* sender, unsigned int event);
    void pressedPresent(engine::Ref* sender, unsigned int event);
    void pressedInformation(engine::Ref* sender, unsigned int event);

private:
    // Plain pointers with manual counting: assign them through bindPart, which pairs each retain
    // with a release, and expect null until the layout supplies the part.
    PartsBase* m_memopiMode = nullptr;     // retained
    PartsBase* m_beginnerLesson = nullptr; // retained
    ButtonCallback m_information;
    ButtonCallback m_mission;
    ButtonCallback m_present;
};
