#include "report_rows.h"

// Any relation other than <, <= or > is treated as >=.
bool ReportRow::met() const
{
    if (relation == "<")
        return value < target;
    if (relation == "<=")
        return value <= target;
    if (relation == ">")
        return value > target;
    return value >= target;
}
