#pragma once

// Makes and registers the application object with the menu bar attached and binds the
// menu commands by item name; runs once, before the Open event.
void Startup();
void NewAppInstance();
void ApplicationAddMenuHandlers();

// Releases what start-up made, once the event loop has returned.
void Shutdown();
