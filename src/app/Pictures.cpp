/*
 * Loads the resource pictures on first request and keeps each one in its own slot of a table
 * indexed by Slot. Each accessor passes its slot and file name to Cached, and ReleasePictures
 * empties every slot.
 */
#include "Pictures.h"

#include "framework/Resources.h"

namespace {

enum Slot { Icone, Bon, Mauvais, FR, EN, TRAD, SIMP, SlotCount };

fw::PictureRef slots[SlotCount];

// One cache slot per picture: loaded once; a missing file leaves it empty to be tried again.
fw::PictureRef Cached(Slot slot, const char *fileName)
{
    if (slots[slot])
        return slots[slot];
    const auto folder = fw::ResourcesFolder();
    // With no resources folder nothing is stored, so a later call looks again.
    if (!folder)
        return nullptr;
    // A failed open stores an empty reference, which the check above treats as not yet loaded.
    slots[slot] = folder->Child(QLatin1String(fileName)).OpenAsPicture();
    return slots[slot];
}

} // namespace

fw::PictureRef icone64claire() { return Cached(Icone, "icone64claire.png"); }
fw::PictureRef ImageBon() { return Cached(Bon, "ImageBon.png"); }
fw::PictureRef ImageMauvais() { return Cached(Mauvais, "ImageMauvais.png"); }
fw::PictureRef ImageFR() { return Cached(FR, "ImageFR.png"); }
fw::PictureRef ImageEN() { return Cached(EN, "ImageEN.png"); }
fw::PictureRef ImageTRAD() { return Cached(TRAD, "ImageTRAD.png"); }
fw::PictureRef ImageSIMP() { return Cached(SIMP, "ImageSIMP.png"); }

void ReleasePictures()
{
    for (fw::PictureRef &slot : slots)
        slot.reset();
}
