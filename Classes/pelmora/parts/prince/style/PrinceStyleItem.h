#pragma once
// One style icon of an outfit page: its frame by evolution form, the dimmed look of a style
// the player does not own, the secret look of a form not yet met, the selection and "new"
// marks, and its own tap detection (the page forwards the owner's touches).
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class Touch;
}

namespace testsupport {
struct TestAccess;
}

class PrinceStyleItem : public PartsBase {
public:
    using Callback = std::function<void(PrinceStyleItem*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/style/PrinceStyleItem";

    static PrinceStyleItem* create();
    const char* getTypeName() const override { return "PrinceStyleItem"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    virtual Callback getCallbackOnClicked() const { return _callbackOnClicked; }
    virtual void setCallbackOnClicked(const Callback& callback) { _callbackOnClicked = callback; }

    // False (and the look half drawn) for a card of an unknown evolution form.
    bool setDispInfo(std::int64_t styleId, bool isOwned, bool isSelected);

    // A 50-point square around the item in its parent's space, following its scale.
    engine::Rect getTouchArea() const;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    std::int64_t getStyleId() const { return _styleId; }
    const std::string& getStyleName() const { return _styleName; }
    int getStyleOpenType() const { return _styleOpenType; }
    bool isOwned() const { return _isOwned; }

private:
    friend struct testsupport::TestAccess;

    bool inTouchArea(engine::Touch* touch) const;

    std::int64_t _styleId = 0;
    std::string _styleName;
    int _styleOpenType = 0;
    bool _isOwned = false;
    Callback _callbackOnClicked;
    bool _touchArmed = false;
};
