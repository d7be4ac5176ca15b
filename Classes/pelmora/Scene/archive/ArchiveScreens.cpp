/*
 * Fills the scene factory with the builders of the archive, memory piece and prince story screens,
 * keyed by scene type. Screens that need nothing beyond a layer class, and in most cases a
 * parameter class, go through registerLayoutScreen. The others register a lambda that gets the
 * manager, the factory row and the untyped scene parameter, builds the layer itself and hands the
 * result to PelmoraSceneFactory::opened. The registration has to run before one of these scene
 * types is requested from the factory.
 */
#include "Classes/pelmora/Scene/archive/ArchiveScreens.h"

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/Scene/archive/ArchivePrinceDetailLayer.h"
#include "Classes/pelmora/Scene/archive/ArchivePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/archive/StoryArchiveLayer.h"
#include "Classes/pelmora/Scene/archive/VoiceArchiveDetailLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiDetailLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiFirstGetLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainStoryLayer.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/pelmora/navigation/MemopiFirstGetLayerParameter.h"
#include "Classes/pelmora/navigation/MemopiModeLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/StoryArchiveLayerParameter.h"
#include "Classes/pelmora/navigation/VoiceArchiveDetailLayerParameter.h"

void registerArchiveScreens() {
    PelmoraSceneFactory::registerLayoutScreen<ArchivePrinceSelectLayer, ArchivePrinceSelectLayerParameter>(
        SCENE_ARCHIVE_PRINCE_SELECT);
    PelmoraSceneFactory::registerLayoutScreen<MemopiDetailLayer, MemopiDetailLayerParameter>(
        SCENE_MEMOPI_DETAIL);
    PelmoraSceneFactory::registerLayoutScreen<MemopiScenarioTopLayer, MemopiScenarioTopLayerParameter>(
        SCENE_MEMOPI_SCENARIO_TOP);
    PelmoraSceneFactory::registerLayoutScreen<MemopiScenarioLayer, MemopiScenarioLayerParameter>(
        SCENE_MEMOPI_SCENARIO);
    PelmoraSceneFactory::registerLayoutScreen<MemopiFirstGetLayer, MemopiFirstGetLayerParameter>(
        SCENE_MEMOPI_FIRST_GET);
    // The scene type is spelled MEMORY while the layer and its parameter are spelled Memopi, so a
    // search for one spelling misses the other.
    PelmoraSceneFactory::registerLayoutScreen<MemopiModeLayer, MemopiModeLayerParameter>(SCENE_MEMORY_MODE);
    // The main story part tabs, the side and the area stories: one screen told which it is.
    for (int type : {static_cast<int>(SCENE_PRINCE_MAIN_STORY), static_cast<int>(SCENE_PRINCE_SIDE_STORY),
                     static_cast<int>(SCENE_PRINCE_AREA_STORY)})
        PelmoraSceneFactory::registerScreen(
            type,
            [](PelmoraSceneManager& manager, const PelmoraSceneFactory::Row& row, SceneParameter* parameter) {
                // The layout path comes from the factory row, which lets the three scene types
                // share this lambda without naming a file here.
                auto* layer = PelmoraSceneFactory::screenAt<PrinceMainStoryLayer>(
                    manager.readSpriteBuilder(row.layoutPath), row);
                // A layer that could not be built skips the setters, and the null goes on to
                // opened.
                if (layer) {
                    layer->setSceneType(row.type);
                    // Side and area stories ignore the scene parameter. For the main story the
                    // cast gives null when the parameter is absent or of another class, so
                    // setSceneParameter has to accept null.
                    if (row.type == SCENE_PRINCE_MAIN_STORY)
                        layer->setSceneParameter(dynamic_cast<PrinceMainStoryLayerParameter*>(parameter));
                }
                return PelmoraSceneFactory::opened(layer);
            });
    // A prince card's episodes: the card is the one the story state has selected.
    PelmoraSceneFactory::registerLayoutScreen<PrinceStoryListLayer>(SCENE_PRINCE_STORY_LIST);
    // The archive's prince detail is opened without a parameter: it reads the singleton.
    PelmoraSceneFactory::registerScreen(
        SCENE_ARCHIVE_PRINCE_DETAIL,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) {
            // The manager and the row are ignored as well, because the layer reads its own layout.
            return PelmoraSceneFactory::opened(ArchivePrinceDetailLayer::createFromFile());
        });
    PelmoraSceneFactory::registerScreen(
        SCENE_VOICE_ARCHIVE,
        [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter* parameter) {
            // The cast turns a parameter of another class into null, so createFromParameter has to
            // cope with null as well as with a missing parameter.
            return PelmoraSceneFactory::opened(VoiceArchiveDetailLayer::createFromParameter(
                dynamic_cast<VoiceArchiveDetailLayerParameter*>(parameter)));
        });
    // Without a parameter (back from the reader) the story archive shows what it showed last.
    PelmoraSceneFactory::registerLayoutScreen<StoryArchiveLayer, StoryArchiveLayerParameter>(
        SCENE_STORY_ARCHIVE);
}
