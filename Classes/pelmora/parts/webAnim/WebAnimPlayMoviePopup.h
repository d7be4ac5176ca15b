#pragma once
// The popup a web animation's watch button opens: title, thumbnail, the durations of the
// film and its preview, and the play, preview and back buttons. At most one button acts.
#include <functional>

#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

class WebAnimPlayMoviePopup : public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/webAnim/WebAnimPlayMoviePopup.ccbi";
    using Callback = std::function<void(WebAnimPlayMoviePopup*)>;

    // With false, read from its layout; it removes itself once closed. True yields none.
    static WebAnimPlayMoviePopup* createPopup(bool withoutLayout);
    ~WebAnimPlayMoviePopup() override;
    const char* getTypeName() const override { return "WebAnimPlayMoviePopup"; }

    virtual Callback getCallbackOnBack() const { return _onBack; }
    virtual void setCallbackOnBack(Callback f) { _onBack = std::move(f); }
    virtual Callback getCallbackOnPlay() const { return _onPlay; }
    virtual void setCallbackOnPlay(Callback f) { _onPlay = std::move(f); }
    virtual Callback getCallbackOnPreview() const { return _onPreview; }
    virtual void setCallbackOnPreview(Callback f) { _onPreview = std::move(f); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setDispData(MWebAnimation record);

private:
    void onClickedBackButton(engine::Ref* sender, unsigned int event);
    void onClickedPlayButton(engine::Ref* sender, unsigned int event);
    void onClickedPreviewButton(engine::Ref* sender, unsigned int event);
    void press(const Callback& callback);

    Callback _onBack;
    Callback _onPlay;
    Callback _onPreview;
    bool _pressed = false;
    engine::RefPtr<engine::Label> _title;
    engine::RefPtr<engine::Label> _duration;
    engine::RefPtr<engine::Label> _previewDuration;
    engine::RefPtr<engine::Sprite> _thumbnail;
    engine::RefPtr<engine::Node> _window;
    engine::RefPtr<engine::ControlButton> _playButton;
};
