#pragma once

#include "framework/Picture.h"

// The pictures of the resources folder, each loaded on first use and kept for the run.
// Nothing when the file is missing or unreadable; the next call then tries again.
fw::PictureRef icone64claire();
fw::PictureRef ImageBon();
fw::PictureRef ImageMauvais();
fw::PictureRef ImageFR();
fw::PictureRef ImageEN();
fw::PictureRef ImageTRAD();
fw::PictureRef ImageSIMP();

// Empties the seven slots at the end of the program, while the windowing system is still up.
void ReleasePictures();
