/*
 * Sets up the shared stage select for the challenge by filling _screen in the constructor, so the
 * settings stand before the base class's screen code uses them.
 */
#include "Classes/CN/Ultimate/ScoreModeSelectLayer_Ultimate.h"

ScoreModeSelectLayer_Ultimate* ScoreModeSelectLayer_Ultimate::create() {
    return engine::createAutoreleased<ScoreModeSelectLayer_Ultimate>();
}

ScoreModeSelectLayer_Ultimate::ScoreModeSelectLayer_Ultimate() {
    _screen.sceneType = SCENE_SCORE_MODE_SELECT_ULTIMATE;
    _screen.keepAreaGroup = true;
    _screen.alwaysOfferRecovery = true;
    // Position matters: text i goes to recoveryTexts[i].
    const char* texts[5] = {"10155", "10156", "10157", "10158", "10159"};
    for (int i = 0; i < 5; ++i)
        _screen.recoveryTexts[i] = texts[i];
    _screen.numberedShortLine = true;
    _screen.recovered = "10160";
    _screen.recoveredButton = "10161";
}
