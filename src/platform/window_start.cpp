// Loading of the window module and the hand-over of events and frames between it and the program.
// State: none beyond one call (the module stays loaded for the rest of the run), and the cleanup
// at the session's end with the thread that waits for its signals (started once, for the run).
#include "platform/window_start.h"

#include <dlfcn.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp850.h"
#include "platform/input_events.h"
#include "platform/mouse_keys.h"
#include "platform/screen.h"
#include "platform/window_host.h"

namespace {

std::atomic<void (*)(void)> Termination_Cleanup{nullptr};

// The signals by which the session ends a run.
sigset_t Session_End_Signals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGINT);
    return set;
}

// Blocks the session's signals in this thread and in every thread it starts from now on (the
// window's and the program's), and starts the one thread that takes them: it removes the run's
// temporary files and ends the process by the signal's own default action - at once, whatever
// the window or the program is doing, with nothing saved.
void Watch_Session_End() {
    static std::once_flag started;
    std::call_once(started, [] {
        const sigset_t set = Session_End_Signals();
        pthread_sigmask(SIG_BLOCK, &set, nullptr);
        std::thread([set] {
            int signal_number = 0;
            while (sigwait(&set, &signal_number) != 0) {
            }
            if (void (*cleanup)(void) = Termination_Cleanup.load()) cleanup();
            std::signal(signal_number, SIG_DFL);
            sigset_t one;
            sigemptyset(&one);
            sigaddset(&one, signal_number);
            pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
            raise(signal_number);
            std::_Exit(128 + signal_number);
        }).detach();
    });
}

