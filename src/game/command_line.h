#pragma once

#include <string>

// What the game and its tools share about their command lines: both read
// them with getopt_long, answer --help and --version on standard output,
// and refuse a wrong argument in one line that names it.

// The exit status of a command line that is refused.
constexpr int EXIT_USAGE = 2;

// The option letters' prefix every getopt_long call here uses: stop at the
// first operand, so that an option may take the word after its own value,
// and tell a missing value (':') from an unknown option ('?').
constexpr const char* GETOPT_QUIET_IN_ORDER = "+:";

// What getopt_long's '?' or ':' answer refused, in words that name the
// argument as it was typed: "unknown option '--bogus'".
std::string getopt_refusal(int answer, char* const argv[]);

// Says on standard error what is wrong ("PROGRAM: PROBLEM") and where the
// usage is, and gives the status to exit with.
int refuse_arguments(const char* program, const std::string& problem);

// Reads all of `text` as a whole number from `low` to `high` into `out`;
// false, leaving `out` alone, when it is not one.
bool parse_whole_number(const char* text, int low, int high, int& out);

// An option's value refused, with what it should have been: "--ticks 'abc'
// is not a whole number from 0 to 100000000".
std::string option_refusal(const char* option, const char* value, const std::string& wanted);
// "a whole number from LOW to HIGH", for option_refusal.
std::string whole_number_range(int low, int high);

// "PROGRAM VERSION" and the licence, for --version.
void print_version(const char* program);
