// What a benchmark process reads about itself: its memory and the processor time it used.
#pragma once

#include <fstream>
#include <string>
#include <sys/resource.h>

namespace tavrino::bench {

// VmRSS or VmHWM of this process, in MB.
inline double memoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

// User and system time this process has used so far, in ms.
inline double processorMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace tavrino::bench
