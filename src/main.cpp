#include "app/Startup.h"
#include "framework/Application.h"
#include "texts/langues.h"

int main(int argc, char *argv[])
{
    const fw::Program hanum {QStringLiteral("Hanum"), QStringLiteral("hanum"), langues::languedesecours, Startup, Shutdown};
    return fw::Run(argc, argv, hanum);
}
