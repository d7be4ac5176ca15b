#pragma once
// Registers the comic archive (228) and its page viewer (229), each with its parameter.
void registerComicArchiveScreens();
