#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"

#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"

namespace gachascreen {

engine::Node* readRoot(const char* file) {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root =
        reader->readNodeGraphFromFile(file, nullptr, engine::Director::getInstance()->getWinSize());
    reader->release();
    return root;
}

void logNotRoot(const char* screen, const char* file) {
    engine::log(engine::LogLevel::Error, "%s: %s does not hold the screen at its root", screen, file);
}

PelmoraTableView* createList(engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
                             const engine::Size& size, const char* name) {
    PelmoraTableView* list = PelmoraTableView::create(source, size);
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    list->setDelegate(delegate);
    list->setName(name);
    return list;
}

} // namespace gachascreen
