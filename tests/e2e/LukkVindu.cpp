// Asks a window to close the way a window manager's close button does: the client message
// WM_DELETE_WINDOW of the WM_PROTOCOLS protocol. The end-to-end test runs without a window
// manager, where Alt+F4 means nothing.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: lukk-vindu WINDOW-ID\n");
        return 2;
    }
    Display* skjerm = XOpenDisplay(nullptr);
    if (!skjerm) {
        std::fprintf(stderr, "lukk-vindu: no X display\n");
        return 1;
    }
    const Window vindu = std::strtoul(argv[1], nullptr, 0);
    XEvent hendelse{};
    hendelse.xclient.type = ClientMessage;
    hendelse.xclient.window = vindu;
    hendelse.xclient.message_type = XInternAtom(skjerm, "WM_PROTOCOLS", False);
    hendelse.xclient.format = 32;
    hendelse.xclient.data.l[0] = static_cast<long>(XInternAtom(skjerm, "WM_DELETE_WINDOW", False));
    hendelse.xclient.data.l[1] = CurrentTime;
    const Status sendt = XSendEvent(skjerm, vindu, False, NoEventMask, &hendelse);
    XSync(skjerm, False);
    XCloseDisplay(skjerm);
    return sendt ? 0 : 1;
}
