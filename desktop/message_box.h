// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vellisk {

enum class BoxKind {
    Error,   // an error that escaped a handler: error icon, OK
    Message, // show_message: no icon, OK
};

// Every modal box the program shows goes through here. Tests install a sink to
// see the boxes instead of blocking on them; the sink runs where the box would.
using MessageSink = std::function<void(BoxKind kind, const std::string& text)>;
void set_message_sink(MessageSink sink);

// The application's error box, captioned with the application title.
void report_error(std::string_view message);

// A plain modal message, centred on the screen; Qt wraps a text wider than half
// of it. Its text can be selected and copied.
void show_message(std::string_view text);

// Wraps a handler so no exception crosses back into Qt: whatever escapes ends
// the handler there and is reported in the error box.
template <class Handler>
auto guarded(Handler handler)
{
    // Constrained, so Qt can tell how many of a signal's arguments it takes.
    return [handler = std::move(handler)]<class... Args>(Args&&... args)
        requires std::invocable<const Handler&, Args...>
    {
        try {
            handler(std::forward<Args>(args)...);
        } catch (const std::exception& error) {
            report_error(error.what());
        } catch (...) {
            report_error("Unknown error");
        }
    };
}

} // namespace vellisk
