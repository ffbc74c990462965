// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The typed whole number: the conversion must accept exactly the texts that the syntax
// accepts, with the same value, and refuse every other text without crashing.

#include "IntegerSyntax.h"
#include "WholeNumberModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Bytes below 0x80 are characters of their own, so that the fuzzer finds the syntax's ASCII
// quickly; any other byte takes the next two bytes as one UTF-16 unit, to reach every
// character an edit box can hold (full-width digits, other blanks, lone surrogates).
std::u16string TextFromBytes(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] < 0x80) {
            text += static_cast<char16_t>(data[i]);
        } else if (i + 2 < size) {
            text += static_cast<char16_t>(data[i + 1] | (data[i + 2] << 8));
            i += 2;
        }
    }
    return text;
}

[[noreturn]] void Fail(const char* what, long long got, long long expected) {
    std::fprintf(stderr, "%s: got %lld, expected %lld\n", what, got, expected);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::u16string text = TextFromBytes(data, size);
    const auto got = ParseWholeNumber(text);
    const auto expected = WholeNumberModel::Parse(text);
    if (got.has_value() != expected.has_value()) {
        Fail("accepted (1) or refused (0)", got.has_value(), expected.has_value());
    }
    if (got && *got != *expected) {
        Fail("value", *got, *expected);
    }
    return 0;
}
