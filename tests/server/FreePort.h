/*
 * Binds a loopback TCP socket to port 0 so the kernel picks an unused port, reads the number back
 * and closes the socket; 0 means a step failed.
 */
#pragma once
// A loopback port no one listens on right now.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace servertest {

inline int FreePort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0) close(fd);
    return port;
}

}  // namespace servertest
