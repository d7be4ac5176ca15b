#pragma once
// One row of the web animation list: title, thumbnail, update date, the new marks and the
// info, watch and prologue buttons. A tap on the thumbnail counts as watch.
#include <functional>

#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ControlButton;
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class WebAnimCell : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/webAnim/WebAnimCell.ccbi";
    // A touch that moves farther than this (squared, in points) is no tap.
    static constexpr float kTapSlopSquared = 100.f;
    using Callback = std::function<void()>;

    static WebAnimCell* create();
    ~WebAnimCell() override;
    const char* getTypeName() const override { return "WebAnimCell"; }

    virtual Callback getCallbackOnInfo() const { return _onInfo; }
    virtual void setCallbackOnInfo(Callback f) { _onInfo = std::move(f); }
    virtual Callback getCallbackOnWatch() const { return _onWatch; }
    virtual void setCallbackOnWatch(Callback f) { _onWatch = std::move(f); }
    virtual Callback getCallbackOnPrologue() const { return _onPrologue; }
    virtual void setCallbackOnPrologue(Callback f) { _onPrologue = std::move(f); }

    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);

    void setDispData(MWebAnimation record);

private:
    friend struct testsupport::TestAccess;
    void onClickedWatchButton(engine::Ref* sender, unsigned int event);
    void onClickedPrologueButton(engine::Ref* sender, unsigned int event);
    // The end of the new marks' period for a show start: the same clock time two days on.
    static std::string newPeriodEnd(const std::string& showStartDate);
    bool onThumbnailTouchBegan(engine::Touch* touch);
    void onThumbnailTouchMoved(engine::Touch* touch);
    void onThumbnailTouchEnded(engine::Touch* touch);

    Callback _onInfo;
    Callback _onWatch;
    Callback _onPrologue;
    engine::RefPtr<engine::Label> _title;
    engine::RefPtr<engine::Sprite> _thumbnail;
    engine::RefPtr<engine::Node> _newNode;
    engine::RefPtr<engine::Node> _newMovieNode;
    engine::RefPtr<PartsBase> _dateNode;
    engine::RefPtr<engine::ControlButton> _prologueButton;
    bool _moved = false;
    engine::Vec2 _touchStart;
};
