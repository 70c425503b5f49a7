#include "app/Startup.h"
#include "framework/Application.h"
#include "texts/langues.h"

int main(int argc, char *argv[])
{
    return fw::Run(argc, argv, QStringLiteral("Hanum"), QStringLiteral("hanum"), langues::languedesecours, Startup, Shutdown);
}
