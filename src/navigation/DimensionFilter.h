#pragma once

#include <cstdint>

// The filter that the focused node of the navigation tree sets on the variable list:
// one dimension-instance id for each dimension column of the variable table, -1 unset.
struct DimensionFilter {
    static constexpr std::int32_t unset = -1;

    std::int32_t CAT_ID = unset;
    std::int32_t CLS_ID = unset;
    std::int32_t GAS_ID = unset;
    std::int32_t MEASURE_ID = unset;
    std::int32_t PAR_ID = unset;
    std::int32_t AWMS_ID = unset;

    friend bool operator==(const DimensionFilter&, const DimensionFilter&) = default;
};
