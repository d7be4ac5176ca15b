#include "Classes/pelmora/parts/shop/ShopCells.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/scene/Node.h"

namespace shopcell {

std::string lang(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}

void tintHolder(engine::Node* holder, bool grey) {
    if (!holder) return;
    const engine::Color3B& colour = grey ? PartsBaseObj::_color3BGray : PartsBaseObj::_color3BWhite;
    holder->setColor(colour);
    for (engine::Node* child : holder->getChildren())
        child->setColor(colour);
}

std::string withLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace shopcell
