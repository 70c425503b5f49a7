#include "app/Startup.h"
#include "framework/Application.h"

int main(int argc, char *argv[]) { return fw::Run(argc, argv, QStringLiteral("Hanum"), QStringLiteral("hanum"), Startup, Shutdown); }
