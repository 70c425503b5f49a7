#pragma once

#include "framework/Application.h"

// Hanum as the framework runs it: its names, its resources, the texts it falls back on,
// its start-up and its end. Every way of starting the program starts this one.
fw::Program HanumProgram();

// Makes and registers the application object with the menu bar attached and binds the
// menu commands by item name; runs once, before the Open event.
void Startup();
void NewAppInstance();
void ApplicationAddMenuHandlers();

// Releases what start-up made, once the event loop has returned.
void Shutdown();
