// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first frame: from starting the program to its window's being mapped on the
// X server named by DISPLAY, against the same for the least Qt Widgets program that shows a
// window of the same size (StartupYardstick.cpp), the two started in turns. bench/README.md
// says how to run it under a private X server (scripts/in-x-session.sh).
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kShowDeadline = std::chrono::seconds(20);
constexpr auto kCloseDeadline = std::chrono::seconds(5);

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6;
}

// One start of a program: its wall time to the mapped window and the window's WM_CLASS,
// which tells the programs apart; its CPU time and its peak memory, which the kernel counts
// to its end, a moment after the window shows.
struct Start {
    bool shown = false;
    std::string windowClass;
    double wall = 0;
    double cpu = 0;
    double peakMiB = 0;
};

// Sums of several starts of one program.
struct Totals {
    int starts = 0;
    double wall = 0, cpu = 0, peakMiB = 0;
    void Add(const Start& start) {
        ++starts;
        wall += start.wall;
        cpu += start.cpu;
        peakMiB += start.peakMiB;
    }
};

template <class Reply> std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

// Watches the root window for top-level windows being mapped and unmapped. Under a
// reparenting window manager the one mapped is the manager's frame around the program's
// window, which it maps once the window is ready to show.
class RootWatcher {
public:
    RootWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~RootWatcher() { xcb_disconnect(connection_); }
    RootWatcher(const RootWatcher&) = delete;
    RootWatcher& operator=(const RootWatcher&) = delete;

    bool Connected() const { return xcb_connection_has_error(connection_) == 0; }

    // The next window mapped on the root that is no menu or tooltip (override-redirect),
    // or 0 once `ended` says the program ended or the deadline passed.
    template <class Ended> xcb_window_t WaitForMap(Clock::time_point deadline, Ended ended) {
        return WaitFor(deadline, ended, [](const xcb_generic_event_t* event) -> xcb_window_t {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
                return 0;
            }
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            return map->override_redirect != 0 ? 0 : map->window;
        });
    }

    // Waits until the window is unmapped or destroyed, so that the window manager has done
    // with it before the next start.
    void WaitForUnmap(xcb_window_t window, Clock::time_point deadline) {
        WaitFor(
            deadline, [] { return false; },
            [window](const xcb_generic_event_t* event) -> xcb_window_t {
                const auto type = event->response_type & 0x7f;
                if (type == XCB_UNMAP_NOTIFY) {
                    return reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window ==
                                   window
                               ? window
                               : 0;
                }
                if (type == XCB_DESTROY_NOTIFY) {
                    return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window ==
                                   window
                               ? window
                               : 0;
                }
                return 0;
            });
    }

    // The WM_CLASS ("instance\0class\0") of the program's window: the window itself, or,
    // under a reparenting window manager, the one inside its frame that has one.
    std::string ClassOf(xcb_window_t window, int depth = 0) {
        const auto property = Owned(xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
            nullptr));
        if (property && xcb_get_property_value_length(property.get()) > 0) {
            return {static_cast<const char*>(xcb_get_property_value(property.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(property.get()))};
        }
        const auto tree =
            Owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree || depth == kFrameDepth) {
            return {};
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (std::string found = ClassOf(children[i], depth + 1); !found.empty()) {
                return found;
            }
        }
        return {};
    }

private:
    // How deep a window manager's frame nests the window it holds.
    static constexpr int kFrameDepth = 3;

    template <class Ended, class Match>
    xcb_window_t WaitFor(Clock::time_point deadline, Ended ended, Match match) {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (Clock::now() < deadline && !ended()) {
            while (const auto event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>(
                       xcb_poll_for_event(connection_), &std::free)) {
                if (const xcb_window_t window = match(event.get()); window != 0) {
                    return window;
                }
            }
            if (xcb_connection_has_error(connection_) != 0) {
                return 0;
            }
            poll(&fd, 1, 10); // wakes now and then to see whether the program ended
        }
        return 0;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
};

// The environment for a program started here: this one's, on the X11 platform whatever
// QT_QPA_PLATFORM says (CTest names the offscreen one for every benchmark).
std::vector<char*> X11Environment(std::vector<std::string>& storage) {
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0) {
            storage.emplace_back(*variable);
        }
    }
    storage.emplace_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> pointers;
    for (std::string& variable : storage) {
        pointers.push_back(variable.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program with its output discarded, times it to its first mapped window, ends
// it (SIGTERM) and waits for it and for its window to go.
Start StartAndShow(const char* program, RootWatcher& watcher) {
    std::vector<std::string> storage;
    std::vector<char*> environment = X11Environment(storage);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    Start start;
    pid_t pid = 0;
    const Clock::time_point begin = Clock::now();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return start;
    }
    int status = 0;
    rusage usage{};
    bool reaped = false;
    const xcb_window_t window = watcher.WaitForMap(begin + kShowDeadline, [&] {
        reaped = wait4(pid, &status, WNOHANG, &usage) == pid;
        return reaped;
    });
    start.wall = std::chrono::duration<double>(Clock::now() - begin).count();
    start.shown = window != 0;
    if (start.shown) {
        start.windowClass = watcher.ClassOf(window);
    }
    if (!reaped) {
        kill(pid, SIGTERM);
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    start.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    start.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // the kernel counts KiB
    if (start.shown) {
        watcher.WaitForUnmap(window, Clock::now() + kCloseDeadline);
    }
    return start;
}

// Each iteration starts the game, then the yardstick; the iteration's time is the game's.
// Their windows' classes must differ: were the yardstick started in the game's place, the
// figures would compare it with itself.
// `ratio` is the game's wall time over the yardstick's, `cpu_ratio` the same for CPU time;
// the peaks are each program's average peak memory.
void BM_StartUp(benchmark::State& state) {
    RootWatcher watcher;
    if (!watcher.Connected()) {
        state.SkipWithError("cannot connect to the X server that DISPLAY names");
        return;
    }
    // Another build of the game can be measured against the same yardstick.
    const char* other = std::getenv("TEVALUNE_STARTUP_PROGRAM");
    const char* gameProgram = other != nullptr && *other != '\0' ? other : TEVALUNE_PROGRAM;
    Totals game, yardstick;
    for (auto _ : state) {
        const Start gameStart = StartAndShow(gameProgram, watcher);
        const Start yardstickStart = StartAndShow(STARTUP_YARDSTICK, watcher);
        if (!gameStart.shown || !yardstickStart.shown) {
            state.SkipWithError(gameStart.shown ? "the yardstick showed no window"
                                                : "the game showed no window");
            break;
        }
        if (gameStart.windowClass == yardstickStart.windowClass) {
            state.SkipWithError("the game's window is of the yardstick's class, or of none");
            break;
        }
        state.SetIterationTime(gameStart.wall);
        game.Add(gameStart);
        yardstick.Add(yardstickStart);
    }
    const double starts = game.starts;
    state.counters["ratio"] = game.wall / yardstick.wall;
    state.counters["cpu_ratio"] = game.cpu / yardstick.cpu;
    state.counters["yardstick_ms"] = yardstick.wall / starts * 1e3;
    state.counters["peak_MiB"] = game.peakMiB / starts;
    state.counters["yardstick_peak_MiB"] = yardstick.peakMiB / starts;
}
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        std::fputs("startup_bench: no X server: set DISPLAY, or run it through "
                   "scripts/in-x-session.sh\n",
                   stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
