#pragma once
// Two data-driven framework bars read from navi data files: a status strip of images
// pinned to the top of the visible area and a main menu of image buttons along the
// bottom whose presses become commands for the installed command manager. Both slide
// in and out with a delay and a duration.
#include <string>

#include "Classes/zelklib/layer/CoreCCBLayer.h"

class ConfigGlobalMenu;
class ConfigViewLayout;
namespace engine {
class Menu;
}

class StatusBar : public CoreCCBLayer {
public:
    static StatusBar* createWithNaviData(const std::string& fileName);
    ~StatusBar() override;
    const char* getTypeName() const override { return "StatusBar"; }

    void buildViews() override;
    virtual bool initWithNaviData(const std::string& fileName);
    virtual void showStatus(float delay, float duration);
    virtual void hideStatus(float delay, float duration);
    virtual void toggleStatus();
    virtual void setBarSize(const engine::Size& size) { m_barSize = size; }
    void completedShowStatus();
    void completedHideStatus();
    bool isShown() const { return m_shown; }
    const engine::Size& getBarSize() const { return m_barSize; }

private:
    void placeHome();

    bool m_shown = false;
    engine::Vec2 m_homePosition;
    engine::Size m_barSize;
    ConfigViewLayout* m_viewLayout = nullptr; // owned
};

class GlobalMainMenu : public CoreCCBLayer {
public:
    static GlobalMainMenu* createWithNaviData(const std::string& fileName);
    ~GlobalMainMenu() override;
    const char* getTypeName() const override { return "GlobalMainMenu"; }

    void buildViews() override;
    virtual bool initWithNaviData(const std::string& fileName);
    virtual void showMenu(float delay, float duration);
    virtual void hideMenu(float delay, float duration);
    virtual void toggleMenu();
    void completedShowMenu();
    void completedHideMenu();
    void menuCallback(engine::Ref* sender);
    bool isShown() const { return m_shown; }
    engine::Menu* getMenu() const { return m_menu; }

private:
    bool m_shown = false;
    float m_slideDistance = 120;
    ConfigGlobalMenu* m_menuConfig = nullptr; // owned
    engine::Menu* m_menu = nullptr;
    engine::Vec2 m_homePosition;
};
