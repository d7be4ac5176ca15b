/*
 * Builds a page from a banner row: setBannerData keeps its own copy of the row and swaps the
 * picture child, and a clone gets the same row, picture and callback on a new cell. A tap hands
 * the stored copy to the callback.
 */
#include "Classes/pelmora/parts/main/Mypage/MyPageBannerCellLayout.h"

#include "engine/2d/Sprite.h"

namespace {
// The banner's picture among the page's children.
constexpr int kImageTag = 1000;
constexpr int kImageZOrder = 10;
} // namespace

MyPageBannerCellLayout* MyPageBannerCellLayout::create() {
    auto* cell = new MyPageBannerCellLayout();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

void MyPageBannerCellLayout::addImage() {
    engine::Sprite* image = engine::Sprite::create(m_banner.imageId);
    if (!image) image = engine::Sprite::create(); // a picture that cannot be read stays empty
    image->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChild(image, kImageZOrder, kImageTag);
}

void MyPageBannerCellLayout::setBannerData(MBanner& banner) {
    m_banner = banner;
    // addChild does not replace a child with the same tag, so without this removal old pictures
    // would pile up under the new one.
    if (getChildByTag(kImageTag)) removeChildByTag(kImageTag, true);
    addImage();
}

void MyPageBannerCellLayout::execProcessOnBannerTouched() {
    if (m_bannerTouch) m_bannerTouch(m_banner);
}

engine::Widget* MyPageBannerCellLayout::createCloneInstance() {
    MyPageBannerCellLayout* copy = create();
    if (!copy) return nullptr;
    // The row goes in first, since addImage reads imageId from the copy.
    copy->m_banner = m_banner;
    copy->addImage();
    copy->m_bannerTouch = m_bannerTouch;
    return copy;
}
