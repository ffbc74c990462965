// SPDX-FileCopyrightText: 2026 The Tevalune authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine allocates everything a game needs in StartGame, so that evaluating a position and
// choosing the reply never do. This program replaces the global operator new to count every
// allocation, and so stands apart from the other engine tests: it holds that promise over whole
// games and positions that fill the engine's hash tables, and holds each table to the room it
// was told.
#include "ExactSum.h"
#include "RunKinds.h"
#include "RunValue.h"
#include "TGameEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <vector>

namespace {

std::atomic<std::size_t> allocations{0};

void* Allocated(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Over-aligned memory from malloc too, as no aligned allocation is found everywhere: the block
// starts with room to align, and the word below the aligned address keeps what malloc gave.
void* AlignedAllocated(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    auto* block = static_cast<unsigned char*>(Allocated(size + align + sizeof(void*)));
    const auto start = reinterpret_cast<std::uintptr_t>(block + sizeof(void*));
    auto* aligned = block + sizeof(void*) + (align - start % align) % align;
    std::memcpy(aligned - sizeof(void*), &block, sizeof(void*));
    return aligned;
}

void AlignedFreed(void* memory) {
    if (memory != nullptr) {
        void* block = nullptr;
        std::memcpy(&block, static_cast<unsigned char*>(memory) - sizeof(void*), sizeof(void*));
        std::free(block);
    }
}

} // namespace

// Every form of the global operator new counts; every delete gives back what malloc gave.
void* operator new(std::size_t size) {
    return Allocated(size);
}
void* operator new[](std::size_t size) {
    return Allocated(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    try {
        return Allocated(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AlignedAllocated(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AlignedAllocated(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*unused*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*unused*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*unused*/) noexcept {
    AlignedFreed(memory);
}
void operator delete[](void* memory, std::align_val_t /*unused*/) noexcept {
    AlignedFreed(memory);
}
void operator delete(void* memory, std::size_t /*unused*/, std::align_val_t /*unused*/) noexcept {
    AlignedFreed(memory);
}
void operator delete[](void* memory, std::size_t /*unused*/, std::align_val_t /*unused*/) noexcept {
    AlignedFreed(memory);
}

namespace {

template <typename Work> std::size_t AllocationsIn(Work work) {
    const std::size_t before = allocations.load();
    work();
    return allocations.load() - before;
}

std::vector<std::vector<int>> kept; // where the count's own check leaves its vector

struct alignas(64) Wide {
    unsigned char bytes[64];
};

std::vector<std::vector<Wide>> keptWide;

// The count sees allocations made through the standard library, as the engine's would be, of
// plain and of over-aligned types alike.
TEST(AllocationTest, TheCountSeesAnAllocation) {
    EXPECT_GE(AllocationsIn([] { kept.emplace_back(100, 1); }), 1U);
    EXPECT_GE(AllocationsIn([] { keptWide.emplace_back(3); }), 1U);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(keptWide.back().data()) % alignof(Wide), 0U);
}

using G = TGameEngine;

// The reply and the evaluation it is followed by, as the window calls them in a turn.
void ExpectAReplyWithoutAllocation(TGameEngine& engine, const char* where) {
    double value = 0;
    bool star = false;
    std::int32_t boundary = G::NoBoundary;
    EXPECT_EQ(AllocationsIn([&] {
                  engine.EvaluatePosition(engine.SeatCount, value, star);
                  boundary = engine.ChooseComputerMove(engine.SeatCount, value, star);
              }),
              0U)
        << where << ", " << engine.SeatCount << " seats";
    if (boundary != G::NoBoundary) {
        engine.SeatCouple(boundary, engine.ComputerSide());
        EXPECT_EQ(AllocationsIn([&] { engine.EvaluatePosition(engine.SeatCount, value, star); }),
                  0U)
            << where << ", after the reply at " << boundary;
    }
}

// Whole games on short tables, the human taking the first legal boundary: every turn of the
// computer, from the opening to the full table.
TEST(AllocationTest, NoTurnOfAWholeGameAllocates) {
    for (const std::int32_t seats : {4, 9, 22, 61}) {
        for (const std::int32_t humanFirst : {0, 1}) {
            TGameEngine engine;
            engine.StartGame(seats, humanFirst);
            engine.SeatOpeningCouple(seats);
            for (int turn = 0; turn < seats; ++turn) {
                ExpectAReplyWithoutAllocation(engine, "a whole game");
                const std::int32_t human = engine.FindHumanMove(seats);
                if (human == G::NoBoundary) {
                    break;
                }
                engine.SeatCouple(human, engine.HumanSide());
            }
        }
    }
}

// Runs of 2, 5, 8, ... seats between a woman and a man, one of each length, as far as the
// table holds them: a term of each exponent from 0 up, as many distinct exponents as a table
// of this size can show, and nearly as many long kinds of run.
void SeatEveryExponent(TGameEngine& engine) {
    std::int32_t length = 2;
    std::int32_t boundary = 1 + length + 1; // the couple's upper seat is the next run's end
    while (boundary <= engine.SeatCount - 3) {
        engine.SeatCouple(boundary, G::FirstPlayer);
        length += RunTable::SeatsPerHalving;
        boundary += 2 + length;
    }
}

// Random legal couples of both sides, so that runs of every pair of ends come in many lengths.
void SeatRandomCouples(TGameEngine& engine, int tries, std::mt19937_64& rng) {
    for (int k = 0; k < tries; ++k) {
        const auto b = static_cast<std::int32_t>(2 + rng() % (engine.SeatCount - 3));
        const G::PlayerSide side = rng() % 2 == 0 ? G::FirstPlayer : G::SecondPlayer;
        if (engine.CanSeatCouple(engine.SeatCount, b, side)) {
            engine.SeatCouple(b, side);
        }
    }
}

// Long tables whose positions fill the tables of exponents and of kinds as far as a position
// of that size can, each for a few replies.
TEST(AllocationTest, NoReplyOnALongTableAllocates) {
    std::mt19937_64 rng(545);
    for (const std::int32_t seats : {545000, 100003}) {
        for (const bool random : {false, true}) {
            TGameEngine engine;
            engine.StartGame(seats, 1);
            engine.SeatOpeningCouple(seats);
            if (random) {
                SeatRandomCouples(engine, seats / 8, rng);
            } else {
                SeatEveryExponent(engine);
            }
            for (int reply = 0; reply < 4; ++reply) {
                ExpectAReplyWithoutAllocation(engine, random ? "random couples" : "every exponent");
            }
        }
    }
}

// The sizes each table is told, around the powers of two at which its slots double.
std::vector<std::size_t> SizesToTell() {
    std::vector<std::size_t> sizes;
    for (std::size_t n = 1; n <= 70; ++n) {
        sizes.push_back(n);
    }
    for (const std::size_t power : {128U, 256U, 512U, 1024U, 4096U}) {
        sizes.insert(sizes.end(), {power - 1, power, power + 1});
    }
    return sizes;
}

// A sum told n distinct exponents holds n without growing.
TEST(AllocationTest, ASumToldNExponentsHoldsThemWithoutAllocating) {
    for (const std::size_t n : SizesToTell()) {
        ExactSum sum;
        sum.Reserve(n);
        EXPECT_EQ(AllocationsIn([&] {
                      for (std::size_t k = 0; k < n; ++k) {
                          sum.Add(static_cast<std::int32_t>(7 * k), 1);
                      }
                  }),
                  0U)
            << n << " exponents";
    }
}

// Runs told n kinds hold n long kinds, those that are hashed, without growing.
TEST(AllocationTest, RunsToldNKindsHoldThemWithoutAllocating) {
    for (const std::size_t n : SizesToTell()) {
        RunKinds kinds;
        kinds.Reserve(n);
        EXPECT_EQ(AllocationsIn([&] {
                      for (std::size_t k = 0; k < n; ++k) {
                          const auto length = static_cast<std::int32_t>(200 + k / 2);
                          const G::SeatCode end = k % 2 == 0 ? G::Man : G::Woman;
                          kinds.Note(SeatRun{static_cast<std::int32_t>(1 + 1000 * k), length, end,
                                             G::Woman});
                      }
                  }),
                  0U)
            << n << " kinds";
        EXPECT_EQ(kinds.Count(), n);
    }
}

} // namespace
