#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace bottles {

// Makes a Unix socket's node at path (in a test's own folder), as a server leaves one, and
// returns path; a setup that fails throws.
inline std::filesystem::path MakeSocketNode(const std::filesystem::path& path) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0) {
        throw std::runtime_error("no socket for " + path.string());
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.string().copy(static_cast<char*>(address.sun_path), sizeof address.sun_path - 1);
    const int bound = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(listener);
    if (bound != 0) {
        throw std::runtime_error("the socket was not bound to " + path.string());
    }
    return path;
}

} // namespace bottles
