#pragma once
// What the spending-limit gate's popups share: their members by name, their layout reading
// (closing removes the popup from its parent), and the band texts of the age-limit table.
// None of them plays a sound; the views' callbacks do.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

class ShopGatePopup : public PelmoraPopupBase, public PartsBaseObj {
public:
    using Callback = std::function<void()>;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    using PartsBaseObj::getObject;

    // The monthly limit of the nth age band (in key order) with thousands separators in the text.
    static std::string bandText(const char* textKey, int band);
    static std::string withCommas(long long amount);

protected:
    template <class T> static T* readFrom(const char* layout) { return dynamic_cast<T*>(readPopup(layout)); }
    static void run(const Callback& f) {
        if (f) f();
    }

private:
    static ShopGatePopup* readPopup(const char* layout);
};
