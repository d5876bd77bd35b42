// The interface between the program and its window module (libstegblech-window.so, the only
// code that includes SDL).  The program loads the module at run time for an interactive start;
// the module opens the window on the process's main thread, runs the program's function on a
// thread of its own, shows the frames the program hands over and passes the window's events on.
// Plain C types only: the module and the program are built apart.
#pragma once

#define STEGBLECH_WINDOW_INTERFACE 2
#define STEGBLECH_WINDOW_ENTRY "Stegblech_Window_Main"

// One event of the window, in the terms of platform/input_events.h; text is UTF-8 (the program
// converts it to code page 850).
struct WindowEvent {
    int kind;
    int x, y;
    int button;
    int clicks;
    int wheel;
    int key;
    int modifiers;
    char text[32];
};

struct WindowHost {
    int interface_version;  // STEGBLECH_WINDOW_INTERFACE
    const char* title;      // UTF-8
    int width, height;      // the screen in pixels
    double scale;           // 0: chosen from the display, else as given
    // The program: runs on the module's second thread; its result is the module's result.
    int (*program)(void* context);
    void* context;
    // Called by the module on its main thread for every event of the window.
    void (*event)(const struct WindowEvent* event, void* context);
    // Filled by the module before the program starts: hands a frame (0xRRGGBB, rows of width)
    // to the window; copies it and returns (any thread).
    void (*present)(const int* pixels, int width, int height, void* module);
    void* module;
    // Filled by the module: the window system's clipboard (any thread; the module does the work
    // on its main thread).  set: the text (UTF-8), 0 on success.  get: the clipboard's text
    // (UTF-8) cut to size - 1 bytes into out, its length, or -1 when it holds no text.
    int (*clipboard_set)(const char* text, void* module);
    int (*clipboard_get)(char* out, int size, void* module);
    // Filled by the module when it cannot open a window: the reason (UTF-8, static text).
    const char* error;
};

// The module's entry: opens the window and runs the program.  Returns the program's result, or
// -1 (host->error set) when no window can be opened.
typedef int (*WindowMainFunction)(struct WindowHost* host);
