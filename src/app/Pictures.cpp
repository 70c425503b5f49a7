#include "Pictures.h"

#include "framework/Resources.h"

namespace {

fw::PictureRef Load(fw::PictureRef &slot, const char *fileName)
{
    if (slot)
        return slot;
    const auto folder = fw::ResourcesFolder();
    if (!folder)
        return nullptr;
    slot = folder->Child(QLatin1String(fileName)).OpenAsPicture();
    return slot;
}

} // namespace

fw::PictureRef icone64claire()
{
    static fw::PictureRef slot;
    return Load(slot, "icone64claire.png");
}

fw::PictureRef ImageBon()
{
    static fw::PictureRef slot;
    return Load(slot, "ImageBon.png");
}

fw::PictureRef ImageMauvais()
{
    static fw::PictureRef slot;
    return Load(slot, "ImageMauvais.png");
}

fw::PictureRef ImageFR()
{
    static fw::PictureRef slot;
    return Load(slot, "ImageFR.png");
}

fw::PictureRef ImageEN()
{
    static fw::PictureRef slot;
    return Load(slot, "ImageEN.png");
}

fw::PictureRef ImageTRAD()
{
    static fw::PictureRef slot;
    return Load(slot, "ImageTRAD.png");
}

fw::PictureRef ImageSIMP()
{
    static fw::PictureRef slot;
    return Load(slot, "ImageSIMP.png");
}
