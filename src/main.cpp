/*
 * Starts the program through fw::Run, whose result becomes the exit status.
 */
#include "app/Startup.h"

int main(int argc, char *argv[]) { return fw::Run(argc, argv, HanumProgram()); }
