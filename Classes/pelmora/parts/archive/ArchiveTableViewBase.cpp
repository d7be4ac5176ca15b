/*
 * Runs a table that is its own data source and gives it a scroll bar that comes and goes with the
 * height of its rows. initList sets source and delegate before the first reload; setupScrollBar
 * later feeds the bar from the delegate's scroll callback and sets the offset.
 */
#include "Classes/pelmora/parts/archive/ArchiveTableViewBase.h"

#include <algorithm>

#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

ArchiveTableViewBase::~ArchiveTableViewBase() {
    // _delegate is destroyed before the base class destructor runs, so the base must let go of the
    // pointer first.
    setDelegate(nullptr);
}

bool ArchiveTableViewBase::initList(const engine::Size& viewSize) {
    if (!initWithViewSize(viewSize, nullptr)) return false;
    setDataSource(this);
    _delegate = std::make_unique<PelmoraTableViewDelegate>();
    setDelegate(_delegate.get());
    setVerticalFillOrder(VerticalFillOrder::TOP_DOWN);
    reloadData();
    return true;
}

void ArchiveTableViewBase::setVisible(bool visible) {
    PelmoraTableView::setVisible(visible);
    if (_scrollBar) _scrollBar->setVisible(visible);
}

void ArchiveTableViewBase::setupScrollBar(float distanceFromTop) {
    if (getContentOffset().y < 0) {
        if (!_scrollBar && getParent()) {
            _scrollBar = SpriteBuilderScrollBar::createFromFile();
            if (_scrollBar) getParent()->addChild(_scrollBar);
        }
        if (_scrollBar) {
            _scrollBar->init(this, 0);
            _scrollBar->setPosition(getPositionX() + getViewSize().width - _barInset, getPositionY());
            _delegate->callbackOnDidScroll = [this](engine::ScrollView* view) {
                if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
            };
            _scrollBar->setVisible(isVisible());
        }
    } else if (_scrollBar) {
        _delegate->callbackOnDidScroll = nullptr;
        _scrollBar->removeAllChildren();
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    // Rows of 1000 in a view of 400 give d = 600: offset -600 shows their top, and a distance of
    // 100 gives -500. Rows of 300 give d = -100 and offset 100.
    const float d = getContainer()->getContentSize().height - getViewSize().height;
    if (d < 0)
        setContentOffset(engine::Vec2(0, -d), false);
    else
        setContentOffset(engine::Vec2(0, -std::max(d - distanceFromTop, 0.f)), false);
}
