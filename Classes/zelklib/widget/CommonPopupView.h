/*
 * Holds what a popup needs between its creation and a button press: the texts, an action id for
 * each button, and a target with the member function to call on it. The create functions take the
 * texts and ids, while the target and callback are set by separate calls, so an owner has to set
 * both before the popup can report to it. Building is split into steps, and the item variant
 * overrides the content step while inheriting the ids, buttons, timing and callback state.
 */
#pragma once
// The framework's code-built popups: a framed box with a title, a message and one or
// two buttons whose presses go to a target object as action ids; and the same box
// with an item picture and up to three lines.
#include <string>

#include "Classes/zelklib/layer/CoreLayer.h"

namespace engine {
class HttpClient;
class HttpResponse;
class MenuItemSprite;
class Sprite;
} // namespace engine

class CommonPopupView : public CoreLayer {
public:
    using CompleteCallback = bool (engine::Ref::*)(int actionId, void* popup);

    static CommonPopupView* createPopup(const char* title, const char* message, const char* okLabel,
                                        int okActionId, const char* ngLabel, int ngActionId,
                                        int buttonLayout);
    // Takes no title, unlike createPopup; the other parameters are the same and in the same order.
    static CommonPopupView* createSmallPopup(const char* message, const char* okLabel, int okActionId,
                                             const char* ngLabel, int ngActionId, int buttonLayout);
    const char* getTypeName() const override { return "CommonPopupView"; }

    void buildViews() override;
    void start() override;
    void end() override;
    // Leaving the stage runs end(), which then only disables the buttons.
    void onExit() override;
    virtual bool initPopup(const char* title, const char* message, const char* okLabel, int okActionId,
                           const char* ngLabel, int ngActionId, int buttonLayout);
    virtual bool initSmallPopup(const char* message, const char* okLabel, int okActionId, const char* ngLabel,
                                int ngActionId, int buttonLayout);
    virtual void activate();
    virtual void deactivate();
    // The plain pointer adds no reference, so the target must stay alive for as long as the popup
    // may call it.
    virtual void setTargetobject(engine::Ref* target) { m_targetObject = target; }
    // The type points to a method of engine::Ref, so a method of a derived class needs a
    // static_cast to be stored here, and the target must really be an object of that derived class
    // when the call is made.
    virtual void setCompleteCallback(CompleteCallback callback) { m_completeCallback = callback; }
    // Virtual so that the item popup can supply its own content, while the background and button
    // steps are not virtual and stay common to both.
    virtual void setupContentView();

    void setOKActionID(int id) { m_okActionId = id; }
    int getOKActionID() const { return m_okActionId; }
    void setNGActionID(int id) { m_ngActionId = id; }
    int getNGActionID() const { return m_ngActionId; }
    void setSmall(bool small) { m_small = small; }
    void setNoResumeAtEnd(bool v) { m_noResumeAtEnd = v; }
    bool isNoResumeAtEnd() const { return m_noResumeAtEnd; }
    void setMinimumDispTime(double t) { m_minimumDispTime = t; }
    double getMinimumDispTime() const { return m_minimumDispTime; }
    engine::Vec2 getBasePos() const { return m_basePos; }
    static int getDefaultFontSize() { return 24; }
    engine::Size getPopupViewSize() const;

protected:
    void setupBackgroundView();
    void setupButtonView();
    void handleResult();
    void dispose();

    double m_activeSince = 0;
    double m_minimumDispTime = 1.0;
    bool m_built = false;
    std::string m_title, m_message, m_okLabel, m_ngLabel;
    engine::Ref* m_targetObject = nullptr; // not retained
    CompleteCallback m_completeCallback = nullptr;
    // Starts at 0, as do both button ids, so an action id of 0 cannot be told apart from one that
    // was not set.
    int m_resultActionId = 0;
    engine::Node* m_background = nullptr;
    int m_okActionId = 0;
    int m_ngActionId = 0;
    engine::MenuItemSprite* m_okButton = nullptr;
    engine::MenuItemSprite* m_ngButton = nullptr;
    int m_buttonLayout = 0;
    bool m_small = false;
    float m_openDuration = 0.1f;
    float m_closeDuration = 0.0f;
    engine::Vec2 m_basePos;
    bool m_noResumeAtEnd = false;
    bool m_exiting = false;

private:
    // A press of the OK (true) or NG button.
    void pressButton(bool ok);
};

class CommonPopupItemView : public CommonPopupView {
public:
    static CommonPopupItemView* createItemPopup(int itemId, const char* title, const char* okLabel,
                                                int okActionId, const char* ngLabel, int ngActionId,
                                                const char* line1, const char* line2, const char* line3,
                                                int buttonLayout);
    const char* getTypeName() const override { return "CommonPopupItemView"; }
    void setupContentView() override;
    // Has its own signature instead of overriding initPopup: an item id and three lines take the
    // place of the message.
    virtual bool initItemPopup(int itemId, const char* title, const char* okLabel, int okActionId,
                               const char* ngLabel, int ngActionId, const char* line1, const char* line2,
                               const char* line3, int buttonLayout);
    void loadItemImage(const char* path);
    void setupItemImage(engine::Sprite* sprite);
    void loadImageRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

private:
    int m_itemId = 0;
    // Separate from the inherited m_title; setting one does not change the other.
    std::string m_itemTitle;
    std::string m_line1, m_line2, m_line3;
};
