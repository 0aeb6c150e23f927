// The letter grades: success below D or against a requirement, and the letters shown.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/data/core/RankingExtensions.h"

namespace airport::ranking_extensions_tests {

TEST(RankingExtensions, SuccessAndLetters) {
    struct Case {
        Ranking ranking;
        bool success;
        const char* letter;
    };
    // APlus and A share the letter A, so a letter cannot be turned back into its grade. C is the
    // lowest grade that succeeds without a requirement.
    for (const Case& c : {Case{Ranking::APlus, true, "A"}, Case{Ranking::A, true, "A"}, Case{Ranking::B, true, "B"},
                          Case{Ranking::C, true, "C"}, Case{Ranking::D, false, "D"}, Case{Ranking::E, false, "E"},
                          Case{Ranking::F, false, "F"}}) {
        SCOPED_TRACE(c.letter);
        EXPECT_EQ(RankingExtensions::IsSuccess(c.ranking), c.success);
        EXPECT_EQ(RankingExtensions::Convert(c.ranking), c.letter);
    }
    // The requirement is inclusive: B satisfies B. Against a required B, C fails although it
    // succeeds on its own.
    EXPECT_TRUE(RankingExtensions::IsSuccess(Ranking::B, Ranking::B));
    EXPECT_TRUE(RankingExtensions::IsSuccess(Ranking::APlus, Ranking::B));
    EXPECT_FALSE(RankingExtensions::IsSuccess(Ranking::C, Ranking::B));
    try {
        // 7 is none of the grades in the table, so it must throw with the parameter's name in the
        // message; the line after it is reached only if a letter came back.
        RankingExtensions::Convert(static_cast<Ranking>(7));
        ADD_FAILURE() << "converted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("'ranking'"), std::string::npos);
    }
}

}  // namespace airport::ranking_extensions_tests
