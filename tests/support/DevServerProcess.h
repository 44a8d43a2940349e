#pragma once
// kestrova-server as a child process: started with the given arguments (give "--port 0" for a
// free port), its port read from the first line it prints, its log written to a file when one
// is named, and stopped with SIGTERM when this goes.
#include <sys/types.h>

#include <string>
#include <vector>

namespace okey::testsupport {

class DevServerProcess {
public:
    DevServerProcess(const std::string& exe, std::vector<std::string> args, const std::string& logFile = {});
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    // 0 when the server did not start or said nothing within ten seconds.
    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    // SIGUSR1: the server drops every connection and keeps its tables.
    void dropConnections() const;

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace okey::testsupport
