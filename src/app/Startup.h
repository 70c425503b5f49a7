#pragma once

// Makes and registers the application object with the menu bar attached and binds the
// menu commands by item name; runs once, before the Open event.
void _Startup();
void _NewAppInstance();
void _ApplicationAddMenuHandlers();

// Releases what start-up made, once the event loop has returned.
void _Shutdown();
