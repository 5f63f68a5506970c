#pragma once

#include <string>

// The game's state is global, so each video is made in a child process: the
// server's own program started with RENDERER_ARGUMENT and a path of the
// server's choosing reads a stored replay on standard input and writes its
// video there as `vorantine --export-video` does at 1x. It answers in one
// line on standard output, "made" or "failed" and why.
int run_renderer(const char* video_path);

// Whether the child's answer says the video was made; else `problem` says
// why not, for the server's log.
bool video_made(const std::string& output, std::string& problem);
