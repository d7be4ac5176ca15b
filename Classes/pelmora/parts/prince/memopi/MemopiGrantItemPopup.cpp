/*
 * Lists the granted pieces as labels made in code, a name on the left and a count on the right of
 * each row, and writes the total text below its own node name. The labels are added to what the
 * holder already has, so fill a popup once.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "engine/2d/Label.h"

namespace {

constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";
constexpr float kFontSize = 10.f;

// The anchor fixes the edge that x stands for: 0 makes the text start at x, 1 makes it end there.
// So names start at 20 and counts end at 180, whatever their length.
void addRowLabel(engine::Node* holder, const std::string& text, engine::TextHAlignment align, float anchorX,
                 float x, float y) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, kFontSize, engine::Size::ZERO, align,
                                                        engine::TextVAlignment::TOP);
    if (!label) return;
    label->setColor(PartsBaseObj::_color3BPopupBeige);
    label->setAnchorPoint(engine::Vec2(anchorX, 0));
    label->setPosition(engine::Vec2(x, y));
    holder->addChild(label);
}

} // namespace

void MemopiGrantItemPopup::setDispData(const std::vector<MemopiOverLimitBreakGrantItem>& items,
                                       int pieceCount) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    if (engine::Node* holder = getObject("node_grant_item_txt")) {
        float y = kRowTop;
        for (const MemopiOverLimitBreakGrantItem& item : items) {
            addRowLabel(holder, MMemoryPieceDao::selectById(item.memoryPieceId).name,
                        engine::TextHAlignment::LEFT, 0.f, 20.f, y);
            addRowLabel(holder, PelmoraFormat::format(texts->getCNLang("02344"), item.count),
                        engine::TextHAlignment::RIGHT, 1.f, 180.f, y);
            // Moves on only after both labels of a row, which keeps them level: the third row is
            // at 20, the fourth at 0.
            y -= kRowHeight;
        }
    }
    setText("txt_memory_count", PelmoraFormat::format(texts->getCNLang("02345"), pieceCount));
}
