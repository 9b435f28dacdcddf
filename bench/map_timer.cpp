// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and times it until the X server maps its window:
//   map_timer TITLE PROGRAM [ARGS...]
// prints "<pid> <milliseconds>" and leaves the program running.
//
// It listens for the map on one connection rather than polling with a client
// per look: a poller steals a core from the program it times, and a burst of
// short-lived connections can make the server turn the program's own away.
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto give_up_after = std::chrono::seconds(20);

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string text_property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    ReplyPtr<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                               nullptr),
        &std::free);
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            std::size_t(xcb_get_property_value_length(reply.get()))};
}

bool titled(xcb_connection_t* connection, xcb_window_t window, const std::string& title, xcb_atom_t net_wm_name)
{
    return text_property(connection, window, net_wm_name) == title
        || text_property(connection, window, XCB_ATOM_WM_NAME) == title;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot reach the X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server is listening before the program starts.
    if (ReplyPtr<xcb_generic_error_t> error(
            xcb_request_check(connection,
                              xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask)),
            &std::free);
        error) {
        std::fprintf(stderr, "cannot watch the root window\n");
        return 1;
    }
    const xcb_atom_t net_wm_name = atom(connection, "_NET_WM_NAME");

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(xcb_get_file_descriptor(connection));
        // The program outlives the timer: it must not hold the timer's output
        // open, or whoever reads that output waits for the program to end.
        const int null_device = open("/dev/null", O_WRONLY);
        dup2(null_device, STDOUT_FILENO);
        dup2(null_device, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }

    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - start < give_up_after) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped && titled(connection, window, title, net_wm_name)) {
                const auto taken = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::printf("%d %.1f\n", int(pid), taken);
                return 0;
            }
        }
        if (xcb_connection_has_error(connection) || waitpid(pid, nullptr, WNOHANG) == pid)
            break;
        poll(&watch, 1, 50);
    }
    std::fprintf(stderr, "%s mapped no window titled \"%s\"\n", argv[2], title.c_str());
    kill(pid, SIGTERM);
    return 1;
}