// The folder of the running program (empty when unknown).
std::string Program_Folder() {
    std::vector<char> path(4096);
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return std::string();
    std::string p(path.data(), static_cast<std::size_t>(n));
    const std::size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

void* Load_Module(std::string* tried) {
    std::vector<std::string> candidates;
    if (const char* named = std::getenv("STEGBLECH_WINDOW_MODULE"); named != nullptr && named[0] != '\0')
        candidates.emplace_back(named);
    const std::string folder = Program_Folder();
    if (!folder.empty()) {
        candidates.push_back(folder + "/libstegblech-window.so");
        candidates.push_back(folder + "/../lib/stegblech/libstegblech-window.so");
    }
    for (const std::string& c : candidates) {
        if (void* handle = dlopen(c.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
        if (!tried->empty()) *tried += ", ";
        *tried += c;
    }
    return nullptr;
}

struct Session {
    WindowHost host{};
};

// Window event into the input queue (text converted to code page 850).
void On_Event(const WindowEvent* w, void*) {
    if (w == nullptr) return;
    InputEvent e{};
    e.kind = w->kind, e.x = w->x, e.y = w->y, e.button = w->button, e.clicks = w->clicks;
    e.wheel = w->wheel, e.key = w->key, e.modifiers = w->modifiers;
    if (w->kind == INPUT_TEXT) {
        char text[sizeof w->text];
        std::memcpy(text, w->text, sizeof text);
        text[sizeof text - 1] = '\0';
        // One event per character, as typing gives them; a character that code page 850 lacks
        // comes without a byte, its code point in key, for the field to refuse (it must not
        // become a '?' in the text and the file).
        const std::size_t n = std::strlen(text);
        for (std::size_t i = 0; i < n;) {
            InputEvent one = e;
            char32_t code_point = 0;
            const int length = cp850::Decode_Utf8(text, i, n, code_point);
            if (length == 0) {  // not UTF-8: the byte as it stands
                one.text[0] = text[i++];
            } else {
                const int byte = cp850::Byte_Of_Code_Point(code_point);
                if (byte < 0)
                    one.key = static_cast<int>(code_point);
                else
                    one.text[0] = static_cast<char>(byte);
                i += static_cast<std::size_t>(length);
            }
            Push_Input_Event(&one);
        }
        return;
    }
    Push_Input_Event(&e);
}

std::atomic<bool> In_Window_Run{false};
WindowHost* Window_Host = nullptr;  // the host of the window run (null outside it)
std::string Process_Clipboard;
bool Process_Clipboard_Set = false;

void On_Present(const int* pixels, int width, int height, void* context) {
    auto* host = static_cast<WindowHost*>(context);
    if (host->present != nullptr) host->present(pixels, width, height, host->module);
}

void Say(char* reason, int size, const std::string& text) {
    if (reason != nullptr && size > 0) std::snprintf(reason, static_cast<std::size_t>(size), "%s", text.c_str());
}

}  // namespace

void Exit_Program_Run(int code) {
    std::fflush(nullptr);
    // The window's thread still runs the window: the process ends at once, without running the
    // destructors of statics that the other thread may still use.
    if (In_Window_Run.load()) std::_Exit(code);
    std::exit(code);
}

int Set_Clipboard_Text(const char* text) {
    if (text == nullptr) return -1;
    WindowHost* h = In_Window_Run.load() ? Window_Host : nullptr;
    if (h != nullptr && h->clipboard_set != nullptr) {
        const std::string utf8 = Shown_Text_To_Utf8(text, std::strlen(text));
        return h->clipboard_set(utf8.c_str(), h->module);
    }
    Process_Clipboard = text;
    Process_Clipboard_Set = true;
    return 0;
}

int Get_Clipboard_Text(char* out, int size) {
    if (out == nullptr || size < 1) return -1;
    WindowHost* h = In_Window_Run.load() ? Window_Host : nullptr;
    if (h != nullptr && h->clipboard_get != nullptr) {
        std::vector<char> utf8(static_cast<std::size_t>(size) * 4 + 4);
        if (h->clipboard_get(utf8.data(), static_cast<int>(utf8.size()), h->module) < 0) return -1;
        return Utf8_To_Cp850(utf8.data(), out, size);
    }
    if (!Process_Clipboard_Set) return -1;
    return std::snprintf(out, static_cast<std::size_t>(size), "%s", Process_Clipboard.c_str()) < 0
               ? -1
               : static_cast<int>(std::min(Process_Clipboard.size(), static_cast<std::size_t>(size - 1)));
}

double Get_Window_Scale_Setting(void) {
    const char* text = std::getenv("STEGBLECH_SCALE");
    if (text == nullptr) return 0.0;
    char* end = nullptr;
    const double scale = std::strtod(text, &end);
    return end != text && scale > 0.05 && scale <= 8.0 ? scale : 0.0;
}

int Start_Window_Twin(const char* program_name, char* const* argv, char* reason, int size) {
    const std::string folder = Program_Folder();
    if (folder.empty() || program_name == nullptr) {
        Say(reason, size, "Programmordner unbekannt");
        return WINDOW_NOT_AVAILABLE;
    }
    const std::string twin = folder + "/" + program_name;
    execv(twin.c_str(), argv);
    const int error = errno;
    const std::string why = error == ENOENT ? "nicht vorhanden" : error == EACCES ? "nicht startbar" : std::strerror(error);
    Say(reason, size, twin + " nicht gestartet (" + why + ")");
    return WINDOW_NOT_AVAILABLE;
}

void Set_Termination_Cleanup(void (*cleanup)(void)) { Termination_Cleanup.store(cleanup); }

int Run_In_Window(int (*program)(void* context), void* context, const char* title, char* reason, int size) {
    std::string tried;
    void* module = Load_Module(&tried);
    if (module == nullptr) {
        Say(reason, size, "Fenstermodul nicht gefunden (" + tried + ")");
        return WINDOW_NOT_AVAILABLE;
    }
    auto entry = reinterpret_cast<WindowMainFunction>(dlsym(module, STEGBLECH_WINDOW_ENTRY));
    if (entry == nullptr) {
        Say(reason, size, "Fenstermodul ohne Einsprung " STEGBLECH_WINDOW_ENTRY);
        return WINDOW_NOT_AVAILABLE;
    }
    static Session session;
    const std::string title_utf8 = Shown_Text_To_Utf8(title != nullptr ? title : "", title ? std::strlen(title) : 0);
    WindowHost& h = session.host;
    h = WindowHost{};
    h.interface_version = STEGBLECH_WINDOW_INTERFACE;
    h.title = title_utf8.c_str();
    h.width = Get_NPIXEL_X();
    h.height = Get_NPIXEL_Y();
    h.scale = Get_Window_Scale_Setting();
    h.program = program;
    h.context = context;
    h.event = On_Event;
    Watch_Session_End();
    Set_Screen_Presenter(On_Present, &h);
    Set_Input_Source_Attached(1);
    Window_Host = &h;
    In_Window_Run.store(true);
    const int result = entry(&h);
    In_Window_Run.store(false);
    Window_Host = nullptr;
    Set_Input_Source_Attached(0);
    Set_Screen_Presenter(nullptr, nullptr);
    if (result == -1 && h.error != nullptr) {
        Say(reason, size, h.error);
        return WINDOW_NOT_AVAILABLE;
    }
    return result;
}
