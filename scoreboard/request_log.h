#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// One line per request on standard output, where the journal takes it.
// Nothing a player sent beyond what the public table shows: the query,
// which holds the name, and the body stay out.
struct RequestRecord {
    std::string client;
    std::string method;
    std::string path;
    int status = 0;
    size_t bytes = 0;
    double seconds = 0;
};

std::string request_line(const RequestRecord& record, std::time_t when);

// One line per verification played: whether the game kept to its course,
// else the status it was refused with, and the processor time it took.
std::string verification_line(const std::string& client, int refused_status, double cpu_seconds, std::time_t when);

// One line per video made or failed, with the processor time it took.
std::string video_line(int64_t id, bool made, double cpu_seconds, std::time_t when);

// Writes a whole line at once, so lines from several threads never mix.
void write_log_line(const std::string& line);
