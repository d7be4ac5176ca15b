#pragma once
// What an exchange costs in one event medal: its icon as a button, then owned/needed, the
// owned number in the warning colour while it is short.
#include <cstdint>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MedalNecessary : public PartsBase {
public:
    static MedalNecessary* create() { return engine::createAutoreleased<MedalNecessary>(); }
    const char* getTypeName() const override { return "MedalNecessary"; }

    // An item outside its validity period counts as no item: the layout's icon, owned 0.
    void setupItem(std::int64_t itemId, int needCount);
    void setCallbackOnMedalIconButton(ClickCallback callback) { setCallbackOnClickBtn(std::move(callback)); }
};
