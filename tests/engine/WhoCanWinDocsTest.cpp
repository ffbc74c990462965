// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule for who can win, as the README, both manual pages and docs/ENGINE.md tell it: the
// same remainder on division as WhoCanWin.h, and the same first tables.
#include "CaseName.h"
#include "WhoCanWin.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One way a document words the rule: the pattern's first two groups are the divisor and the
// remainder, in the order given; an optional third group holds the list of first tables.
struct Wording {
    const char* file; // from the source tree's root
    const char* pattern;
    int divisorGroup;
    int remainderGroup;
};

std::string Name(const Wording& w) {
    std::string name;
    for (const char* c = w.file; *c != '\0'; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
    }
    return name;
}

void PrintTo(const Wording& w, std::ostream* os) {
    *os << w.file;
}

// The text with the manual pages' break points, joins and zero-width glue taken out and every run
// of white space, line ends included, made one space.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream whole;
    whole << in.rdbuf();
    std::string text = std::regex_replace(whole.str(), std::regex(R"(\\[:c&])"), "");
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    const std::regex digits(R"(\d+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), digits);
         it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stoi(it->str()));
    }
    return numbers;
}

std::vector<int> FirstTablesTheFirstPlayerWins(std::size_t count) {
    std::vector<int> tables;
    for (int n = 3; tables.size() < count; ++n) {
        if (WhoCanWin::FirstPlayerWins(n)) {
            tables.push_back(n);
        }
    }
    return tables;
}

class WhoCanWinDocsTest : public testing::TestWithParam<Wording> {};

TEST_P(WhoCanWinDocsTest, StatesTheRuleAndItsFirstTables) {
    const Wording& w = GetParam();
    const std::string text = ReadText(std::string(TEVALUNE_SOURCE_DIR) + "/" + w.file);
    ASSERT_FALSE(text.empty()) << w.file << " cannot be read";
    const std::regex rule(w.pattern);
    int statements = 0;
    int lists = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), rule);
         it != std::sregex_iterator(); ++it) {
        ++statements;
        const int divisor = std::stoi((*it)[w.divisorGroup].str());
        const int remainder = std::stoi((*it)[w.remainderGroup].str());
        for (int n = 3; n <= 1000; ++n) {
            ASSERT_EQ(divisor > 0 && n % divisor == remainder, WhoCanWin::FirstPlayerWins(n))
                << w.file << " says the first player wins when the seat count leaves " << remainder
                << " on division by " << divisor << ": not on " << n << " seats";
        }
        if ((*it)[3].matched) {
            ++lists;
            const std::vector<int> tables = Numbers((*it)[3].str());
            EXPECT_GE(tables.size(), 3U) << w.file;
            EXPECT_EQ(tables, FirstTablesTheFirstPlayerWins(tables.size())) << w.file;
        }
    }
    EXPECT_GE(statements, 1) << w.file << " does not state the rule as \"" << w.pattern << "\"";
    EXPECT_GE(lists, 1) << w.file << " lists no first tables after the rule";
}

// "leaves 3 on division by 6 (3, 9, 15, 21, ...)"; the list may end in "and so on".
constexpr const char* English =
    R"(leaves (\d+) on division by (\d+)(?: \(([\d, ]+)(?:\.\.\.|and so on)\))?)";
// "6で割った余りが3のとき（3、9、15、21、27 など）"
constexpr const char* Japanese = R"((\d+)で割った余りが(\d+)のとき(?:（([^）]*)など）)?)";
// "when n mod 6 is 3 (3, 9, 15, 21, ...)"
constexpr const char* Maintainers = R"(\bn mod (\d+) is (\d+)(?: \(([\d, ]+)\.\.\.\))?)";

INSTANTIATE_TEST_SUITE_P(Documents, WhoCanWinDocsTest,
                         testing::Values(Wording{"README.md", English, 2, 1},
                                         Wording{"packaging/tevalune.6", English, 2, 1},
                                         Wording{"packaging/tevalune.ja.6", Japanese, 1, 2},
                                         Wording{"docs/ENGINE.md", Maintainers, 1, 2}),
                         NameOfCase());

} // namespace
