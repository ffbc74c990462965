// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <string>

// Names each case of a parameterised GoogleTest suite by Name(parameter), found beside the
// parameter's type, so that CTest lists readable names that stay the same from build to
// build instead of the case's index or bytes.
struct NameOfCase {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return Name(info.param);
    }
};
