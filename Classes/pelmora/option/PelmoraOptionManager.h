#pragma once
// The player's options. Only the three sound volumes are here so far.
class PelmoraOptionManager {
public:
    static PelmoraOptionManager* getInstance();

    // "pelmora:bgm_volume", "pelmora:se_volume", "pelmora:voice_volume". Missing BGM and
    // SE volumes default to 0.5 while neither of the two was ever saved, else 1.0;
    // the voice volume defaults to 1.0.
    float getBGMVolume();
    float getSEVolume();
    float getVoiceVolume();
    // "pelmora:auto_resource_delete" (default true): card resources are deleted automatically.
    bool getAutoResourceDelete();
};
