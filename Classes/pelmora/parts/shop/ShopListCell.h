#pragma once
// A unit's part in a cell of a shop list: after a purchase the screen rewrites the counts its
// live parts show, whichever shop's part they are.
#include "Classes/pelmora/parts/common/PartsBase.h"

class ShopListCell : public PartsBase {
public:
    // Rewrites the count held only; a part that shows no count has nothing to rewrite.
    virtual void updateUserItemCount() {}
};
