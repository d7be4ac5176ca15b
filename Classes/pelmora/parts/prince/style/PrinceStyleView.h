#pragma once
// One page of up to five style icons. The owner forwards its touches; a tapped item is
// handed to the page's callback.
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"

namespace engine {
class Touch;
class Event;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class PrinceStyleView : public PartsBase {
public:
    using Callback = std::function<void(PrinceStyleItem*)>;
    static constexpr const char* kLayout = "ccbi/parts/prince/style/PrinceStyleView";
    static constexpr int kItemCount = 5;

    static PrinceStyleView* create();
    const char* getTypeName() const override { return "PrinceStyleView"; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    virtual Callback getCallbackOnClicked() const { return _callbackOnClicked; }
    virtual void setCallbackOnClicked(const Callback& callback) { _callbackOnClicked = callback; }

    // The first five ids of the page; the items past them are hidden.
    void setStyleInfo(const std::vector<std::int64_t>& styleIds, std::int64_t selectedStyleId);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

private:
    friend struct testsupport::TestAccess;

    template <class F> void forVisibleItems(F&& f);

    // Null where the layout lacks the item.
    std::vector<engine::RefPtr<PrinceStyleItem>> _pageItems =
        std::vector<engine::RefPtr<PrinceStyleItem>>(kItemCount);
    Callback _callbackOnClicked;
};
