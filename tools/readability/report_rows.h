#pragma once

#include <string>
#include <vector>

// One line of the report: a measure, its value and the target it is held
// to. A row whose target is out of the art's reach (the game's own palette
// and drawing decide it) or not yet reached is shown but does not fail the
// report.
struct ReportRow {
    std::string measure;
    double value;
    // "<", "<=", ">" or ">=" against `target`.
    std::string relation;
    double target;
    bool binding = true;
    std::string unit;

    bool met() const;
};

using Report = std::vector<ReportRow>;
