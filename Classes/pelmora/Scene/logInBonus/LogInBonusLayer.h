#pragma once
// The login bonus screen of the login sequence: it has no layout of its own but shows
// the kind's bonus node, for the event kinds after their opening and target nodes, passes
// the player's taps on and hands control back to the login sequence once.
#include <deque>
#include <string>

#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class LogInBonusBaseNode;
namespace testsupport {
struct TestAccess;
}

class LogInBonusLayer : public PelmoraCoreLayer {
public:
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

    const LogInBonusParameter* getParameter() const { return _parameter; }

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

    friend struct testsupport::TestAccess;

    // The layout files a parameter shows, first to last; empty when nothing is to be shown.
    static std::deque<std::string> chooseLayoutFiles(const LogInBonusParameter& parameter);
};
