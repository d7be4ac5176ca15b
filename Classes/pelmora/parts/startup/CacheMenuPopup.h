/*
 * Declares a menu popup that reports the chosen entry to its opener. The opener creates it, sets a
 * callback per entry, and gets the popup itself as the argument when one runs. Layout buttons
 * reach the onClicked methods through the selector lookup.
 */
#pragma once
// The cache menu of the start-up screens: cache, resource and back. It decides
// nothing itself; the first press of an entry is the only one acted on.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class CacheMenuPopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void(CacheMenuPopup*)>;
    static constexpr const char* kLayout = "ccbi/parts/startup/CacheMenuPopup.ccbi";

    static CacheMenuPopup* createPopup();
    const char* getTypeName() const override { return "CacheMenuPopup"; }

    void execBackKey() override;
    // The getters return copies, so changing the result does not affect the popup; use the
    // setters, before the first press, to replace a callback.
    virtual Callback getCallbackOnCache() const { return _onCache; }
    virtual void setCallbackOnCache(Callback callback) { _onCache = std::move(callback); }
    virtual Callback getCallbackOnResource() const { return _onResource; }
    virtual void setCallbackOnResource(Callback callback) { _onResource = std::move(callback); }
    virtual Callback getCallbackOnBack() const { return _onBack; }
    virtual void setCallbackOnBack(Callback callback) { _onBack = std::move(callback); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onClickedCache(engine::Ref* sender, unsigned int event);
    void onClickedResource(engine::Ref* sender, unsigned int event);
    void onClickedBack(engine::Ref* sender, unsigned int event);

private:
    // The single way from a handler to its callback; a new entry should go through it too, or it
    // could fire after another entry was chosen.
    void press(const Callback& callback);

    // Empty until the opener sets them.
    Callback _onCache;
    Callback _onResource;
    Callback _onBack;
};
