#pragma once
// The score mode's popup: up to three buttons ("btn_left", "btn_center", "btn_right"), one
// callback each, filled in setDispData when it enters the scene, and closed by its layout
// timeline "end", after which it removes itself. Openers load it from
// "ccbi/parts/scoremode/<Class>", name it "pelmora-popup-<Class>" and add it above the screen.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ScoreModePopup : public PartsBase {
public:
    using Callback = std::function<void(ScoreModePopup*)>;
    static constexpr const char* kNamePrefix = "pelmora-popup-";

    static ScoreModePopup* create();
    ScoreModePopup() = default;
    ~ScoreModePopup() override;
    const char* getTypeName() const override { return "ScoreModePopup"; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    virtual void setDispData() {}
    virtual Callback getCallbackOnRight() const { return _onRight; }
    virtual void setCallbackOnRight(Callback cb) { _onRight = std::move(cb); }
    virtual Callback getCallbackOnCenter() const { return _onCenter; }
    virtual void setCallbackOnCenter(Callback cb) { _onCenter = std::move(cb); }
    virtual Callback getCallbackOnLeft() const { return _onLeft; }
    virtual void setCallbackOnLeft(Callback cb) { _onLeft = std::move(cb); }

    // Runs "end"; a layout without it would leave the popup open for good, so it goes at once.
    void close();

    // The opening steps of every score-mode popup: loaded from its class's layout, named after
    // it; null (logged) when the layout cannot be read or holds another class.
    template <class T> static T* load(const char* className) {
        auto* popup = dynamic_cast<T*>(loadNamed(className));
        if (!popup) logUnreadable(className);
        return popup;
    }
    static std::string nameOf(const char* className) { return std::string(kNamePrefix) + className; }

private:
    static engine::Node* loadNamed(const char* className);
    static void logUnreadable(const char* className);

    Callback _onRight;
    Callback _onCenter;
    Callback _onLeft;
};
