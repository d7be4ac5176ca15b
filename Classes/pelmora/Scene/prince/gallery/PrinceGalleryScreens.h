#pragma once
// Registers a prince's stills gallery (96) and the still viewer (97).
void registerPrinceGalleryScreens();
