#pragma once
// The login bonus screen of the login sequence: it has no layout of its own but shows
// the kind's bonus node, for the event kinds after their opening and target nodes, passes
// the player's taps on and hands control back to the login sequence once.
#include <deque>
#include <string>

#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class LogInBonusBaseNode;

class LogInBonusLayer : public PelmoraCoreLayer {
public:
    static constexpr float kSkipDelay = 2.5f;
    static constexpr const char* kBeginnerLayout = "ccbi/parts/loginbonus/beginner/BeginnerLoginBonus";
    static constexpr const char* kBeginnerSimpleLayout =
        "ccbi/parts/loginbonus/beginner/BeginnerLoginBonusSimple";
    static constexpr const char* kNormalLayout = "ccbi/parts/loginbonus/normal/NormalLoginBonus";
    static constexpr const char* kTotalLayout = "ccbi/parts/loginbonus/total/TotalLoginBonus";
    static constexpr const char* kTotalThemedLayout = "%s/ccbi/parts/loginbonus/Total/TotalLoginBonus";
    static constexpr const char* kAdventLayout = "ccbi/parts/loginbonus/advent/AdventLoginBonus";
    static constexpr const char* kAdventThemedLayout = "%s/ccbi/parts/loginbonus/advent/AdventLoginBonus";
    static constexpr const char* kCountAdventLayout =
        "ccbi/parts/loginbonus/countAdvent/CountAdventlLoginBonus";
    static constexpr const char* kCountAdventThemedLayout =
        "%s/ccbi/parts/loginbonus/countAdvent/CountAdventlLoginBonus";
    // More logins than this show the simple beginner popup.
    static constexpr int kBeginnerAnimatedDays = 10;

    // The layout files a parameter shows, first to last; empty when nothing is to be shown.
    static std::deque<std::string> chooseLayoutFiles(const LogInBonusParameter& parameter);

    static LogInBonusLayer* create();
    ~LogInBonusLayer() override;
    const char* getTypeName() const override { return "LogInBonusLayer"; }

    void setSceneParameter(const LogInBonusParameter* parameter);
    void startPreloadResource() override;
    bool isFinishedPreloadResource() override;
    void onEnter() override;
    virtual void buildViews() {}

    void enableSkip(float);
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void nextScene();
    void returnLoginSequence();
    void buildDebugParameter();

    LogInBonusBaseNode* getBonusNode() const { return _bonusNode; }
    const LogInBonusParameter* getParameter() const { return _parameter; }
    const std::deque<std::string>& getPendingLayoutFiles() const { return _pendingLayoutFiles; }
    bool isSkipEnabled() const { return _skipEnabled; }
    bool hasReturned() const { return _returned; }

private:
    bool isEventKind() const;
    // Shows the first readable node of the queue; returns to the sequence when none is left.
    void showNextReadableNode();
    LogInBonusBaseNode* readNode(const std::string& path);

    LogInBonusBaseNode* _bonusNode = nullptr;  // a child; owned by the scene graph
    LogInBonusParameter* _parameter = nullptr; // owned
    bool _skipEnabled = false;
    bool _touchHandled = false;
    std::deque<std::string> _pendingLayoutFiles;
    bool _returned = false;
};
