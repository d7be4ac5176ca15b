#pragma once
// A chest of the treasure screen: shows one reward, opens with its own animation and
// tells the screen when the opening has ended.
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class AbstractQuestResultChest : public PartsBase {
public:
    virtual void setDispData(int objectType, long objectId, int count, bool isNew) = 0;
    virtual void startOpenAnimation() = 0;
    virtual void startFinishAnimation() = 0;
    virtual void setCallbackOnOpened(const std::function<void()>& callback) { callbackOnOpened = callback; }
    void setAnimCallback(AnimCallback callback) override { PartsBase::setAnimCallback(std::move(callback)); }

    std::function<void()> callbackOnOpened;

    // The "finish" animation has been started.
    bool finishStarted = false;

protected:
    // The kinds' create(): init, autoreleased; null (and deleted) when init fails.
    template <class T> static T* make() {
        auto* chest = new T();
        if (!chest->init()) {
            delete chest;
            return nullptr;
        }
        chest->autorelease();
        return chest;
    }
    // Entering again shows the state reached: finished, else closed.
    void enterInState();
    void runOpen(const char* se);
    void runFinish();
    // The end of "open" reports the chest opened.
    void listenForOpened() {
        setAnimCallback([this](const char* name) {
            if (name && std::string(name) == "open" && callbackOnOpened) callbackOnOpened();
        });
    }
    // Shows an image in "img_itemImg" at the size the layout gave it; the same path twice
    // loads nothing again.
    void setItemImage(const std::string& path);
};
