/*
 * Places the rows upward from y 0 by their summed heights, makes that sum the content height and
 * shows the top end first.
 */
#include "Classes/pelmora/parts/help/SuggestionboxScroll.h"

#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/ui/ScrollView.h"

namespace suggestionbox {

SpriteBuilderScrollBar* stackRows(engine::ScrollView* view, const std::vector<engine::Node*>& rows,
                                  engine::Node* barHolder) {
    float y = 0;
    for (engine::Node* row : rows) {
        row->setPosition(engine::Vec2(0, y));
        view->addChild(row);
        y += row->getContentSize().height;
    }
    view->setContentSize(engine::Size(view->getContentSize().width, y));
    // Rows totalling 500 in a view 300 high give an offset of -200, rows totalling 200 give +100;
    // both bring the content's top edge to the view's.
    view->setContentOffset(engine::Vec2(0, view->getViewSize().height - y), false);
    SpriteBuilderScrollBar* bar = SpriteBuilderScrollBar::createFromFile();
    if (bar) {
        bar->init(view, 0);
        barHolder->addChild(bar);
    }
    return bar;
}

} // namespace suggestionbox
