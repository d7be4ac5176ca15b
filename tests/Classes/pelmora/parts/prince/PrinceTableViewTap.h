#pragma once
// A tap on a prince grid's card, through an icon showing it, as a row's icon would send it.
#include <gtest/gtest.h>

#include "Classes/pelmora/parts/prince/PrinceTableView.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"

inline void tapPrince(PrinceTableView* view, const TUserCard& card) {
    ASSERT_NE(view, nullptr);
    engine::RefPtr<PrinceBookItem> icon = PrinceBookItem::createFromFile();
    ASSERT_NE(icon.get(), nullptr);
    icon->setDispDataTuserCard(card, nullptr, nullptr);
    view->onClickPrince(icon.get());
}
