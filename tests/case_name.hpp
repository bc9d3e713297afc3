// Names each instance of a parameterised test after the `name` of its case.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace rovnice {

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& param_info) const
    {
        return param_info.param.name;
    }
};

} // namespace rovnice
