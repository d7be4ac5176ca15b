#pragma once
// The queue of actions the server wants run on arriving at the home screen (event
// movies, quest reward effects, opened area stories, links), front first.
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigMypageAction : public ConfigBase {
public:
    static const std::string& API_GET;    // "event/mypage-interupt/get"
    static const std::string& API_UPDATE; // "event/mypage-interupt/update"

    static ConfigMypageAction* getInstance();
    // Tests only: the next getInstance starts empty.
    static void destroyInstance();

    ~ConfigMypageAction() override;
    virtual engine::ValueVector getMypageActionList();
    virtual void setMypageActionList(const engine::ValueVector& list);

    // Removes the front action; nothing on an empty queue.
    void pop();
    // Refills the queue from a map holding "actionList"; an empty map keeps the queue.
    void setupData(const engine::ValueMap& map);
    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;

    int sceneType = 0; // sent with the get request
    int actionId = 0;  // sent with the update request: the reported "mypageActionId"

private:
    ConfigMypageAction() = default;
    engine::ValueVector actionList;
};
