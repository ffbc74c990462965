// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The rule for who can win, as the README, both manual pages and docs/ENGINE.md tell it: the
// same remainder on division as WhoCanWin.h, and the same first tables.
#include "CaseName.h"
#include "WhoCanWin.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// How a document words the rule: its phrase with {d} for the divisor and {r} for the
// remainder, and the brackets of the list of first tables that may follow it.
struct Wording {
    const char* file; // from the source tree's root
    const char* phrase;
    const char* listOpens;
    const char* listCloses;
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

// The text with the manual pages' break points, joins and zero-width glue (\: \c \&) taken
// out, and every run of white space, line ends included, made one space.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string raw = whole.str();
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\\' && i + 1 < raw.size() &&
            std::string_view(":c&").find(raw[i + 1]) != std::string_view::npos) {
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            if (text.empty() || text.back() != ' ') {
                text += ' ';
            }
        } else {
            text += c;
        }
    }
    return text;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        int n = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            n = n * 10 + (text[i] - '0');
        }
        numbers.push_back(n);
    }
    return numbers;
}

struct Statement {
    int divisor = 0;
    int remainder = 0;
    std::optional<std::vector<int>> firstTables;
};

// Every place where the text states the rule in the wording's phrase.
std::vector<Statement> Statements(const std::string& text, const Wording& w) {
    const std::string_view phrase = w.phrase;
    const std::size_t first = phrase.find('{');
    const std::size_t second = phrase.find('{', first + 1);
    const std::string_view lead = phrase.substr(0, first);
    const std::string_view middle = phrase.substr(first + 3, second - first - 3);
    const std::string_view tail = phrase.substr(second + 3);
    const bool divisorFirst = phrase[first + 1] == 'd';

    std::vector<Statement> found;
    for (std::size_t at = text.find(middle); at != std::string::npos;
         at = text.find(middle, at + 1)) {
        std::size_t start = at;
        while (start > 0 && IsDigit(text[start - 1])) {
            --start;
        }
        std::size_t end = at + middle.size();
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        if (start == at || end == at + middle.size() || start < lead.size() ||
            text.compare(start - lead.size(), lead.size(), lead) != 0 ||
            text.compare(end, tail.size(), tail) != 0) {
            continue;
        }
        const int before = std::stoi(text.substr(start, at - start));
        const int after = std::stoi(text.substr(at + middle.size(), end - at - middle.size()));
        Statement s{divisorFirst ? before : after, divisorFirst ? after : before, std::nullopt};
        const std::size_t list = end + tail.size();
        const std::string_view opens = w.listOpens;
        if (text.compare(list, opens.size(), opens) == 0) {
            const std::size_t closes = text.find(w.listCloses, list);
            if (closes != std::string::npos) {
                s.firstTables = Numbers(std::string_view(text).substr(list, closes - list));
            }
        }
        found.push_back(s);
    }
    return found;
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
    const std::vector<Statement> statements = Statements(text, w);
    int lists = 0;
    for (const Statement& s : statements) {
        for (int n = 3; n <= 1000; ++n) {
            ASSERT_EQ(s.divisor > 0 && n % s.divisor == s.remainder, WhoCanWin::FirstPlayerWins(n))
                << w.file << " says the first player wins when the seat count leaves "
                << s.remainder << " on division by " << s.divisor << ": not on " << n << " seats";
        }
        if (s.firstTables) {
            ++lists;
            EXPECT_GE(s.firstTables->size(), 3U) << w.file;
            EXPECT_EQ(*s.firstTables, FirstTablesTheFirstPlayerWins(s.firstTables->size()))
                << w.file;
        }
    }
    EXPECT_FALSE(statements.empty())
        << w.file << " does not state the rule as \"" << w.phrase << "\"";
    EXPECT_GE(lists, 1) << w.file << " lists no first tables after the rule";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, WhoCanWinDocsTest,
    testing::Values(
        // "leaves 3 on division by 6 (3, 9, 15, 21, ...)"
        Wording{"README.md", "leaves {r} on division by {d}", " (", ")"},
        Wording{"packaging/tevalune.6", "leaves {r} on division by {d}", " (", ")"},
        // "6で割った余りが3のとき（3、9、15、21、27 など）"
        Wording{"packaging/tevalune.ja.6", "{d}で割った余りが{r}のとき", "（", "）"},
        // "when n mod 6 is 3 (3, 9, 15, 21, ...)"
        Wording{"docs/ENGINE.md", " n mod {d} is {r}", " (", ")"}),
    NameOfCase());

} // namespace
