#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioItem.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "engine/2d/Label.h"

namespace {

constexpr unsigned char kFaintOpacity = 76;

} // namespace

FavoritePrinceStudioItem* FavoritePrinceStudioItem::create() {
    return engine::createAutoreleased<FavoritePrinceStudioItem>();
}

FavoritePrinceStudioItem* FavoritePrinceStudioItem::createFromFile() {
    return dynamic_cast<FavoritePrinceStudioItem*>(PartsBase::loadUI(kLayout));
}

void FavoritePrinceStudioItem::setDispData(const std::string& name, std::int64_t index, bool locked,
                                           bool chosen, std::int64_t remainSeconds, bool dimmed) {
    _index = index;
    setText("txt_name", name);
    setTextColor("txt_name", chosen ? engine::Color3B(144, 134, 65) : engine::Color3B(255, 255, 255));
    if (engine::Node* label = getObject("txt_name"))
        label->setOpacity(locked || dimmed ? kFaintOpacity : 255);
    setNodeVisible("img_lock", locked);
    setNodeVisible("node_open", remainSeconds != 0);
    setText("txt_remain", DateUtil::remainTimeString(remainSeconds));
}
