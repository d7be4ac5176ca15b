// The section tutorial's entry points that take a screen: the screen is the reply's
// listener and the node the send is scheduled on, which only the screen base knows.
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

void ConfigSectionTutorial::sendStartSectionTutorial(TutorialId id, PelmoraCoreLayer* layer) {
    sendByTutorialId(id, layer, layer, false);
}

void ConfigSectionTutorial::sendStartSectionTutorial(int id, PelmoraCoreLayer* layer) {
    sendByMasterId(id, layer, layer, false);
}

void ConfigSectionTutorial::sendStartSectionTutorial(int sceneType, PelmoraCoreLayer* layer, int option) {
    sendStartSectionTutorial(ConfigTutorialState::getTutorialIdBySceneType(sceneType, option), layer);
}

void ConfigSectionTutorial::sendFinishSectionTutorial(TutorialId id, PelmoraCoreLayer* layer) {
    sendByTutorialId(id, layer, layer, true);
}

void ConfigSectionTutorial::sendFinishSectionTutorial(int id, PelmoraCoreLayer* layer) {
    sendByMasterId(id, layer, layer, true);
}

void ConfigSectionTutorial::sendFinishSectionTutorial(int sceneType, PelmoraCoreLayer* layer, int option) {
    sendFinishSectionTutorial(ConfigTutorialState::getTutorialIdBySceneType(sceneType, option), layer);
}
