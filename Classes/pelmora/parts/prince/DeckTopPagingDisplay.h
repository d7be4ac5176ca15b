#pragma once
// The deck top's page view: a class of its own so the deck pages can be told apart from
// other looping views; paging, looping and touches are the looping view's.
#include "Classes/zelklib/widget/ImprovedPageView.h"

class DeckTopPagingDisplay : public LoopPageView {
public:
    const char* getTypeName() const override { return "DeckTopPagingDisplay"; }
};
