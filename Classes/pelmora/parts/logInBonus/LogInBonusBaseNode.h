#pragma once
// The base of every login bonus presentation and its contract with the login bonus
// screen: the screen hands it a copy of the day's data, polls isNext and isFinished on
// each tap, calls doNext, and may give it a skip and an end-of-animation function.
#include <functional>
#include <string>

#include "Classes/pelmora/data/LogInBonusInfo.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/math/Geometry.h"

enum class EventDateTextColorType : int {};
enum class DayTextColorType : int {};
enum class AdventDayTextColorType : int {};
enum class CountdownRewardTextColorType : int {};

class LogInBonusBaseNode : public PartsBase {
public:
    const char* getTypeName() const override { return "LogInBonusBaseNode"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    virtual void setSkipCallback(std::function<void()>) {}
    virtual void setEndAnimationCallback(std::function<void()>) {}
    virtual void doNext() {}
    virtual void setDate(int) {}

    void setLogInBonusInfo(LogInBonusInfo info) { _logInBonusInfo = std::move(info); }
    bool isFinished() const { return _finished; }
    bool isNext() const { return _nextReady; }

    static engine::Color3B convertColor(EventDateTextColorType type);
    static engine::Color3B convertColor(DayTextColorType type);
    static engine::Color3B convertColor(AdventDayTextColorType type);
    static engine::Color3B convertColor(CountdownRewardTextColorType type);
    static bool isExcludedImage(const std::string& path);
    // Layout paths from the reply are read only when they are plain relative names.
    static bool isReadableLayoutPath(const std::string& path);
    static std::string findWithoutExcludedPath(const std::string& path);
    // A reply's image name unchanged, or "" (logged) when it is absolute or climbs out of the
    // resources.
    static std::string readableImagePath(const std::string& path);

protected:
    bool _finished = false;
    LogInBonusInfo _logInBonusInfo;
    bool _nextReady = false;
};
